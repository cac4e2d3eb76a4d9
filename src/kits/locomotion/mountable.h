#pragma once

#include "engine/base/event.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

/// An animal that can be ridden: a saddle to sit in, and the locomotion that the rider steers.
class Mountable : public Component {
public:
    Ref<SceneObject> saddle; ///< Where the rider sits; unless set, the animal's own object.
    Ref<AnimalLocomotion> animal;
    Ref<Animator> animator; ///< Optional: it gets the rider's "Attack", and the speed below.
    std::string speedParameter; ///< Optional: the animator's float that takes the speed over the ground.
    bool squaresSpeed = false;  ///< Gives that float the speed's square, in m²/s².

    Event<bool> canBeMounted; ///< True when a rider comes near enough, false when it leaves.
    Event<> mounted;
    Event<> dismounted;

    bool IsMounted() const { return isMounted; }
    SceneObject& Saddle() const { return saddle ? *saddle : Object(); }

protected:
    void OnFrame() override;

private:
    friend class AnimalRider;

    bool isMounted = false;
};

/// The volume around a Mountable in which a rider can mount it. Tag its object "MountTrigger".
class MountTrigger : public Component {
public:
    Ref<Mountable> mountable;

protected:
    void OnCreated() override
    {
        if (!mountable && Object().Parent())
            mountable = Object().Parent()->GetInParents<Mountable>();
    }
};

} // namespace vorrel
