/*
 * Ties each effect type to the function that builds its look. Both the lookup by type and the
 * registration in the catalog walk the same table, so a new effect needs just one row here to be
 * found either way.
 */
#include "content/effects/effect_templates.h"

#include "content/effects/looks.h"
#include "engine/base/enum_names.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

// Keep each type to one row: the lookup stops at the first match, while the registration would add
// the same name twice.
constexpr std::pair<EffectType, void (*)(SceneObject&)> looks[] = {
    {EffectType::Foot, effects::Kick},
    {EffectType::BlowOff_Car, effects::CarCrash},
    {EffectType::HumanAttack, effects::Punch},
    {EffectType::AntlersStuck, effects::AntlerStrike},
    {EffectType::Explosion_S, effects::SmallExplosion},
    {EffectType::Explosion_M, effects::MediumExplosion},
    {EffectType::Explosion_L, effects::LargeExplosion},
    {EffectType::EnemyAttack, effects::EnemyBlow},
    {EffectType::CowSummon_Red, effects::RedCowSummon},
    {EffectType::CowSummon_Blue, effects::BlueCowSummon},
    {EffectType::Explosion_Grenade, effects::GrenadeExplosion},
    {EffectType::Ricochet_Normal, effects::BulletHit},
    {EffectType::Ricochet_Rabbit, effects::RabbitShotHit},
    {EffectType::FlyEffect, effects::Splash},
    {EffectType::Ricochet_Robo, effects::RobotShotHit},
    {EffectType::PunchFinish, effects::FinishingPunch},
    {EffectType::LightSaber, effects::SaberCut},
    {EffectType::LightningExplosion, effects::LightningExplosion},
    {EffectType::Shot1, effects::BeamHit},
    {EffectType::Shot2, effects::BigBeamHit},
    {EffectType::SheepSummon, effects::SheepSummon},
};

} // namespace

Template EffectTemplate(EffectType type)
{
    for (const auto& [lookType, build] : looks) {
        // Hands over the builder without running it. The name has no "Effects/" in front, unlike
        // the one in the catalog.
        if (lookType == type)
            return {std::string(EnumName(type)), build};
    }
    // Reached by `None` and by any other type without a row.
    return {};
}

void RegisterEffects(Catalog& catalog)
{
    for (const auto& [type, build] : looks)
        catalog.AddTemplate(fmt::format("Effects/{}", EnumName(type)), build);
}

} // namespace vorrel
