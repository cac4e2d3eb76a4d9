#pragma once

namespace vorrel {

/// The scheduler's buckets. They tick in this order; Static is registered but never ticked.
enum class UpdateOrder { Order0, Order1, Order2, Order3, Static, Max, OrderStart = 0 };

/// The bucket of each kind of component. Static holds what only reacts to contacts, damage and routines.
/// The buckets tick in order within each physics step, each frame and each late pass (UpdateManager::Walk); where
/// those passes fall among the engine's services is written in World::RunFrame.
struct ApplicationUpdateOrder {
    enum : int {
        Default = int(UpdateOrder::Order0),
        Singleton = int(UpdateOrder::Order1),
        AnimalInput = int(UpdateOrder::Order2),
        Animal = int(UpdateOrder::Order2),
        VVehicle = int(UpdateOrder::Order2),
        Vorrel = int(UpdateOrder::Order2),
        HeadController = int(UpdateOrder::Order2),
        GravityController = int(UpdateOrder::Order2),
        StepsManager = int(UpdateOrder::Order2),
        LookAt = int(UpdateOrder::Order2),
        Mountable = int(UpdateOrder::Order2),
        VEquipChecker = int(UpdateOrder::Order2),
        VEquipment = int(UpdateOrder::Order2),
        AgentAnimationController = int(UpdateOrder::Order2),
        VCivilChecker = int(UpdateOrder::Order2),
        Fragment = int(UpdateOrder::Order3),
        EnemyController = int(UpdateOrder::Static),
        ObjectHasHealthBar = int(UpdateOrder::Static),
        RaycastDraw = int(UpdateOrder::Order0),
        CarPath = int(UpdateOrder::Static),
        RigidbodyAddForce = int(UpdateOrder::Static),
        EnemyAgentController = int(UpdateOrder::Static),
        AgentController = int(UpdateOrder::Order2),
        EnemyHitBox = int(UpdateOrder::Static),
        EnemyBlowOff = int(UpdateOrder::Static),
        EnemyCivil = int(UpdateOrder::Static),
        Fighter = int(UpdateOrder::Static),
        EventZone = int(UpdateOrder::Static),
        VorrelStatic = int(UpdateOrder::Static),
        VEquipChanger = int(UpdateOrder::Static),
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
