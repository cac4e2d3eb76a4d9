#pragma once

#include "kits/locomotion/mountable.h"

namespace vorrel {

/// Mounts, steers and leaves a Mountable. The rider's object is the seat: it sits in the saddle while mounted and is
/// put down beside the animal at the end. Whoever owns the rider passes the stick through Steer.
class AnimalRider : public Component {
public:
    Ref<Mountable> mount; ///< The one near enough to mount, or the one ridden.
    Ref<MountTrigger> mountTrigger;
    float dismountSide = 1.4f; ///< Metres beside the saddle where the rider is put down.

    Event<Mountable&> mounted;
    Event<Mountable&> dismounted;

    bool IsRiding() const { return isRiding; }
    bool IsMounting() const { return false; } ///< Mounting takes no time.
    /// Metres from the mount's trigger beyond which it is out of reach: a rider taken far off its back, as by a
    /// teleport, may never hear that it left the trigger.
    float reach = 5.0f;

    bool CanMount() const;
    bool CanDismount() const { return isRiding; }

    /// Mounts the one near enough, or gets off the one ridden. True when it did either.
    bool MountPressed();

    /// Moves the mount along a world direction whose length, up to 1, is the gait.
    void Steer(const Vec3& direction);
    void Jump();
    void Attack();

    void Dismount();

private:
    void Mount();

    Ref<SceneObject> homeParent;
    bool isRiding = false;
};

} // namespace vorrel
