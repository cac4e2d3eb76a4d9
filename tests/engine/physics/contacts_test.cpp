/*
 * Checks which contact callbacks reach which objects, in what order and with what data. Listener
 * turns the callbacks into a short string, so a whole history of enters, stays and exits is
 * compared at once. Volume builds a collider with or without a body and puts a Listener on it.
 * Contacts are found while the world runs, so each change is followed by some time before the
 * string is read.
 */
#include "engine/physics/collision.h"
#include "engine/physics/physics_stats.h"
#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

/// Writes what it hears: brackets for a trigger, braces for a collision, and one dash for any run of stays.
class Listener : public Component {
public:
    std::string heard;
    // Lets a test change the scene from inside the callback, while other contacts may still wait
    // to be reported.
    std::function<void(Collider&)> onEnter;
    std::optional<Collision> first;

protected:
    void OnTriggerEnter(Collider& other) override
    {
        heard += '[';
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider&) override { Stay(); }
    void OnTriggerExit(Collider&) override { heard += ']'; }
    void OnCollisionEnter(const Collision& collision) override
    {
        heard += '{';
        // Keeps the first collision alone, for its values at the moment of impact. It is built in
        // place because a Collision refers to its colliders by reference and so can't be assigned.
        if (!first)
            first.emplace(collision);
    }
    void OnCollisionStay(const Collision&) override { Stay(); }
    void OnCollisionExit(const Collision&) override { heard += '}'; }

private:
    // Adds a dash only if the last mark isn't one, so the string doesn't depend on how many steps
    // ran.
    void Stay() { heard += heard.ends_with('-') ? "" : "-"; }
};

// What moves the collider: nothing, a kinematic body, or a free one.
enum class Carrier { None, Kinematic, Loose };

Listener& Volume(const Vec3& position, Carrier carrier, bool isTrigger)
{
    SceneObject& object = carrier == Carrier::None ? Block(position).Object() : Floater(position).Object();
    if (carrier == Carrier::Kinematic)
        object.Get<Rigidbody>()->SetKinematic(true);
    object.Get<Collider>()->SetTrigger(isTrigger);
    return object.Add<Listener>();
}

TEST(PhysicsContacts, ATriggerReportsEveryPairingToBothSides)
{
    // Runs all 18 pairings, two static triggers among them, and expects both sides to hear the
    // same.
    for (Carrier own : {Carrier::None, Carrier::Kinematic, Carrier::Loose}) {
        for (Carrier other : {Carrier::None, Carrier::Kinematic, Carrier::Loose}) {
            for (bool isTrigger : {false, true}) {
                TestWorld world;
                Listener& trigger = Volume({}, own, true);
                Listener& visitor = Volume({}, other, isTrigger);
                // Turned by 45 degrees, a unit cube at (1, 1) is 1.41 away along the diagonal,
                // where the two reach only 0.71 + 0.5 = 1.21. At (0.5, 0.5) they are 0.71 apart
                // and overlap.
                visitor.Object().SetRotation(Yaw(45.0f));
                // At first only the boxes around them overlap.
                for (auto [offset, heard] : {std::pair{1.0f, ""}, {0.5f, "[-"}, {1.0f, "[-]"}}) {
                    visitor.Object().SetPosition({offset, 0, offset});
                    world.RunFor(0.1f);
                    EXPECT_EQ(trigger.heard, heard) << int(own) << int(other) << isTrigger;
                    EXPECT_EQ(visitor.heard, heard) << int(own) << int(other) << isTrigger;
                }
            }
        }
    }
}

TEST(PhysicsContacts, ATriggerSwitchedOnInsideAColliderEntersEachTime)
{
    TestWorld world;
    Block({}, Vec3(5.0f), Layer::EnemyHitCollider);
    Block({}, Vec3(5.0f), Layer::PlayerBody);
    Listener& kick = Volume({}, Carrier::None, true);
    // On this layer only one of the two blocks may be heard; with both, the string would begin
    // with "[[".
    kick.Object().SetLayer(Layer::PlayerVolume);
    world.RunFor(0.1f);
    // No step runs between off and on, yet the listener must get an exit and a new enter, not one
    // unbroken stay.
    kick.Object().Get<Collider>()->SetEnabled(false);
    kick.Object().Get<Collider>()->SetEnabled(true);
    world.RunFor(0.1f);
    EXPECT_EQ(kick.heard, "[-][-");
}

TEST(PhysicsContacts, CallsComeInOrderAndMayRemoveWhatIsStillToCome)
{
    TestWorld world;
    Listener& trigger = Volume({}, Carrier::Loose, true);
    std::vector<Collider*> blocks;
    for (float x : {0.4f, -0.4f, 0.2f, -0.2f})
        blocks.push_back(&Block({x, 0, 0}));
    std::vector<Collider*> met;
    trigger.onEnter = [&](Collider& other) {
        met.push_back(&other);
        // The second block is removed before its turn, so its call must not come. The others
        // follow in the order they were made.
        if (&other == blocks[0])
            blocks[1]->RemoveFromObject();
        // Adding a body to an object and then destroying it, both during the calls, must not upset
        // the calls that remain.
        other.Object().Add<Rigidbody>();
        other.Object().DestroyLater();
    };
    world.RunFor(0.2f);
    EXPECT_THAT(met, testing::ElementsAre(blocks[0], blocks[2], blocks[3]));
}

TEST(PhysicsContacts, ACollisionNamesTheChildColliderAndReachesItsBody)
{
    for (bool isSheet : {false, true}) {
        TestWorld world;
        Collider& ground = isSheet ? static_cast<Collider&>(Sheet()) : Floor();
        Rigidbody& body = Floater({2, 3, 0}, Vec3(1.5f));
        // Hangs below the body's own box, so it is the part that lands. The sphere has no body of
        // its own and belongs to its parent's.
        auto& foot = body.Object().AddChild("Foot", {0, -1.5f, 0}).Add<SphereCollider>();
        auto& onBody = body.Object().Add<Listener>();
        auto& onGround = ground.Object().Add<Listener>();
        body.SetMass(10.0f);
        body.SetVelocity(axis::down * 3.0f);
        ASSERT_TRUE(world.RunUntil([&] { return onBody.first && onGround.first; }));

        EXPECT_EQ(foot.Body(), &body);
        EXPECT_EQ(&onBody.first->own, &foot);
        EXPECT_EQ(&onGround.first->other, &foot);
        EXPECT_THAT(onBody.first->point, IsNear(Vec3(2, 0, 0), 0.1f));
        EXPECT_THAT(onBody.first->normal, IsNear(axis::up, 0.01f));
        // Seen from the falling body, the ground comes up at 3. The ground's impulse points down
        // and is mass times speed, 10 * 3 = 30.
        EXPECT_THAT(onBody.first->relativeVelocity, IsNear(axis::up * 3.0f, 0.01f));
        EXPECT_THAT(onGround.first->impulse, IsNear(axis::down * 30.0f, 5.0f));

        // Gravity holds the body down for a second before it is thrown up, so the string shows one
        // lasting contact and one exit.
        body.SetUseGravity(true);
        world.RunFor(1.0f);
        body.SetVelocity(axis::up * 9.0f);
        world.RunFor(0.2f);
        EXPECT_EQ(onBody.heard, "{-}");
    }
}

TEST(PhysicsContacts, TheCountOfTouchingPairsIncludesThoseThatNobodyHears)
{
    TestWorld world;
    Floor();
    Crate({0, 0.5f, 0});
    Crate({3, 0.5f, 0}).Object().Add<Listener>();
    Rigidbody& apart = Floater({0, 5, 0});
    world.RunFor(0.5f);
    // Each crate touches the floor, which makes two pairs, though only one crate has a listener.
    // The box pairs can be more, as boxes may overlap where shapes don't touch.
    EXPECT_EQ(MeasurePhysics().touchingPairs, 2);
    EXPECT_GE(MeasurePhysics().boxPairs, 2);

    // Sets the third body on top of the first crate, which adds one pair.
    apart.Object().SetPosition({0, 1.5f, 0});
    world.RunFor(0.1f);
    EXPECT_EQ(MeasurePhysics().touchingPairs, 3);
}

} // namespace
} // namespace vorrel
