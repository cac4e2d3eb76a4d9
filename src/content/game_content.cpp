/*
 * Fills the catalog with what the game looks up by name or path: start-up hooks, scenes and
 * templates. RegisterGameContent adds the scenes itself and hands most of the templates to one
 * Register function for each kind of content. Build functions such as BuildManagerContainer are
 * passed on uncalled, so registering describes content without making the object. New content has
 * to be entered here, or in one of the functions called from here, before it can be found by its
 * key.
 */
#include "content/game_content.h"

#include "content/residents/fire_accidents.h"
#include "content/residents/pedestrians.h"
#include "content/residents/town_life.h"

#include "content/effects/effect_templates.h"
#include "content/enemies/enemy_templates.h"
#include "content/equipment/equipment_templates.h"
#include "content/framework_content.h"
#include "content/input_bindings.h"
#include "content/minigames/board_game_scene.h"
#include "content/minigames/cube_puzzle_scene.h"
#include "content/minigames/minigame_scenes.h"
#include "content/robot/robot_templates.h"
#include "content/scenes/boss_deer_scene.h"
#include "content/scenes/character_edit_scene.h"
#include "content/scenes/city_future_scene.h"
#include "content/scenes/city_scene.h"
#include "content/scenes/credits_scene.h"
#include "content/scenes/first_ending_scene.h"
#include "content/scenes/hospital_scene.h"
#include "content/scenes/load_scene.h"
#include "content/scenes/pv_scene.h"
#include "content/scenes/showcase_scene.h"
#include "content/scenes/space_scene.h"
#include "content/scenes/title_scene.h"
#include "content/scenes/walker_lab_scene.h"
#include "content/vehicles/mounts.h"
#include "content/vehicles/vehicle_templates.h"
#include "game/core/controller_manager.h"
#include "game/core/manager_container.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/glyphs/glyph_device_follower.h"
#include "game/ui/title/pv_time_checker.h"

namespace vorrel {
namespace {

// Puts all four components on the one object it is given. It runs when the template at
// SpawnManagerContainer::templatePath is built, not while the catalog is being filled.
void BuildManagerContainer(SceneObject& container)
{
    container.Add<ManagerContainer>();
    container.Add<TimeScaleManager>();
    container.Add<ControllerManager>();
    container.Add<GlyphDeviceFollower>();
}

} // namespace

void RegisterGameContent(Catalog& catalog)
{
    // Both hooks are passed as functions, without parentheses: the catalog receives something to
    // run later, and nothing is bound or spawned at this point.
    catalog.AddStartUpHook(BindButtons);
    catalog.AddStartUpHook(SpawnManagerContainer::Init);

    catalog.AddScene(SceneName::Title, TitleScene());
    catalog.AddScene(SceneName::LoadScene, LoadScene());
    catalog.AddScene(SceneName::City, CityScene());
    catalog.AddScene(SceneName::Credits, CreditsScene());
    catalog.AddScene(SceneName::Hospital, HospitalScene());
    // The key comes from PVTimeChecker instead of SceneName, so the checker and the catalog share
    // one constant.
    catalog.AddScene(PVTimeChecker::pvScene, PVScene());
    catalog.AddScene(SceneName::CharacterEdit, CharacterEditScene());
    catalog.AddScene(SceneName::CityFuture, CityFutureScene());
    catalog.AddScene(SceneName::CityFutureBossDeer, CityFutureBossDeerScene());
    catalog.AddScene(SceneName::CityFutureBossDeer2, CityFutureBossDeer2Scene());
    catalog.AddScene(SceneName::Space, SpaceScene());
    // The booth zones store these same two constants as the scene to load, so a changed name stays
    // matched on both sides.
    catalog.AddScene(minigames::boardGameScene, BoardGameScene());
    catalog.AddScene(minigames::cubePuzzleScene, CubePuzzleScene());
    catalog.AddScene(SceneName::WalkerLab, WalkerLabScene());
    catalog.AddScene(SceneName::Showcase, ShowcaseScene());

    catalog.AddTemplate(SpawnManagerContainer::templatePath, BuildManagerContainer);
    RegisterEffects(catalog);
    catalog.AddTemplate(SceneChanger::overlayPath, BuildLoadCanvas);
    RegisterEnemyTemplates(catalog);
    RegisterVehicleTemplates(catalog);
    RegisterEquipmentTemplates(catalog);
    // Adds a start-up hook and resources besides templates; its hook is therefore added after the
    // two at the top.
    RegisterFrameworkContent(catalog);
    RegisterRobotTemplates(catalog);
    RegisterMountTemplates(catalog);
    RegisterTownLifeTemplates(catalog);
    RegisterFireTemplates(catalog);
    RegisterPedestrianTemplates(catalog);
}

} // namespace vorrel
