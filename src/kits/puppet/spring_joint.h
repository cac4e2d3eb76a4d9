#pragma once

#include "kits/puppet/puppet.h"

#include <optional>

namespace vorrel {

/// An elastic rope that reels a limp puppet towards an object and lets it swing there. It may sit on any object.
///
/// The rope takes the length that it finds when it starts to pull and shortens from there at `reelSpeed`: the pull
/// acts only along the rope, so the body keeps the speed that it has across it and swings under the far end like a
/// pendulum, and a body let go on the swing flies on.
class SpringJoint : public Component {
public:
    Ref<Puppet> puppet;
    Ref<Rigidbody> limb;     ///< Where the rope is tied, at the limb's origin: the neck or the chest.
    Ref<SceneObject> target; ///< The other end. It may move, and feels no pull.

    float spring = 0.0f;     ///< In newtons per metre of stretch; 0 lets go, and the next pull starts a new rope.
    float restLength = 2.5f; ///< The shortest that it reels to, in metres.
    float reelSpeed = 16.0f; ///< Metres a second by which the rope shortens.

    /// The part of the body's weight that the rope bears while it reels in, 0..1: with none, a body pulled from the
    /// street would sag under the line and drag through everything on the pavement before it swings up.
    float carriedWeight = 0.0f;

    /// The rope's length now, in metres; 0 while it does not pull.
    float RopeLength() const { return ropeLength.value_or(0.0f); }

protected:
    void OnStep() override;

private:
    std::optional<float> ropeLength;
};

} // namespace vorrel
