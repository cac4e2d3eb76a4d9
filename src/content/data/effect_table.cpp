/*
 * Assembles the effect table in code instead of reading it from a data file. Each effect type gets
 * a row that joins its template and its sound, and the sound list, gun rows, music and engine
 * loops are added after. Effects builds the table on its first call and shares it from then on.
 */
#include "content/data/data_assets.h"

#include "content/effects/effect_templates.h"
#include "content/equipment/gun_effects.h"
#include "content/sounds/effect_sounds.h"
#include "content/sounds/engine_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/sound_list.h"
#include "engine/base/enum_names.h"
#include "game/player/combat/effect_data.h"

namespace vorrel::data {
namespace {

Effect EffectRow(EffectType type)
{
    // The row's name is taken from the enumerator, so renaming the enumerator renames the row.
    return {
        .Name = std::string(EnumName(type)),
        .EffectTYPE = type,
        .ParticleObject = EffectTemplate(type),
        .SoundEffect = sounds::EffectSound(type),
    };
}

EffectDataScriptable BuildEffects()
{
    EffectDataScriptable table;
    // Rows are added in enum order, so a type's value is also its index in EffectList.
    for (int type = 0; type < effectTypeCount; ++type)
        table.EffectList.push_back(EffectRow(EffectType(type)));
    table.SFXList = sounds::SoundList();
    table.EffectGunList = equipment::GunRows();
    table.BGM = sounds::LoadPieces();
    // The flag picks the set of loops: false fills the plain fields, true the ones ending in _SF.
    const sounds::EngineLoops present = sounds::EngineSounds(false);
    const sounds::EngineLoops future = sounds::EngineSounds(true);
    table.SE_CAR_AccelHigh = present.accelHigh;
    table.SE_CAR_AccelLow = present.accelLow;
    table.SE_CAR_DecelHigh = present.decelHigh;
    table.SE_CAR_DecelLow = present.decelLow;
    table.SE_CAR_AccelHigh_SF = future.accelHigh;
    table.SE_CAR_AccelLow_SF = future.accelLow;
    table.SE_CAR_DecelHigh_SF = future.decelHigh;
    table.SE_CAR_DecelLow_SF = future.decelLow;
    return table;
}

} // namespace

std::shared_ptr<const EffectDataScriptable> Effects()
{
    static const auto table = std::make_shared<EffectDataScriptable>(BuildEffects());
    return table;
}

} // namespace vorrel::data
