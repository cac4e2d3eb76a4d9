#pragma once

#include "kits/puppet/puppet.h"

namespace vorrel {

/// An elastic rope that reels a limp puppet towards an object and lets it dangle there. It may sit on any object.
class SpringJoint : public Component {
public:
    Ref<Puppet> puppet;
    Ref<Rigidbody> limb;     ///< Where the rope is tied, at the limb's origin: the neck or the chest.
    Ref<SceneObject> target; ///< The other end. It may move, and feels no pull.

    float spring = 0.0f;     ///< In newtons per metre of stretch; 0 lets go.
    float restLength = 2.5f; ///< It is slack when shorter than this, in metres.

protected:
    void OnStep() override;
};

} // namespace vorrel
