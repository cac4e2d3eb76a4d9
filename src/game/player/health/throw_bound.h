#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Keeps a thrown deer over the island: while the deer is limp and its antlers hold nothing, the part of its speed that
/// would carry it past the edge before it comes down is taken away, so that it lands at the edge at the farthest. A
/// blow, a car or the stick in the air can then throw it far, but never into the sea. A stage that is round, as an
/// arena is, keeps the deer on its floor the same way with a radius.
class ThrowBound : public UpdateFromEx {
public:
    Vec3 centre;              ///< Of the island or the stage, at the height of its ground.
    float halfWidth = 140.0f; ///< Metres from the centre to the farthest landing, along either axis.
    float radius = 0.0f;      ///< Metres from the centre to the farthest landing, all round; when 0, square.

    /// Metres inside a round bound's edge from which a throw outwards is turned toward the middle: there it is turned
    /// the more the nearer the edge, and at the edge straight in, so that a deer knocked about beside it comes back
    /// into the fight instead of lying pinned there.
    float turnInWithin = 10.0f;

    /// The level direction of a throw from that point: as given, or, near a round bound's edge, turned inward.
    Vec3 Inward(const Vec3& from, const Vec3& direction) const;

    void FixedUpdateMe() override;

private:
    /// The change of horizontal speed that brings a landing that far off, at that speed, in so many seconds, back in.
    Vec3 SquareChange(const Vec3& offset, const Vec3& velocity, float seconds) const;
    Vec3 RoundChange(const Vec3& offset, const Vec3& velocity, float seconds) const;
};

} // namespace vorrel
