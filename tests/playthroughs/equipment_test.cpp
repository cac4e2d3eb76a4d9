/*
 * Tests what the deer can wear, from picking an item up to using it, dropping it and carrying it
 * into another city. Most tests lay a pick-up under the deer, wait a moment, tap Mount to take it
 * and hold Mount to drop it. Effects are then judged by their results in the world, such as
 * projectile counts, lost target health, height reached or skin distance. The table of wearables
 * drives both the effect test and the fit test, so one new row brings an item into both.
 */
#include "content/city/city_places.h"
#include "content/enemies/city_enemies.h"
#include "content/equipment/equipment_templates.h"
#include "content/equipment/wearables.h"
#include "content/scenes/city_rules.h"
#include "content/templates/destructible.h"
#include "engine/base/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/ui/text.h"
#include "game/audio/bgm.h"
#include "game/audio/bgm_manager.h"
#include "game/core/data_asset_registry.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_data.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/chain_saw.h"
#include "game/player/equipment/vequip_changer.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/equipment/vequip_rocket_pods.h"
#include "game/player/equipment/vequipment.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/player/vinput_manager.h"
#include "game/player/vmesh.h"
#include "game/ui/ui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/locomotion/animal_locomotion.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"
#include "support/skinned_points.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

using T = VEquipType;

/// What wearing an item is seen to do.
enum class Effect { Shots, Damage, Cutting, Spitting, Speed, Jump, Flight, Music, Immunity, Power };

// Each wearable has one row naming the effect that proves it works. The effect test compares the
// number of rows with the game's own list, so a wearable added there without a row here makes it
// fail. Keys have no row because they are counted, not worn.
constexpr std::pair<VEquipType, Effect> everyWearable[] = {
    {T::Chainsaw, Effect::Cutting},    {T::DesertEagle, Effect::Shots}, {T::AK47, Effect::Shots},
    {T::MiniGun, Effect::Shots},       {T::Remington, Effect::Shots},   {T::Rpg, Effect::Shots},
    {T::RocketPods, Effect::Damage},   {T::Grenade, Effect::Shots},     {T::RabbitGun, Effect::Shots},
    {T::SubMachineGun, Effect::Shots}, {T::Revolver, Effect::Shots},    {T::Boots, Effect::Speed},
    {T::P01, Effect::Shots},           {T::GLA01, Effect::Shots},       {T::GAT01, Effect::Shots},
    {T::SG01, Effect::Shots},          {T::FT01, Effect::Damage},       {T::DMR01, Effect::Shots},
    {T::SMG02, Effect::Shots},         {T::LMG01, Effect::Shots},       {T::LA, Effect::Jump},
    {T::FlightUnit, Effect::Flight},   {T::EG01, Effect::Shots},        {T::Juke, Effect::Music},
    {T::NoDamage, Effect::Immunity},   {T::MaxPower, Effect::Power},    {T::ChinaHead, Effect::Damage},
    {T::ChinaHip, Effect::Damage},     {T::Fish, Effect::Spitting},
};

// The ground block is 2 m thick and centred at y = -1, which puts its top at y = 0, the height at
// which the tests lay their pick-ups.
FixtureOptions Yard()
{
    return {.buildScene = [](Scene& scene) {
        AddCityRules(scene, EraType::Normal);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

// A game in the bare yard with helpers for wearing things and measuring what they do. It owns a
// pair of sturdy targets that are renewed for each item, so damage done by one item is not carried
// into the next measurement.
class Outfitter : public PlayerGame {
public:
    Outfitter() : PlayerGame(Yard()) { RunFor(0.5f); }

    VEquipChecker& Checker() const { return *Hub().VEquipCheckerScript; }
    bool IsWorn(VEquipType type) const { return std::ranges::count(Checker().CurrentEquipTypes, type) > 0; }

    /// Targets before and behind the deer, near enough for its saw and its fire.
    void SetUpTargets()
    {
        // A reference to a target that is already destroyed tests as false, so only those still
        // standing are removed.
        for (Ref<ObjectHasHealthBar>& target : targets) {
            if (target)
                target->Object().DestroyLater();
        }
        targets = {Target({0, 1.2f, 2.6f}), Target({0, 1.0f, -2.9f})};
    }

    float TargetHealth() const
    {
        float sum = 0.0f;
        // A destroyed target adds nothing, so destroying one shows as lost health just as damaging
        // it does.
        for (const Ref<ObjectHasHealthBar>& target : targets)
            sum += target ? target->HP : 0.0f;
        return sum;
    }

    void ClearPickUps()
    {
        // A pick-up may hang under a parent object, in which case the whole parent goes.
        // Destruction is deferred, so the two steps that follow let it happen before the next item
        // is laid down.
        for (VEquipChanger* changer : FindAll<VEquipChanger>())
            (changer->Object().Parent() ? *changer->Object().Parent() : changer->Object()).DestroyLater();
        Step(2);
    }

    // The two steps after the release give code that reacts to letting go a chance to run before
    // the caller measures anything.
    void HoldFor(std::string_view button, float seconds)
    {
        Press(button);
        RunFor(seconds);
        Release(button);
        Step(2);
    }

    float HighestWithin(float seconds)
    {
        float highest = Position().y;
        // The comma makes the condition yield false every time, so the run lasts the full time
        // while the condition keeps the maximum. A jump from 0 up to 4.2 m and back down therefore
        // returns 4.2, not the final 0.
        std::ignore = RunUntil([&] { return highest = std::max(highest, Position().y), false; }, seconds);
        return highest;
    }

private:
    static ObjectHasHealthBar& Target(const Vec3& centre)
    {
        const Template block("Target", [](SceneObject& root) {
            // Mesh and collider share one size, so what is drawn is also what gets hit. The front
            // target, centred 2.6 m ahead and 1.2 m deep, has its near face 2 m from the origin.
            root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, {1.6f, 2.4f, 1.2f}).Finish();
            root.Add<BoxCollider>().size = {1.6f, 2.4f, 1.2f};
            MakeDestructible(root, {.durability = 1000.0f});
        });
        return *Instantiate(block, {.position = centre}).Get<ObjectHasHealthBar>();
    }

    std::array<Ref<ObjectHasHealthBar>, 2> targets;
};

/// Whether the use showed the item's own effect; it runs with the item worn and nothing pressed.
bool ShowsItsEffect(Outfitter& game, Effect effect)
{
    // Both readings are taken before any button is pressed, because the cases below compare
    // against them rather than against fixed values.
    const float health = game.TargetHealth();
    const int shots = ProjectileManager::ProjectileCount();
    switch (effect) {
    case Effect::Shots:
        game.HoldFor("Attack", 1.0f);
        return ProjectileManager::ProjectileCount() > shots;
    case Effect::Damage:
        game.HoldFor("Attack", 1.5f);
        game.RunFor(1.5f); // The pods launch on release.
        return game.TargetHealth() < health;
    case Effect::Cutting: {
        // The deer kicks as well, so the saw must be seen biting.
        const auto* saw = game.Checker().Item(T::Chainsaw)->Object().Get<ChainSaw_Controller>();
        game.Press("Attack");
        const bool bit = game.RunUntil([saw] { return saw->IsCutting(); }, 1.5f);
        // The button is let go whether or not the saw was seen cutting, so a failure here does not
        // leave Attack held for the next item.
        game.Release("Attack");
        game.Step(2);
        return bit && game.TargetHealth() < health;
    }
    case Effect::Spitting: {
        const SceneObject& spit = *game.Checker().Item(T::Fish)->Object().FindChild("Body")->FindChild("Spit");
        game.Press("Attack");
        // The spit must grow past half its size while Attack is held and shrink below a tenth
        // after the release, so both a spit that never appears and one that stays out are caught.
        const bool spat = game.RunUntil([&spit] { return spit.WorldScale().x > 0.5f; }, 1.5f);
        game.Release("Attack");
        game.RunFor(0.5f);
        return spat && spit.WorldScale().x < 0.1f && game.TargetHealth() < health;
    }
    case Effect::Speed:
        // Nothing is pressed here: wearing the item is expected to have raised the running speed
        // already.
        return game.Head().animal->runSpeed > 15.0f;
    case Effect::Jump:
        game.Tap("Jump");
        return game.HighestWithin(2.0f) > 4.0f;
    case Effect::Flight: {
        game.Press("Jump");
        const float height = game.HighestWithin(1.0f);
        game.Release("Jump");
        // The deer gets three seconds to come down, so that the drop which follows does not start
        // in mid-air.
        game.RunFor(3.0f);
        return height > 2.0f;
    }
    case Effect::Music:
        return BGMManager::Instance()->BGM_Normal == DataAssetRegistry::EffectData().BGM.BGM_Juke;
    case Effect::Immunity: {
        const float before = game.Hub().VStatusScript->DeerHP;
        const EnemyAttack bite{.Damage = 30};
        // The bite goes straight through the damage code to the deer's own hitbox, so no enemy has
        // to be brought near. The health must stay exactly equal, since even reduced damage would
        // mean the item does not protect.
        DamageManager::DamageFromEnemy(*game.Hub().VHitboxScript->Object().Get<Collider>(), bite, {});
        return game.Hub().VStatusScript->DeerHP == before;
    }
    case Effect::Power:
        game.HoldFor("Attack", 1.0f);
        // Lost health alone would prove little, as the deer's ordinary kick hurts too, so the loss
        // must exceed 50.
        return game.TargetHealth() < health - 50.0f;
    }
    return false;
}

// Walks through the whole table in one game, so each item is also tried after all those before it
// were worn and dropped. Every round must therefore leave the deer bare and the yard clear of
// pick-ups.
TEST(Equipment, EveryWearableIsTakenUsedAndDroppedWithItsOwnEffect)
{
    Outfitter game;
    for (const auto& [type, effect] : everyWearable) {
        SCOPED_TRACE(EnumName(type));
        // The last item may have carried the deer away, and the targets and the pick-up are both
        // placed relative to the origin.
        game.Teleport({});
        game.Aim({0, 1.2f, 12});
        game.SetUpTargets();
        Instantiate(PickUpTemplate(type), {.position = Vec3()});
        // The pick-up needs a moment in the world before the deer can take it with Mount.
        game.RunFor(0.1f);
        game.Tap("Mount");
        game.Step(2);
        ASSERT_TRUE(game.IsWorn(type));
        // The first pistol stops the input for a moment, for its cut-scene.
        ASSERT_TRUE(game.RunUntil([] { return VInputManager::Instance()->IsEnableInput; }, 1.0f));

        EXPECT_TRUE(ShowsItsEffect(game, effect));

        game.Teleport({});
        game.Step(2);
        // Mount has two meanings by length: the tap above takes an item, while holding it for 1.1
        // s drops what is worn.
        game.HoldFor("Mount", 1.1f);
        EXPECT_FALSE(game.IsWorn(type));
        EXPECT_FALSE(FindAll<VEquipChanger>().empty()) << "nothing was left to pick up again";
        game.ClearPickUps();
    }
    EXPECT_EQ(std::size(everyWearable), equipment::Wearables().size());
}

/// The nearest point of the triangle to `p`.
Vec3 ClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c)
{
    // Works out which part of the triangle faces the point: a corner, an edge or the inside. The
    // dot products d1 to d6 place the point along ab and ac as seen from each corner, and corners
    // and edges are ruled out before the inside is assumed.
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d1 = Dot(ab, ap);
    const float d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp);
    const float d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // A value of zero or less puts the point on the outer side of edge ab. With a = (0,0,0), b =
    // (4,0,0), c = (0,4,0) and p = (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the answer lies
    // 4/16 along ab, at (1,0,0).
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp);
    const float d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    // The same test for edge bc. In that triangle p = (4,4,0) gives va = -256 with both
    // differences at 16, so the answer is halfway along the edge, at (2,2,0).
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only points above or below the inside get here, and the three values become weights that sum
    // to one. For p = (1,1,5) they are va = 128, vb = 64 and vc = 64, so b and c weigh a quarter
    // each and the answer is (1,1,0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// The least gap between what shows of a worn item and the deer's skin, in metres; none if it shows nothing on its
/// mount, as the boots, which go on the hooves.
std::optional<float> GapToTheDeer(const SceneObject& item, const SkinnedMeshRenderer& skin)
{
    std::vector<Vec3> points;
    Bounds around;
    for (const MeshRenderer* part : item.GetAllInChildren<MeshRenderer>()) {
        // Parts that are switched off or have no mesh cannot be seen, so they must not count as
        // touching the deer.
        if (!part->IsEnabled() || !part->mesh)
            continue;
        for (const Vertex& vertex : part->mesh->vertices) {
            points.emplace_back(part->Object().WorldMatrix() * Vec4(vertex.position, 1.0f));
            around.Include(points.back());
        }
    }
    // An empty result differs from a large gap: the caller reads it as zero, so an item with
    // nothing on its mount passes.
    if (points.empty())
        return std::nullopt;
    constexpr float nearby = 0.3f;
    const std::vector<Vec3> deer = SkinnedPoints(skin);
    const std::vector<std::uint32_t>& indices = skin.mesh->indices;
    // Starts at the largest float, so if no part of the skin is near enough to be measured the
    // result stays huge and the caller's check fails.
    float gap = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3& a = deer[indices[i]];
        const Vec3& b = deer[indices[i + 1]];
        const Vec3& c = deer[indices[i + 2]];
        // Skips triangles whose first corner is more than 0.3 m from the item's bounding box,
        // which saves comparing every vertex of the item with the whole skin. The limit is five
        // times the gap the test allows.
        if (Distance(around.ClosestPoint(a), a) > nearby)
            continue;
        for (const Vec3& point : points)
            gap = std::min(gap, Distance(point, ClosestOnTriangle(point, a, b, c)));
    }
    return gap;
}

TEST(Equipment, NothingWornFloatsOffTheDeer)
{
    constexpr float touching = 0.06f; // Between vertices and faces, so a flat part that lies on the deer passes.
    Outfitter game;
    for (const auto& [type, effect] : everyWearable) {
        if (type == T::NoDamage)
            continue; // Its shield ring hovers over the head as a halo.
        SCOPED_TRACE(EnumName(type));
        game.Teleport({});
        Instantiate(PickUpTemplate(type), {.position = Vec3()});
        game.RunFor(0.1f);
        game.Tap("Mount");
        ASSERT_TRUE(game.RunUntil([] { return VInputManager::Instance()->IsEnableInput; }, 1.0f));
        // Gives the item and the deer's pose time to settle, because the skin is measured as it is
        // posed at this moment.
        game.RunFor(0.5f);
        ASSERT_TRUE(game.IsWorn(type));

        // Casting to a reference throws if the first renderer is not a skinned one, so the test
        // stops instead of measuring the wrong mesh.
        const auto& skin = dynamic_cast<const SkinnedMeshRenderer&>(*game.Hub().VMeshScript->NormalSMRSet.front());
        const SceneObject& item = game.Checker().Item(type)->Object();
        EXPECT_LT(GapToTheDeer(item, skin).value_or(0.0f), touching);

        game.HoldFor("Mount", 1.1f);
        game.ClearPickUps();
    }
}

TEST(Equipment, TenGunsWornAtOnceFireTogetherAlsoWhileSwinging)
{
    constexpr VEquipType tenGuns[] = {T::DesertEagle, T::AK47,  T::MiniGun, T::Remington, T::SubMachineGun,
                                      T::Revolver,    T::DMR01, T::SMG02,   T::LMG01,     T::P01};
    Outfitter game;
    for (VEquipType type : tenGuns) {
        Instantiate(PickUpTemplate(type), {.position = Vec3()});
        game.RunFor(0.1f);
        game.Tap("Mount");
        game.Step(2);
    }
    ASSERT_EQ(game.Checker().CurrentEquipTypes.size(), std::size(tenGuns));

    // The wall reaches from the ground to 24 m and its near face is at z = 29, exactly where the
    // deer is told to stick.
    AddBlock({0, 12, 30}, {10, 24, 2});
    ASSERT_TRUE(game.StickTo({0, 10, 29}));
    game.Press("Attack");
    // Counted after the press but before the next step, so the shots of the coming second are all
    // included. Ten guns at two shots each must add at least 20.
    const int before = ProjectileManager::ProjectileCount();
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Ragdoll) << "the deer was to swing while firing";
    // The slowest of them fires twice a second; each gun fires at least that often.
    EXPECT_GE(ProjectileManager::ProjectileCount() - before, int(std::size(tenGuns)) * 2);
}

TEST(Equipment, LaunchersHurtTheSheepUnderTheCrosshairNearAndFar)
{
    // Aimed at the wool, or at the ground by its hooves, where the line of sight meets no target.
    constexpr std::pair<float, float> shots[] = {{5.0f, 0.6f}, {12.0f, 0.0f}, {25.0f, 0.6f}, {25.0f, 0.0f}};
    for (VEquipType type : {T::Grenade, T::Rpg, T::GLA01}) {
        SCOPED_TRACE(EnumName(type));
        // Each launcher gets a fresh game, so it is the only thing worn and no shell from another
        // launcher can hurt the sheep.
        PlayerGame game({.buildScene = [](Scene& scene) {
            AddCityPolice(scene, AddCityRules(scene, EraType::Normal).hud);
            AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
        }});
        Instantiate(PickUpTemplate(type), {.position = Horizontal(game.Position())});
        game.RunFor(0.1f);
        game.Tap("Mount");
        game.RunFor(1.0f); // A gun fires its first shot after its interval.
        for (const auto& [distance, height] : shots) {
            SCOPED_TRACE(testing::Message() << distance << " m, " << height << " m up");
            game.Teleport({});
            game.SpawnEnemies(EnemyType::Sheep, 1, {0, 0, distance});
            const Ref<EnemyController> sheep = FindAll<EnemyController>().back();
            const float health = sheep->HP;
            // The sheep's own height is dropped first, so the second number of each pair is
            // measured from the ground: 0 aims at the hooves and 0.6 at the wool.
            game.Aim(Horizontal(sheep->Object().Position()) + axis::up * height);
            game.Step(2);
            game.Press("Attack");
            game.Step(3);
            game.Release("Attack");
            // A sheep killed by the shot may already be gone, so the reference is tested before
            // its health is read. The 3.5 s leave time for a slow shell to reach 25 m.
            EXPECT_TRUE(game.RunUntil([&] { return !sheep || sheep->HP < health; }, 3.5f));
            if (sheep)
                sheep->Object().DestroyLater();
            game.RunFor(1.0f); // Every shell of this shot has gone off.
        }
    }
}

TEST(Equipment, PodsDroppedWhileLockingForgetTheirMarksAndFireNothingWhenTakenAgain)
{
    Outfitter game;
    game.Aim({0, 1.2f, 12});
    game.SetUpTargets();
    Instantiate(PickUpTemplate(T::RocketPods), {.position = Vec3()});
    game.RunFor(0.1f);
    game.Tap("Mount");
    game.Step(2);
    ASSERT_TRUE(game.IsWorn(T::RocketPods));
    // This reference is used again after the drop and the second pick-up, so it relies on the worn
    // item staying alive while it is not worn.
    const auto& pods = dynamic_cast<const VEquip_RocketPods&>(*game.Checker().Item(T::RocketPods));
    const auto shownMarks = [] {
        // Marks are counted by whether they are active, since hidden ones may remain under the
        // same parent.
        const auto& marks = UIManager::Instance()->MissileTargetParent->Children();
        return std::ranges::count_if(marks, [](const SceneObject* mark) { return mark->IsActive(); });
    };

    game.Press("Attack");
    ASSERT_TRUE(game.RunUntil([&] { return pods.MarkedCount() > 0 && shownMarks() > 0; }, 2.0f));
    game.HoldFor("Mount", 1.1f); // Attack is still held.
    ASSERT_FALSE(game.IsWorn(T::RocketPods));
    EXPECT_EQ(shownMarks(), 0) << "the marks of dropped pods stay on the screen";
    // Pods launch when Attack is let go, so this release, coming after the drop, is the moment
    // when leftover marks could do harm.
    game.Release("Attack");
    game.Step(2);

    const float health = game.TargetHealth();
    game.Teleport(Horizontal(FindFirst<VEquipChanger>()->Object().Position()));
    game.RunFor(0.1f);
    game.Tap("Mount");
    game.Step(2);
    ASSERT_TRUE(game.IsWorn(T::RocketPods));
    // As long as the damage test gives the pods from press to hit, so a volley fired on being
    // taken up would have landed by now.
    game.RunFor(3.0f);
    EXPECT_EQ(pods.MarkedCount(), 0);
    EXPECT_EQ(game.TargetHealth(), health) << "taking the pods again fired the old volley";
}

TEST(Equipment, TheFirstPistolOnItsPlinthBringsThePoliceCutscene)
{
    PlayerGame game;
    game.Teleport(city::place::firstWeapon.position);
    game.RunFor(0.3f);
    game.Tap("Mount");
    game.Step(2);
    EXPECT_EQ(game.Hub().VEquipCheckerScript->CurrentEquipTypes, std::vector{T::DesertEagle});
    EXPECT_TRUE(CityTimelineManager::Instance()->IsTimelinePlaying());
    // The cut-scene must end by itself, and only then is the pistol tried, to show that control
    // has come back to the player.
    ASSERT_TRUE(game.RunUntil([] { return !CityTimelineManager::Instance()->IsTimelinePlaying(); }, 10.0f));
    game.RunFor(0.3f);
    const int shots = ProjectileManager::ProjectileCount();
    game.Press("Attack");
    game.RunFor(0.5f);
    EXPECT_GT(ProjectileManager::ProjectileCount(), shots);
}

TEST(Equipment, AKeyPickedUpIsCountedUpToTheCap)
{
    PlayerGame game({.saved = {{SaveKeyUtility::KeyCount, "98"}}});
    // The two rounds differ in their start: the first key takes 98 to 99, the second finds 99 and
    // must leave it there. Saved value and shown text are both checked, as either could run past
    // the cap alone.
    for (const int expected : {99, 99}) {
        Instantiate(PickUpTemplate(T::Key), {.position = Horizontal(game.Position())});
        game.RunFor(0.1f);
        game.Tap("Mount");
        game.Step(2);
        EXPECT_EQ(SaveStore().Load(SaveKeyUtility::KeyCount, 0), expected);
        EXPECT_EQ(KeyManager::Instance()->keyCount->text, std::to_string(expected));
    }
    EXPECT_TRUE(game.Hub().VEquipCheckerScript->CurrentEquipTypes.empty()) << "a key is not worn";
    EXPECT_TRUE(std::ranges::none_of(FindAll<VEquipChanger>(), [](const VEquipChanger* changer) {
        // A key marked for destruction can still be found for a while, so it counts as taken.
        return changer->EquipType == T::Key && !changer->Object().IsDoomed();
    })) << "both keys were taken";
}

TEST(Equipment, TheWornListIsWornAgainInTheNextCity)
{
    PlayerGame game;
    for (VEquipType type : {T::AK47, T::Boots, T::NoDamage}) {
        Instantiate(PickUpTemplate(type), {.position = Horizontal(game.Position())});
        game.RunFor(0.1f);
        game.Tap("Mount");
        game.Step(2);
    }
    ASSERT_EQ(game.Hub().VEquipCheckerScript->CurrentEquipTypes.size(), 3u);
    game.Hub().VEquipCheckerScript->SaveEquip(); // As leaving for a side game does.
    // Becomes empty once the old city's deer is destroyed. Without it the wait below could end at
    // once, because the old instance is still there when loading begins.
    const Ref<VorrelManager> before = game.Hub();
    SceneChanger::Load(SceneName::City);
    ASSERT_TRUE(game.RunUntil([&] { return !before && VorrelManager::Instance(); }, 20.0f));
    game.RunFor(0.5f);
    EXPECT_EQ(game.Hub().VEquipCheckerScript->CurrentEquipTypes, (std::vector{T::AK47, T::Boots, T::NoDamage}));
    // Being listed is not enough: the protection and the hidden antlers show that the items were
    // really put on again.
    EXPECT_TRUE(game.Hub().IsNoDamage);
    EXPECT_FALSE(game.Hub().VEquipCheckerScript->AntlersParent->IsActiveSelf());
}

} // namespace
} // namespace vorrel
