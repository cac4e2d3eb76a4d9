/*
 * Runs through the resident kinds by number, builds each in a world of its own, and checks its
 * shape, its activities and the events its clips send. A last test builds a whole cow with its
 * NPCRoot and puppet, and checks that the animated body and the ragdoll grow together.
 */
#include "content/creatures/residents.h"
#include "content/creatures/rig/resident_animation.h"
#include "content/residents/resident_template.h"
#include "content/sounds/resident_sounds.h"
#include "engine/base/enum_names.h"
#include "game/world/npc/npc_root.h"
#include "support/skinned_points.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

constexpr NPCType eaters[] = {NPCType::Penguin, NPCType::Hippo, NPCType::Cow, NPCType::Panda};

TEST(Residents, EachStandsOnItsFeetWithinItsTriangleBudgetAndEatersHaveAJaw)
{
    // The cast needs the kinds to be numbered from 0 without gaps up to npcTypeCount.
    for (int index = 0; index < npcTypeCount; ++index) {
        const auto kind = NPCType(index);
        SCOPED_TRACE(EnumName(kind));
        TestWorld world;
        const Creature creature = AddResident(NewObject("Resident"), kind, 3);
        world.RunFrames();
        const int triangles = creature.skin->mesh->TriangleCount();
        EXPECT_GE(triangles, 400);
        EXPECT_LE(triangles, 1200);
        const float lowest = std::ranges::min(SkinnedPoints(*creature.skin), {}, &Vec3::y).y;
        // The lowest point may be off in either direction by 3% of the height, so 6 cm for a
        // resident of 2 m; floating fails as well as sinking.
        EXPECT_NEAR(lowest, 0.0f, 0.03f * creature.size.y);
        EXPECT_FALSE(creature.ragdoll.limbs.empty());
        // Works both ways: an eater without a jaw fails, and so does a jaw on a kind that is not
        // in the list.
        EXPECT_EQ(creature.model->FindChild("Jaw") != nullptr, std::ranges::count(eaters, kind) > 0);
    }
}

TEST(Residents, PlayEveryActivityTheirBrainsNameAndCallTheirSoundsFromTheClips)
{
    for (int index = 0; index < npcTypeCount; ++index) {
        const auto kind = NPCType(index);
        SCOPED_TRACE(EnumName(kind));
        TestWorld world;
        const Creature creature = AddResident(NewObject("Resident"), kind);
        // A set, since clips repeat their events and only whether each name occurred matters here.
        std::set<std::string> events;
        creature.animator->clipEvent.Add([&](const AnimationEvent& event) { events.insert(event.name); });
        // Two seconds on the move let the walking clips send their events; the speed then returns
        // to 0 before the activities are asked for.
        creature.animator->SetFloat("MoveSpeed", 4.0f);
        world.RunFor(2.0f);
        creature.animator->SetFloat("MoveSpeed", 0.0f);
        // Each name serves both as the flag to set and as the state to wait for. Death stays last
        // because its flag is left on.
        for (const std::string& activity : {resident::rest, resident::attack, resident::sit, resident::death}) {
            creature.animator->SetBool(activity, true);
            EXPECT_TRUE(world.RunUntil([&] { return creature.animator->CurrentState() == activity; }, 1.0f))
                << activity;
            // Gives the clip time to reach its events after the state has been entered.
            world.RunFor(3.0f);
            if (activity != resident::death)
                creature.animator->SetBool(activity, false);
        }
        for (const char* hook : {"AnimalSound", "Eating", "Attacking", "Sleeping", "Death", "Footstep"})
            EXPECT_TRUE(events.contains(hook)) << hook;
        const sounds::ResidentSounds& sounds = sounds::SoundsOf(kind);
        for (const AudioClipPtr& clip : {sounds.animalSound, sounds.walking, sounds.eating, sounds.running,
                                         sounds.attacking, sounds.death, sounds.sleeping})
            EXPECT_GT(clip->Length(), 0.0f);
    }
}

TEST(Residents, AFattenedEaterKeepsItsRagdollInStepWithItsBody)
{
    TestWorld world;
    SceneObject& cow =
        Instantiate({"Cow", [](SceneObject& root) { BuildResident(root, NPCType::Cow, {.isHungry = true}); }});
    NPCRoot& npc = *cow.Get<NPCRoot>();
    world.RunFrames();
    const Vec3 head = npc.head->Position();
    // Body and puppet are separate objects, so both must get the same scale or the limbs would no
    // longer match the bones.
    npc.GetAnimator()->Object().SetLocalScale(Vec3(ResidentScale(NPCType::Cow) * 4.0f));
    npc.GetPuppet()->Object().SetLocalScale(Vec3(ResidentScale(NPCType::Cow) * 4.0f));
    npc.GetPuppet()->SetMode(Puppet::Mode::Active);
    world.RunFor(0.5f);
    // With the head at 1 m to begin with, it must end at 4 m, give or take 0.2, and the puppet's
    // head within 0.4 m of it.
    EXPECT_NEAR(npc.head->Position().y, head.y * 4.0f, 0.05f * head.y * 4.0f);
    const Rigidbody* headLimb = npc.GetPuppet()->Limb("Head");
    ASSERT_TRUE(headLimb);
    EXPECT_LT(Distance(headLimb->Object().Position(), npc.head->Position()), 0.1f * head.y * 4.0f);
}

} // namespace
} // namespace vorrel
