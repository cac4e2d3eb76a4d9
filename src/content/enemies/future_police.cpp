#include "content/enemies/future_police.h"

#include "content/data/data_assets.h"
#include "content/enemies/armed_police.h"
#include "content/enemies/giants.h"
#include "content/enemies/police.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemies/enemy_data.h"
#include "game/world/enemies/enemy_hit_collider.h"
#include "game/world/enemies/enemy_hit_collider_special.h"

#include <map>
#include <utility>

namespace vorrel {
namespace {

constexpr float bigHorseScale = 1.6f;

/// How a colour of the present's uniform is worn in the future. Everything else keeps its own colour, so that a panda
/// is still black and white and a cow still spotted.
struct Restyle {
    Color from;
    Color to;
    float glow; ///< At least this much of its own light.
};

constexpr float sameColour = 0.02f;

// Deep violet cloth; neon stars, badges and lamps; windows lit from within.
constexpr Restyle futureUniform[] = {
    {palette::policeBlue, Lerp(palette::indigo, palette::magenta, 0.18f), 0.0f},
    {palette::yellow, palette::cyan, 1.0f},
    {palette::red, palette::magenta, 0.9f},
    {palette::blue, palette::cyan, 0.9f},
    {palette::glass, Lerp(palette::glass, palette::cyan, 0.6f), 0.45f},
};

bool IsNear(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < sameColour;
}

MeshPtr InFutureUniform(const MeshPtr& present)
{
    static std::map<MeshPtr, MeshPtr> restyled; // So that officers of a kind still share one mesh.
    MeshPtr& future = restyled[present];
    if (future)
        return future;
    auto mesh = std::make_shared<Mesh>(*present);
    for (Vertex& vertex : mesh->vertices) {
        for (const Restyle& restyle : futureUniform) {
            if (IsNear(vertex.color, restyle.from)) {
                vertex.color = restyle.to.WithAlpha(vertex.color.a);
                vertex.glow = std::max(vertex.glow, restyle.glow);
                break;
            }
        }
    }
    mesh->Commit();
    future = mesh;
    return future;
}

/// Points an attack volume, built for the kind that the body was made as, at the row of the same name of its new kind.
template <class Volume>
void StrikeAs(SceneObject& root, EnemyType from, EnemyType to)
{
    const std::vector<EnemyAttack>& attacks = data::Enemies()->EnemyList.at(std::size_t(from)).EnemyAttackList;
    for (Volume* hit : root.GetAllInChildren<Volume>(Inactive::Include)) {
        if (hit->enemyType != from || hit->attackIndex < 0 || std::size_t(hit->attackIndex) >= attacks.size())
            continue;
        hit->enemyType = to;
        hit->attackIndex = data::EnemyAttackIndex(to, attacks[std::size_t(hit->attackIndex)].AttackName);
    }
}

/// Restyles the body and what it carries, and makes it fight with its own kind's rows of the enemy table. The signs
/// that warn of its attacks cast no shadow, and keep the alarm's red.
void InFutureColours(SceneObject& root, EnemyType type)
{
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->mesh && renderer->castsShadow)
            renderer->mesh = InFutureUniform(renderer->mesh);
    }
    auto* controller = root.Get<EnemyController>();
    const EnemyType builtAs = std::exchange(controller->enemyType, type);
    if (builtAs == type)
        return;
    StrikeAs<EnemyHitCollider>(root, builtAs, type);
    StrikeAs<EnemyHitColliderSpecial>(root, builtAs, type);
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
    InFutureColours(root, EnemyType::Horse_Big);
    root.SetLocalScale(Vec3(bigHorseScale));
}

} // namespace vorrel
