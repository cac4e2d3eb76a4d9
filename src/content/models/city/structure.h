#pragma once

#include "engine/scene/layer.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {

/// How a structure behaves once it stands in a scene.
struct StructureTraits {
    float durability = 0.0f;   ///< 0 never breaks.
    float mass = 0.0f;         ///< In kilograms. Above 0 it lies loose and can be pushed about.
    float drawDistance = 0.0f; ///< As MeshRenderer's.
    Layer layer = Layer::Default;
    bool castsShadow = true;
};

namespace traits {
constexpr StructureTraits litter{.durability = 0.1f, .drawDistance = 55.0f};
constexpr StructureTraits streetProp{.durability = 0.2f, .drawDistance = 70.0f};
constexpr StructureTraits largeProp{.durability = 0.3f, .drawDistance = 100.0f};
constexpr StructureTraits tree{.durability = 0.4f, .drawDistance = 140.0f};
constexpr StructureTraits house{.durability = 1.0f};
constexpr StructureTraits shop{.durability = 1.5f};
constexpr StructureTraits hall{.durability = 2.5f};
constexpr StructureTraits tower{.durability = 3.0f};
constexpr StructureTraits tallTower{.durability = 4.0f};
constexpr StructureTraits fixture{}; ///< What the story needs to stay standing.
constexpr StructureTraits terrain{.layer = Layer::Ground};
constexpr StructureTraits flatGround{.layer = Layer::Ground, .castsShadow = false};

/// Outlasts a kick or two, so that it is seen to fly.
constexpr StructureTraits Loose(float mass)
{
    return {.durability = 0.6f, .mass = mass, .drawDistance = 70.0f};
}
} // namespace traits

/// A building, a prop or a piece of ground: its mesh and colliders. The origin is at its base and the front faces +Z.
struct Structure {
    std::string name;
    StructureTraits traits;
    MeshPtr mesh;
    std::vector<Bounds> boxes;
    std::vector<MeshPtr> hulls;
    float ballRadius = 0.0f; ///< Of a sphere that rests on the origin.
};

/// A ModelBuilder that also gathers colliders. Those ignore `At`: give them in the structure's own frame.
class StructureBuilder : public ModelBuilder {
public:
    /// A box that stands on `base`, with no collider.
    StructureBuilder& Slab(const Paint& paint, const Vec3& base, const Vec3& size, float bevel = 0.0f);

    /// A box collider that stands on `base`, with nothing to see.
    StructureBuilder& Collide(const Vec3& base, const Vec3& size);

    /// Both at once.
    StructureBuilder& Solid(const Paint& paint, const Vec3& base, const Vec3& size, float bevel = 0.0f);

    /// Builds a shape and collides as its convex hull.
    StructureBuilder& Hull(const Paint& paint, const std::function<void(ModelBuilder&)>& shape);

    /// A Lathe about the upright through `base`.
    StructureBuilder& Turned(const Paint& paint, const Vec3& base, const std::vector<Vec2>& profile, int sides = 8);

    /// A bar of even thickness, square unless it is given more sides.
    StructureBuilder& Bar(const Paint& paint, const Vec3& from, const Vec3& to, float radius, int sides = 4);

    Structure Done(std::string name, const StructureTraits& traits);

private:
    std::vector<Bounds> boxes;
    std::vector<MeshPtr> hulls;
};

/// What `make` returns, built on first use and kept, so that all copies share one mesh.
template <auto make>
const auto& Shared()
{
    static const auto made = make();
    return made;
}

} // namespace vorrel
