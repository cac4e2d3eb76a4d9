#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/ui/ui_manager.h"

namespace vorrel {

class Animator;
class DeerMapPosition;
class Image;
class ThrillManager;

/// The parts of the HUD that the scene's other managers write to.
struct Hud {
    Ref<UIManager> manager;

    // The disaster letter.
    Ref<Image> letterBack;
    Ref<Image> letterFront;
    Ref<Image> letterFront2;
    std::vector<TexturePtr> letterSprites; ///< By DisasterLevel.

    Ref<Text> clock;
    Ref<Image> map;                   ///< The picture of the city, north up.
    Ref<DeerMapPosition> mapMarker;   ///< The deer on it.
    Ref<Animator> extinctionAnimator; ///< The trigger "Start" plays the display.
    Ref<Text> extinctionTime;

    /// Gives the meter its letter.
    void Show(ThrillManager& thrill) const;
};

/// A round pin on the map over that point of the world, hidden until its owner shows it.
SceneObject& AddMapPin(const Hud& hud, const Vec3& point, const Color& color);

/// A panel of the HUD that the floating health bars move off rather than go under.
void KeepFloatingBarsClearOf(SceneObject& panel);

/// Puts another picture on the map, of a place that reaches that many metres from the world's origin to each edge.
void ShowOnMap(const Hud& hud, TexturePtr picture, float reach);

/// Adds the whole interface of a city scene, with the managers of the health bars, the money and the enemy editor.
/// Add the EraManager first: the editor lists the waves of its era.
Hud AddHud(Scene& scene);

/// The ring about the aim mark that fills as the antler beam charges, for the era in which the deer has the beam.
void AddBeamChargeRing(const Hud& hud);

} // namespace vorrel
