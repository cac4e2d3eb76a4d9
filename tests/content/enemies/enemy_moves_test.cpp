#include "content/data/data_assets.h"
#include "content/enemies/enemy_templates.h"
#include "content/scenes/scene_managers.h"
#include "engine/base/enum_names.h"
#include "engine/base/fatal_error.h"
#include "engine/physics/collider.h"
#include "game/world/enemies/enemy_hit_collider.h"
#include "game/world/enemies/enemy_hit_collider_special.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

using testing::HasSubstr;

/// Every kind builds its attacks from the moves of its rows, so a row that lacks one stops the build with its name.
TEST(EnemyMoves, EveryKindIsBuiltFromTheMovesOfItsRows)
{
    TestWorld world;
    AddSceneManagers(Scenes().Active());
    for (int type = 0; type < enemyTypeCount; ++type) {
        const Template kind = EnemyTemplate(EnemyType(type));
        if (!kind)
            continue;
        SCOPED_TRACE(EnumName(EnemyType(type)));
        EXPECT_NO_THROW(Instantiate(kind).DestroyLater());
    }
    world.RunFrames();

    // The stomp's reach is its row's.
    const SceneObject& elephant = Instantiate(EnemyTemplate(EnemyType::Elephant));
    const int stomp = data::EnemyAttackIndex(EnemyType::Elephant, "Stomp");
    const std::vector<EnemyHitCollider*> hits = elephant.GetAllInChildren<EnemyHitCollider>(Inactive::Include);
    const auto volume = std::ranges::find(hits, stomp, &EnemyHitCollider::attackIndex);
    ASSERT_NE(volume, hits.end());
    EXPECT_EQ((*volume)->Object().Get<CapsuleCollider>()->radius,
              data::EnemyAttackMove(EnemyType::Elephant, "Stomp", data::AttackMove::Kind::Strike).Radius);
    EXPECT_EQ((*volume)->Object().Get<CapsuleCollider>()->radius, 5.0f);
}

/// The future's big cow and the big horse are built on the present's, and then strike with their own, harder rows.
TEST(EnemyMoves, AKindBuiltOnAnotherStrikesWithItsOwnRows)
{
    TestWorld world;
    AddSceneManagers(Scenes().Active());
    for (const EnemyType kind : {EnemyType::Cow_Big_Future, EnemyType::Horse_Big}) {
        SCOPED_TRACE(EnumName(kind));
        const SceneObject& enemy = Instantiate(EnemyTemplate(kind));
        int volumes = 0;
        for (const EnemyHitCollider* hit : enemy.GetAllInChildren<EnemyHitCollider>(Inactive::Include)) {
            EXPECT_EQ(hit->enemyType, kind);
            ++volumes;
        }
        for (const EnemyHitColliderSpecial* hit : enemy.GetAllInChildren<EnemyHitColliderSpecial>(Inactive::Include)) {
            EXPECT_EQ(hit->enemyType, kind);
            ++volumes;
        }
        EXPECT_GT(volumes, 0);
    }
}

TEST(EnemyMoves, AreRefusedWhereTheRowHasNoneOfThatKind)
{
    TestWorld world;
    EXPECT_EQ(data::EnemyAttackMove(EnemyType::Horse, "Gallop", data::AttackMove::Kind::Charge).Length, 22.0f);
    const struct {
        EnemyType kind;
        const char* attack;
        data::AttackMove::Kind move;
    } faults[] = {
        {EnemyType::Sheep, "Butt", data::AttackMove::Kind::Charge},     // Of another kind.
        {EnemyType::Rabbit_2, "Shot", data::AttackMove::Kind::Strike},  // A shot, with no move.
        {EnemyType::CivilMale, "Butt", data::AttackMove::Kind::Strike}, // A kind that the table leaves out.
    };
    for (const auto& [kind, attack, move] : faults) {
        try {
            data::EnemyAttackMove(kind, attack, move);
            ADD_FAILURE() << "found: " << attack;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("tables/enemies.json"));
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("{}'s attack \"{}\"", EnumName(kind), attack)));
        }
    }
}

} // namespace
} // namespace vorrel
