/*
 * Sets up the shared services of a scene, each added afresh on every call, so a scene should call
 * this once. The scene builders here do so before they add anything else.
 */
#include "content/scenes/scene_managers.h"

#include "content/data/data_assets.h"
#include "content/enemies/tv_channels.h"
#include "content/sounds/audio_services.h"
#include "engine/scene/scene.h"
#include "game/core/settings_manager.h"
#include "game/core/update_manager.h"
#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {

void AddSceneManagers(Scene& scene)
{
    scene.Add("UpdateManager").Add<UpdateManager>();

    // The registry's tables are all assigned before the audio, settings and button managers are
    // added.
    auto& registry = scene.Add("DataAssetRegistry").Add<DataAssetRegistry>();
    registry.vORRELSetting = data::DeveloperSwitches();
    registry.deerAttackData = data::Attacks();
    registry.enemyData = data::Enemies();
    registry.effectData = data::Effects();
    registry.constant = data::Constants();
    registry.tvManData = TVChannels();

    AddAudioServices(scene);
    scene.Add("SettingsManager").Add<SettingsManager>();
    scene.Add("SelectableButtonManager").Add<SelectableButtonManager>();
}

} // namespace vorrel
