#pragma once

#include "engine/animation/animator.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

enum class EraType { Normal, Future, BossDeer, Space };

/// Says which era of the city a scene plays in, and travels in time: a warp show of 7 real seconds with the game
/// paused and the player's input off, then the other era's scene.
class EraManager : public SingletonBehaviour<EraManager> {
public:
    static constexpr float travelSeconds = 7.0f; ///< Real time, as the game is paused meanwhile.

    EraType _CurrentEra = EraType::Normal;
    Ref<Animator> animator;     ///< Optional: frozen when a travel starts.
    Ref<SceneObject> wormhole;  ///< The portal's warp, shown as it starts.
    Ref<SceneObject> wormhole2; ///< The warp to the deer boss's stage.

    /// Normal in a scene without an era manager.
    static EraType CurrentEra() { return Instance() ? Instance()->_CurrentEra : EraType::Normal; }

    /// From the start of a travel until the scene changes.
    static bool IsTravering() { return Instance() && Instance()->_IsTravering; }

    /// The portal's: the present leads to the future, the future back to the portal of the present, and the other
    /// eras only put on the show.
    void GoTo();
    void GoTo(const std::string& sceneName);
    /// Named by the design; nothing in the game calls it yet.
    void GoToBossDeer();

private:
    void StartShow(SceneObject* warp);
    Routine Travel(std::string sceneName);

    bool _IsTravering = false;
};

} // namespace vorrel
