#include "content/data/data_assets.h"

#include "content/effects/effect_templates.h"
#include "content/equipment/gun_effects.h"
#include "content/sounds/effect_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/sound_list.h"
#include "engine/base/enum_names.h"
#include "game/player/combat/effect_data.h"

namespace vorrel::data {
namespace {

Effect EffectRow(EffectType type)
{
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
    for (int type = 0; type < effectTypeCount; ++type)
        table.EffectList.push_back(EffectRow(EffectType(type)));
    table.SFXList = sounds::SoundList();
    table.EffectGunList = equipment::GunRows();
    table.BGM = sounds::LoadPieces();
    return table;
}

} // namespace

std::shared_ptr<const EffectDataScriptable> Effects()
{
    static const auto table = std::make_shared<EffectDataScriptable>(BuildEffects());
    return table;
}

} // namespace vorrel::data
