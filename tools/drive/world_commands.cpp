/*
 * Changes the running game on command: it spawns things, moves the player and the camera, sets the
 * clock, the thrill and the drawing scale, and opens panels and scenes. Handlers parse and check
 * before they act, so a refused argument throws while the world is still untouched. Spawned things
 * are placed through Ahead(), at a distance that each handler sets. Handlers that create a single
 * object answer with its id, the same one that the find command lists; the others give an empty
 * answer.
 */
#include "drive/command.h"

#include "content/equipment/equipment_templates.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/catalog.h"
#include "game/core/scene_changer.h"
#include "game/framework/quenby_rec.h"
#include "game/player/vorrel_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/thrill_manager.h"
#include "game/world/time_manager.h"

namespace vorrel {
namespace {

/// On the ground, that far in front of the player as the camera sees it.
Vec3 Ahead(float metres)
{
    // The direction is normalized after flattening, so a camera that looks steeply down still
    // gives the full distance. Without a main camera a fixed axis takes its place.
    const Camera* camera = Camera::Main();
    const Vec3 forward = camera ? Normalized(Horizontal(camera->Object().Forward())) : axis::forward;
    return Horizontal(VorrelManager::VPosition()) + forward * metres;
}

Answer SpawnTemplate(GameFixture&, Arguments& arguments)
{
    constexpr float distance = 4.0f;
    const std::string path = arguments.Rest();
    const Template source = Resources().FindTemplate(path);
    // An unknown path gives an empty template, which must be refused before Instantiate gets it.
    if (!source)
        throw std::invalid_argument("there is no template \"" + path + "\"");
    return {{"id", Instantiate(source, {.position = Ahead(distance)}).Id()}};
}

Answer SpawnVehicle(GameFixture&, Arguments& arguments)
{
    constexpr float distance = 2.4f; // Within its ride trigger, beside it.
    const auto kind = arguments.Enumerator<CityVehicleType>();
    const Template source = Resources().FindTemplate(ParkedTemplatePath(kind));
    if (!source)
        throw std::invalid_argument("there is no parked vehicle of that kind");
    const Camera* camera = Camera::Main();
    // A quarter turn is added to this below, so the vehicle stands side on to the view: a camera
    // heading of 30 degrees gives a yaw of 120.
    const float heading = camera ? Heading(camera->Object().Forward()) : 0.0f;
    return {{"id", Instantiate(source, {.position = Ahead(distance), .rotation = Yaw(heading + 90.0f)}).Id()}};
}

Answer AddThrill(GameFixture&, Arguments& arguments)
{
    if (!ThrillManager::Instance())
        throw std::invalid_argument("this scene has no thrill meter");
    ThrillManager::Instance()->AddThrill(arguments.Number());
    return {};
}

/// Sets the city's clock, and with it the sky: `hour H [M]`.
Answer SetHour(GameFixture&, Arguments& arguments)
{
    if (!TimeManager::Instance())
        throw std::invalid_argument("this scene has no clock");
    const int hour = arguments.Count();
    // The minute may be left out: "hour 7" sets 7:00 and "hour 7 30" sets 7:30.
    const int minute = arguments.AtEnd() ? 0 : arguments.Count();
    // Midnight is hour 0; 24 is refused.
    if (hour > 23 || minute > 59)
        throw std::invalid_argument("an hour is 0 to 23 and a minute 0 to 59");
    TimeManager::ChangeTime(hour, minute);
    return {};
}

Answer SpawnEnemy(GameFixture& game, Arguments& arguments)
{
    constexpr float distance = 8.0f;
    const auto kind = arguments.Enumerator<EnemyType>();
    // Without a count there is one enemy. The distance is that of the nearest, since the fixture
    // spreads them out from that point on, away from the player.
    game.SpawnEnemies(kind, arguments.AtEnd() ? 1 : arguments.Count(), Ahead(distance));
    return {};
}

Answer SpawnItem(GameFixture&, Arguments& arguments)
{
    constexpr float distance = 1.5f;
    const auto kind = arguments.Enumerator<VEquipType>();
    // Other is a value of the enumeration but no pickup, so it is turned away before a template is
    // asked for.
    if (kind == VEquipType::Other)
        throw std::invalid_argument("Other is no item");
    return {{"id", Instantiate(PickUpTemplate(kind), {.position = Ahead(distance)}).Id()}};
}

/// What a treasure chest asks when the player opens it.
Answer ShowChestQuestion(GameFixture&, Arguments&)
{
    AdManager* ads = AdManager::Instance();
    if (!ads)
        throw std::invalid_argument("this scene has no rewarded videos");
    ads->ShowPopupCheck();
    return {};
}

/// The publisher's promotion panel, when a server is configured.
Answer ShowPromotion(GameFixture&, Arguments&)
{
    QuenbyRec::ShowQuenbyAd();
    return {};
}

Answer LoadScene(GameFixture&, Arguments& arguments)
{
    SceneChanger::Load(arguments.Rest());
    return {};
}

Answer Teleport(GameFixture& game, Arguments& arguments)
{
    game.Teleport(arguments.Point());
    return {};
}

Answer Aim(GameFixture& game, Arguments& arguments)
{
    game.Aim(arguments.Point());
    return {};
}

Answer PlaceCamera(GameFixture& game, Arguments& arguments)
{
    if (arguments.Accept("off")) {
        game.LookThroughGameCamera();
    } else {
        // Read into a variable first, because both points come from the same arguments and C++
        // does not fix the order in which a call's arguments are evaluated. Two reads inside the
        // call could swap position and target.
        const Vec3 position = arguments.Point();
        game.LookFrom(position, arguments.Point());
        if (const UIManager* hud = UIManager::Instance()) // Or an early screenshot would show only the fade.
            Tween::KillAllOf(*hud->FadeIn->Object().Get<Image>(), true);
    }
    return {};
}

/// The part of the window's size that the scene is drawn at, as the automatic resolution would choose it.
Answer SetScale(GameFixture&, Arguments& arguments)
{
    const float scale = arguments.Number();
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale > 0.0f && scale <= 1.0f))
        throw std::invalid_argument("a scale lies above 0 and at most 1");
    // The flag goes on with the value, since the stats command counts fittedScale only while it is
    // set.
    Screen().isResolutionFitted = true;
    Screen().fittedScale = scale;
    return {};
}

Answer ShowDebugLines(GameFixture&, Arguments& arguments)
{
    // Without an argument the lines go on; only the word off hides them.
    World::Get<DebugLines>().isOn = !arguments.Accept("off");
    return {};
}

} // namespace

std::vector<Command> WorldCommands()
{
    // A handler receives what follows its name, so "spawn item" is followed directly by the kind.
    return {
        {"spawn enemy", SpawnEnemy},
        {"spawn template", SpawnTemplate},
        {"spawn vehicle", SpawnVehicle},
        {"spawn item", SpawnItem},
        {"teleport", Teleport},
        {"aim", Aim},
        {"load", LoadScene},
        {"camera", PlaceCamera},
        {"thrill", AddThrill},
        {"hour", SetHour},
        {"popup chest", ShowChestQuestion},
        {"popup promotion", ShowPromotion},
        {"lines", ShowDebugLines},
        {"scale", SetScale},
    };
}

} // namespace vorrel
