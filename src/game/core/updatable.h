#pragma once

namespace vorrel {

/// The scheduler's buckets. They tick in this order; Static is registered but never ticked.
enum class UpdateOrder { Order0, Order1, Order2, Order3, Static, Max, OrderStart = 0 };

/// The bucket of each kind of component.
struct ApplicationUpdateOrder {
    enum : int {
        Default = 0,
        Singleton = 1,
        AnimalInput = 2,
        Animal = 2,
        VVehicle = 2,
        Vorrel = 2,
        HeadController = 2,
        GravityController = 2,
        StepsManager = 2,
        LookAt = 2,
        Mountable = 2,
        VEquipChecker = 2,
        VEquipment = 2,
        AgentAnimationController = 2,
        VCivilChecker = 2,
        Fragment = 3,
        EnemyController = 4,
        ObjectHasHealthBar = 4,
        RaycastDraw = 0,
        CarPath = 4,
        RigidbodyAddForce = 4,
        EnemyAgentController = 4,
        AgentController = 2,
        EnemyHitBox = 4,
        EnemyBlowOff = 4,
        EnemyCivil = 4,
        Fighter = 4,
        EventZone = 4,
        VorrelStatic = 4,
        VEquipChanger = 4,
    };
};

class IUpdateOrder {
public:
    /// The number of an UpdateOrder bucket. It must not change while the component is registered.
    virtual int GetUpdateOrder() const = 0;
    virtual void SetUpdateOrder(int bucket) = 0;

protected:
    ~IUpdateOrder() = default;
};

/// What the scheduler ticks.
class IUpdatable : public IUpdateOrder {
public:
    virtual void UpdateMe() = 0;
    virtual void FixedUpdateMe() = 0;
    virtual void LateUpdateMe() = 0;

protected:
    ~IUpdatable() = default;
};

} // namespace vorrel
