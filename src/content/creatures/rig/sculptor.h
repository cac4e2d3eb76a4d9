#pragma once

#include "content/creatures/rig/anatomy.h"
#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {

struct EyeLook {
    float radius;
    float outwards = 35.0f; ///< Degrees from straight ahead.
    float pupil = 0.55f;    ///< As a part of the radius.
    bool isStern = true;    ///< A frowning brow.
    Color brow = palette::ink;
};

/// A model builder that knows a skeleton's bones by name, and the parts that most creatures have.
class Sculptor : public ModelBuilder {
public:
    explicit Sculptor(Skeleton bones) : skeleton(std::move(bones)) {}

    /// While this is set, every second band of a Tube or a Limb takes it.
    std::optional<Paint> stripes;

    Binding On(std::string_view name) const { return skeleton.Find(name); }
    Binding Between(std::string_view first, std::string_view second, float towardsSecond = 0.5f) const;

    /// Builds a part that is bound to a bone, in a frame at that bone's origin.
    void AtBone(std::string_view name, const Part& part);

    /// Builds the right one of a pair of bones' parts, such as "Ear", in a frame at the bone; the left mirrors it.
    void AtBonePair(const std::string& name, const Part& part);

    /// Calls `part` with the joints of the right arm or leg and the bones of each side in turn, mirrored for the left.
    void LimbPair(const Anatomy& anatomy, LimbIndex rightLimb, const std::function<void(const CreatureLimb&)>& part);

    /// An open-ended loft. To show stripes, it has `stripeSmoothing` in place of its own; an end that closes to a point
    /// keeps its own paint.
    void Tube(const std::vector<Ring>& rings, LoftOptions options, int stripeSmoothing);

    /// A tube from the top joint to the end joint. It takes `lower` from the middle joint on.
    void Limb(const CreatureLimb& limb, float topRadius, float endRadius, const Paint& upper, const Paint& lower,
              int sides = 5);

    /// White eyes with pupils; `right` is the middle of the right one.
    void Eyes(const Vec3& right, const EyeLook& look);

    /// An ear. `radius` is half of its width and of its thickness.
    void Leaf(const Vec3& root, const Vec3& tip, const Vec2& radius, const Paint& outside, const Paint& inside,
              const Vec3& front = axis::forward);

    /// A thin plate with an outline of (z, y) points, in a frame of its own: a fin, a mane.
    void Plate(const Paint& paint, const Vec3& origin, const Quat& rotation, const std::vector<Vec2>& outline,
               float thickness);

    /// A disc that faces +Z and rises to a point `height` above its middle.
    void Stud(const Paint& paint, const Vec3& centre, const Vec2& radius, float height, int sides = 6);

    MeshPtr Skin() { return Finish(skeleton.BindPoses()); }

private:
    Skeleton skeleton;
};

} // namespace vorrel
