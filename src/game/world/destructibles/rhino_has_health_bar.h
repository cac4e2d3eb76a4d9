#pragma once

#include "engine/math/color.h"
#include "game/world/destructibles/object_has_health_bar.h"

namespace vorrel {

class Animator;
class ImpulseSource;
class MeshRenderer;

/// A rhino that opens like a nesting doll on a smaller one, twice as tough. The last holds a prize.
class RhinoHasHealthBar : public ObjectHasHealthBar {
public:
    /// The next rhino; its first child carries this component.
    static constexpr const char* templatePath = "Prefabs/City Residents/Rhino Total";
    static constexpr int lastGeneration = 5;

    int Generation = 0;
    Ref<Animator> animator;
    Ref<SceneObject> spawnParent;         ///< Its scale shrinks each generation.
    Ref<Collider> hitBoxCollider;         ///< While it is closed.
    std::vector<Ref<Collider>> colliders; ///< Once it is open.
    Template lightsaber;
    std::vector<Color> Colors; ///< The glow of each generation.
    Ref<MeshRenderer> skin;
    std::vector<Ref<MeshRenderer>> Skins;
    Ref<ImpulseSource> impulseSource_Big;
    float impulseWait = 2.0f; ///< Seconds until the opened halves hit the ground.
    Ref<SceneObject> heart;

    void SetGeneration(int generation);

protected:
    void Break() override;

private:
    void Open();
    void ReleaseNextRhino();
    void ReleaseLightsaber();
};

} // namespace vorrel
