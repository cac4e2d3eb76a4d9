#include "content/enemies/future_police.h"

#include "content/enemies/armed_police.h"
#include "content/enemies/giants.h"
#include "content/enemies/police.h"
#include "content/models/palette.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/world/enemies/enemy_controller.h"

namespace vorrel {
namespace {

constexpr float bigHorseScale = 1.6f;

/// Indigo, lit from within with the future's cyan.
void InFutureColours(SceneObject& root, EnemyType type)
{
    static const MaterialPtr future = std::make_shared<Material>(
        Material{.color = Lerp(palette::indigo, palette::white, 0.6f), .emission = palette::cyan.Shaded(0.18f)});
    for (SkinnedMeshRenderer* skin : root.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        skin->material = future;
    root.Get<EnemyController>()->enemyType = type;
}

} // namespace

void BuildFuturePandaCar(SceneObject& root)
{
    BuildGunPandaCar(root);
    InFutureColours(root, EnemyType::Car_Panda_2);
}

void BuildFutureRabbit(SceneObject& root)
{
    BuildGunRabbit(root);
    InFutureColours(root, EnemyType::Rabbit_2);
}

void BuildFutureBigCow(SceneObject& root)
{
    BuildBigCow(root);
    InFutureColours(root, EnemyType::Cow_Big_Future);
}

void BuildBigHorse(SceneObject& root)
{
    BuildHorse(root);
    root.Get<EnemyController>()->enemyType = EnemyType::Horse_Big;
    root.SetLocalScale(Vec3(bigHorseScale));
}

} // namespace vorrel
