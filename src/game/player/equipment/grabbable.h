#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace vorrel {

class EnemyController;

/// What the human holds it as, and so which prop shows in the hand.
enum class GrabType { Other, Katana, Lightsaber };

/// A body, tagged "Grabbable", that the human form can pick up. An enemy's body passes the grab on to the enemy.
class Grabbable : public Component {
public:
    Ref<EnemyController> _enemyController; ///< Optional.
    vorrel::GrabType GrabType = vorrel::GrabType::Other;
    Vec3 Buffer;            ///< Where the hand takes hold, in the held body's space.
    bool isForHands = true; ///< False for what only other pulls, like the saucer's beam, may take up: a passer-by.

    /// Never what is not for hands, nor a harmless enemy; a held one only once it is dead.
    bool CanGrab() const;
    virtual void GrabbedStart();
    virtual void GrabbedFinish();
};

/// A sword lying in the world: grabbing it hides it, for the hand shows its own.
class Katana : public Grabbable {
public:
    Ref<SceneObject> katana; ///< The model in the world.
    Ref<SceneObject> effect; ///< Its shine.

    void GrabbedStart() override;
    void GrabbedFinish() override;

protected:
    void OnCreated() override { GrabType = vorrel::GrabType::Katana; }
};

/// Hangs where it was put until it is first grabbed; after that it falls freely.
class Lightsaber : public Grabbable {
public:
    Ref<SceneObject> light; ///< The blade's glow.
    Ref<Rigidbody> rigidbody;
    bool useKinematic = true;

    void GrabbedStart() override;
    void GrabbedFinish() override;

protected:
    void OnCreated() override;
};

} // namespace vorrel
