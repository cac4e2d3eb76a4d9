/*
 * Exercises the object pools: handing out, taking back, growing, resetting and missing templates.
 * The fixture registers one template and initialises the manager, and the tests then create pools
 * of their own.
 */
#include "game/player/combat/pool_manager.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

class Pools : public testing::Test {
protected:
    Pools()
    {
        // CreatePool has to arrive at this path from its folder and name: Prefabs/, then
        // Projectiles/, then Pea with _Prefab added.
        Resources().AddTemplate("Prefabs/Projectiles/Pea_Prefab", [](SceneObject& pea) { pea.Add<MeshRenderer>(); });
        PoolManager::Initialize();
    }

    TestWorld world;
};

TEST_F(Pools, AnEmptyPoolTakesBackItsOldestStrippedOfWhatWasAdded)
{
    struct Flight : Component {};
    PoolManager::CreatePool("Projectiles/", "Pea", 2);
    // The two copies wait inactive, so the search does not find them.
    EXPECT_THAT(FindAll<MeshRenderer>(), testing::IsEmpty());

    SceneObject* first = PoolManager::GetObjectFromPool("Pea");
    first->Add<Flight>();
    first->SetPosition({5, 5, 5});
    const SceneObject* second = PoolManager::GetObjectFromPool("Pea");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->name, "Pea_Prefab");

    // Both copies are out, so the third request reclaims the one given first, without its added
    // component and back at the origin.
    EXPECT_EQ(PoolManager::GetObjectFromPool("Pea"), first);
    EXPECT_TRUE(first->IsActive() && !first->Parent() && first->Get<MeshRenderer>());
    EXPECT_FALSE(first->Get<Flight>());
    EXPECT_EQ(first->Position(), Vec3());
}

TEST_F(Pools, ReturningTwiceOrDestroyingACopyDoesNotConfuseThePool)
{
    PoolData& pool = PoolManager::CreatePool("Projectiles/", "Pea", 2);
    // With this off, an empty pool gives null and leaves the copies in use alone.
    pool.forceReturn = false;
    SceneObject* pea = pool.GetObject();
    pool.ReturnObject(*pea);
    pool.ReturnObject(*pea);
    // One copy was never taken and the other came back, so the second return must not count.
    EXPECT_EQ(pool.FreeCount(), 2u);

    pool.GetObject()->DestroyLater();
    world.RunFrames();
    // The returned copy had queued behind the unused one, which was the copy just destroyed.
    EXPECT_EQ(pool.GetObject(), pea);
    EXPECT_EQ(pool.GetObject(), nullptr);
    pool.allowNew = true;
    EXPECT_TRUE(pool.GetObject());

    PoolManager::Reset();
    world.RunFrames();
    EXPECT_FALSE(PoolManager::DoesPoolExist("Pea") || FindObject("Pea_Prefab"));
}

TEST_F(Pools, AMissingTemplateOrPoolGivesNothing)
{
    const LogCapture log;
    PoolManager::CreatePool("Projectiles/", "Bean", 3).allowNew = true;
    EXPECT_EQ(log.Count("Bean_Prefab"), 1);
    EXPECT_EQ(PoolManager::GetObjectFromPool("Bean"), nullptr);
    EXPECT_EQ(PoolManager::GetObjectFromPool("Lentil"), nullptr);

    SceneObject& stray = NewObject("stray");
    PoolManager::ReturnObjectToPool("Lentil", stray);
    EXPECT_TRUE(stray.IsDoomed());
}

} // namespace
} // namespace vorrel
