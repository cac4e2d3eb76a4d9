/*
 * Chooses and performs the monkey's single actions. `DoOne` looks at the state of the game and
 * draws from one of two weighted tables, one for play and one for menus. An action notes what it
 * will do, sets the hands and runs frames through the monkey; when a run returns false, a fault
 * was found and the action stops. Actions may leave sticks and buttons held, because
 * `Monkey::Play` lets go of everything after each one. All chance comes from the monkey's one
 * random source, so adding or reordering draws changes what a seed plays.
 */
#include "monkey/monkey_actions.h"

#include "content/city/city_places.h"
#include "engine/base/enum_names.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/phrases.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/widget.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/selectable_button_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/era_manager.h"
#include "monkey/monkey.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

/// Where the monkey jumps to now and then, as a player would walk there: beside the rides, at the ladders, the
/// bread, the first weapon and the playground, the school and the works.
std::vector<Vec3> PlacesToVisit()
{
    namespace place = city::place;
    // Beside each ride, near enough for Mount to take it.
    const Vec3 beside{1.6f, 0.2f, 0.0f};
    std::vector<Vec3> places;
    for (const city::Place& ride :
         {place::specialBike, place::policeCar, place::fireEngine, place::parkAnimals, place::tram.Offset({0, 0, -14}),
          place::parkingBays[0], place::parkingBays[5], place::parkingBays[9]})
        places.push_back(ride.Offset(beside).position);
    for (const city::Place& other :
         {place::start, place::firstWeapon, place::climbingWall, place::bread, place::playground, place::schoolGate,
          place::powerPlant, place::helipad, place::arenaGate, place::robot.Offset({0, 0, 5})})
        places.push_back(other.position + Vec3(0.0f, 0.2f, 0.0f));
    return places;
}

/// Before the portal's opening, from where a walk north leads through it.
constexpr Vec3 beforePortal{-4.0f, 0.2f, -110.0f};

/// The words on a widget, if it has any.
std::string WordsOn(const SceneObject& object)
{
    // The object's own text goes before a child's, and the phrase key before the literal text.
    // `Quits` depends on that order, as it compares with a key.
    const Text* label = object.Get<Text>() ? object.Get<Text>() : object.GetInChildren<Text>();
    return label ? (label->phrase.empty() ? label->text : label->phrase) : "";
}

/// Ending the program is the one thing a stranger's click may not do here.
bool Quits(const SceneObject& object)
{
    return WordsOn(object) == "title.quit";
}

// False when there is no button manager or nothing is selected.
bool IsChosenQuit()
{
    const SelectableButtonManager* manager = SelectableButtonManager::Instance();
    const SelectableButton* chosen = manager ? manager->CurrentSelectedButton() : nullptr;
    return chosen && Quits(chosen->Object());
}

} // namespace

// An action that does not fit the moment returns without a note and without running a frame, and
// `Play` simply asks for another.
void MonkeyActions::DoOne()
{
    // The weights are relative and need not reach a round sum. These add up to 102.5, so a walk
    // comes about once in five draws and the last ending about once in 205.
    static constexpr Action playing[] = {
        {20, &MonkeyActions::Walk},   {5, &MonkeyActions::Look},           {8, &MonkeyActions::Jump},
        {10, &MonkeyActions::Attack}, {6, &MonkeyActions::Rampage},        {2, &MonkeyActions::Provoke},
        {10, &MonkeyActions::Swing},  {6, &MonkeyActions::BeHuman},        {8, &MonkeyActions::Ride},
        {3, &MonkeyActions::Roll},    {2, &MonkeyActions::Greet},          {3, &MonkeyActions::Pause},
        {1, &MonkeyActions::Photo},   {3, &MonkeyActions::ClickSomething}, {4, &MonkeyActions::Idle},
        {6, &MonkeyActions::Visit},   {1, &MonkeyActions::Travel},         {0.5f, &MonkeyActions::WatchTheEnd},
        {4, &MonkeyActions::Fight},
    };
    static constexpr Action interface[] = {
        {6, &MonkeyActions::Navigate},       {4, &MonkeyActions::Confirm}, {2, &MonkeyActions::Back},
        {6, &MonkeyActions::ClickSomething}, {2, &MonkeyActions::Wait},
    };
    const auto choose = [&](std::span<const Action> actions) {
        float total = 0.0f;
        for (const Action& action : actions)
            total += action.weight;
        // Each weight is taken off the draw until it falls below zero. A draw of 27 leaves 7 after
        // Walk, 2 after Look and -6 after Jump, so Jump is chosen.
        float draw = monkey.random.Range(0.0f, total);
        for (const Action& action : actions) {
            draw -= action.weight;
            if (draw < 0.0f)
                return action.run;
        }
        // Reached when the draw equals the total, or when rounding leaves it at zero or just
        // above.
        return actions.back().run;
    };
    if (!IsPlayableCity() && VorrelManager::Instance() && !VorrelManager::StateIsNormalOrHuman() &&
        monkey.random.Chance(0.6f)) {
        // Limp, riding, grabbing or dead: the player's buttons still do something there.
        (this->*choose(playing))();
        return;
    }
    // On a stage that is there for a fight, a stranger mostly fights.
    const EraType era = EraManager::CurrentEra();
    // The other half of the draws still goes through the table below, which can also choose a
    // fight.
    if (IsPlayableCity() && (era == EraType::BossDeer || era == EraType::Space) && monkey.random.Chance(0.5f))
        return Fight();
    // A stranger who pauses mostly goes back to the game.
    if (MenuManager::IsOpen() && monkey.random.Chance(0.4f))
        return Back();
    (this->*choose(IsPlayableCity() ? std::span<const Action>(playing) : std::span<const Action>(interface)))();
}

// A stick direction that leans forward, because 0.3 is added before the length is set to one. Four
// times in five the stick is pushed fully, otherwise between a fifth and the whole way.
Vec2 MonkeyActions::Direction()
{
    const Vec2 direction = Normalized(monkey.random.InsideUnitCircle() + Vec2(0.0f, 0.3f));
    return direction * (monkey.random.Chance(0.8f) ? 1.0f : monkey.random.Range(0.2f, 1.0f));
}

void MonkeyActions::Walk()
{
    const Vec2 stick = Direction();
    const float seconds = monkey.random.Range(0.5f, 3.0f);
    monkey.Note("walk", fmt::format("({:.1f}, {:.1f}) for {:.1f} s", stick.x, stick.y, seconds));
    monkey.hands.Walk(stick);
    if (monkey.random.Chance(0.4f))
        monkey.hands.Look({monkey.random.Range(-1.0f, 1.0f), 0.0f});
    // The time is split in two so that a jump falls in the middle of the walk, with the stick
    // still pushed.
    if (!monkey.RunSeconds(seconds * 0.5f))
        return;
    if (monkey.random.Chance(0.3f))
        monkey.Tap("Jump");
    monkey.RunSeconds(seconds * 0.5f);
}

void MonkeyActions::Look()
{
    const Vec2 rate{monkey.random.Range(-1.0f, 1.0f), monkey.random.Range(-0.6f, 0.6f)};
    monkey.Note("look", fmt::format("({:.1f}, {:.1f})", rate.x, rate.y));
    monkey.hands.Look(rate);
    monkey.RunSeconds(monkey.random.Range(0.2f, 1.5f));
}

void MonkeyActions::Jump()
{
    monkey.Note("jump");
    if (monkey.random.Chance(0.5f))
        monkey.hands.Walk(Direction());
    monkey.Tap("Jump");
    monkey.RunSeconds(monkey.random.Range(0.3f, 1.2f));
}

// One press and release of Attack, each for a random time within its range. If a fault comes while
// the button is down, it returns false and leaves the button held.
bool MonkeyActions::Blow(Seconds held, Seconds rest)
{
    monkey.hands.Hold("Attack");
    if (!monkey.RunSeconds(monkey.random.Range(held.shortest, held.longest)))
        return false;
    monkey.hands.LetGo("Attack");
    return monkey.RunSeconds(monkey.random.Range(rest.shortest, rest.longest));
}

void MonkeyActions::Attack()
{
    const int blows = monkey.random.Range(1, 6);
    monkey.Note("attack", fmt::format("{} times", blows));
    // The stick is set once and stays there, so all the blows of this attack are struck while
    // moving one way, or standing.
    if (monkey.random.Chance(0.5f))
        monkey.hands.Walk(Direction());
    for (int blow = 0; blow < blows; ++blow) {
        if (!Blow({0.05f, 0.6f}, {0.1f, 0.4f}))
            return;
    }
}

void MonkeyActions::Swing()
{
    const float seconds = monkey.random.Range(0.8f, 4.0f);
    monkey.Note("swing on the neck", fmt::format("for {:.1f} s", seconds));
    // Up towards the walls and towers first.
    monkey.hands.Look({monkey.random.Range(-0.5f, 0.5f), monkey.random.Range(0.2f, 0.8f)});
    if (!monkey.RunSeconds(monkey.random.Range(0.1f, 0.5f)))
        return;
    // Stops the camera before the neck shoots out, so that the swing keeps the view just found.
    monkey.hands.Look({});
    monkey.hands.Hold("Neck");
    monkey.hands.Walk(Direction());
    if (!monkey.RunSeconds(seconds))
        return;
    monkey.hands.LetGo("Neck");
    if (monkey.random.Chance(0.3f))
        monkey.Tap("Jump");
    // Runs on after the neck is released, so that the flight and the landing are watched as part
    // of this action.
    monkey.RunSeconds(monkey.random.Range(0.5f, 2.5f));
}

void MonkeyActions::BeHuman()
{
    const float seconds = monkey.random.Range(0.5f, 6.0f);
    monkey.Note("be human", fmt::format("for {:.1f} s", seconds));
    // Stays held through both halves and the tap between them; the release is left to `Play`.
    monkey.hands.Hold("Human");
    monkey.hands.Walk(Direction());
    if (!monkey.RunSeconds(seconds * 0.5f))
        return;
    static const std::string arrows[] = {"Up", "Down", "Left", "Right"};
    // An arrow comes in 30 of 100 cases, a jump or an attack in 28, and nothing in 42.
    if (monkey.random.Chance(0.3f))
        monkey.Tap(monkey.random.Pick(arrows));
    else if (monkey.random.Chance(0.4f))
        monkey.Tap(monkey.random.Chance(0.5f) ? "Jump" : "Attack");
    monkey.RunSeconds(seconds * 0.5f);
}

void MonkeyActions::Ride()
{
    monkey.Note("mount");
    monkey.Tap("Mount");
    // Pressing Mount with nothing near is allowed and ends here. The summary therefore counts
    // tries under "mount" and real rides under "ride".
    if (!monkey.RunSeconds(0.8f) || !VorrelManager::StateEquals(VSTATE::Ride))
        return;
    const float seconds = monkey.random.Range(1.0f, 8.0f);
    monkey.Note("ride", fmt::format("for {:.1f} s", seconds));
    monkey.hands.Walk(Direction());
    // Goes in whole seconds: a ride of 2.4 s makes three passes and lasts 3 s, plus the frames of
    // any taps.
    for (float ridden = 0.0f; ridden < seconds; ridden += 1.0f) {
        if (monkey.random.Chance(0.2f))
            monkey.Tap(monkey.random.Chance(0.5f) ? "Jump" : "Attack");
        if (monkey.random.Chance(0.3f))
            monkey.hands.Walk(Direction());
        if (!monkey.RunSeconds(1.0f))
            return;
    }
    // The stick is centred before getting off, so that the player does not go on walking once on
    // foot.
    monkey.hands.Walk({});
    monkey.Note("get off");
    monkey.Tap("Mount");
    monkey.RunSeconds(1.0f);
}

void MonkeyActions::Rampage()
{
    const int blows = monkey.random.Range(10, 40);
    monkey.Note("rampage", fmt::format("{} blows", blows));
    for (int blow = 0; blow < blows; ++blow) {
        // Turns on blows 0, 4, 8 and so on, which spreads the damage over several spots instead of
        // one.
        if (blow % 4 == 0)
            monkey.hands.Walk(Direction());
        if (!Blow({0.1f, 0.3f}, {0.1f, 0.3f}))
            return;
    }
}

void MonkeyActions::Provoke()
{
    // The police come only after long havoc, which the monkey's reloads keep cutting short: it calls them itself.
    constexpr EnemyType police[] = {EnemyType::Sheep, EnemyType::Car_Panda, EnemyType::Rabbit, EnemyType::SheepMuscle};
    // This also guarantees that the player's instance exists, which is used without a check below.
    if (!IsPlayableCity())
        return;
    const EnemyType kind = monkey.random.Pick(police);
    const int count = monkey.random.Range(4, 12);
    // A city that has just loaded is still being weighed against the earlier loads: the officers would count too.
    if (monkey.settleFrames > 0)
        return;
    const SceneObject& player = VorrelManager::Instance()->Object();
    try {
        // Placed 8 units in front of the player, measured along the ground.
        monkey.game.SpawnEnemies(kind, count, VorrelManager::VPosition() + Horizontal(player.Forward()) * 8.0f);
    } catch (const std::invalid_argument&) {
        // A request that the fixture refuses is dropped before the note, so the summary counts
        // only meetings that took place.
        return;
    }
    monkey.Note("meet the police", fmt::format("{} of {}", count, EnumName(kind)));
    const float seconds = monkey.random.Range(5.0f, 25.0f);
    // The monkey mostly stands still here and strikes back in about three seconds of ten, which
    // gives the police time to act.
    for (float waited = 0.0f; waited < seconds; waited += 1.0f) {
        if (monkey.random.Chance(0.3f))
            monkey.Tap("Attack");
        if (!monkey.RunSeconds(1.0f))
            return;
    }
}

void MonkeyActions::Roll()
{
    monkey.Note("roll");
    // The stick is pushed before the button, so the roll starts with a direction.
    monkey.hands.Walk(Direction());
    monkey.Tap("Fire3");
    monkey.RunSeconds(monkey.random.Range(0.3f, 1.0f));
}

void MonkeyActions::Greet()
{
    static const std::string arrows[] = {"Up", "Down", "Left", "Right"};
    const std::string& arrow = monkey.random.Pick(arrows);
    monkey.Note("arrow", arrow);
    monkey.Tap(arrow);
    monkey.RunSeconds(monkey.random.Range(0.3f, 2.0f));
}

// Leaves the menu open on purpose: the next `DoOne` finds it open and either goes back or plays
// with it.
void MonkeyActions::Pause()
{
    monkey.Note("pause");
    monkey.OpenMenu();
}

void MonkeyActions::Photo()
{
    monkey.Note("photo mode");
    // If the phrase does not show, the menu stays open and later actions deal with it. Photo mode
    // is not left here either.
    if (!monkey.OpenMenu() || !monkey.ClickPhrase("menu.photo"))
        return;
    monkey.hands.Look({monkey.random.Range(-1.0f, 1.0f), 0.0f});
    monkey.RunSeconds(monkey.random.Range(0.5f, 3.0f));
}

void MonkeyActions::Idle()
{
    const float seconds = monkey.random.Range(2.0f, 12.0f);
    monkey.Note("idle", fmt::format("for {:.1f} s", seconds));
    monkey.RunSeconds(seconds);
}

void MonkeyActions::Visit()
{
    // Only on its own feet: a jump is a walk cut short, which no limp, riding or dead player could take. Space has
    // none of the city's places, and a player on the deer boss's stage stays for the fight.
    if (!IsPlayableCity() || EraManager::CurrentEra() == EraType::Space ||
        EraManager::CurrentEra() == EraType::BossDeer)
        return;
    // Built on the first visit and kept, as the places do not change during a run.
    static const std::vector<Vec3> places = PlacesToVisit();
    const Vec3& place = monkey.random.Pick(places);
    monkey.Note("go to", fmt::format("({:.0f}, {:.0f})", place.x, place.z));
    monkey.game.Teleport(place);
    // A player who walks up to a car, a bike or the bread mostly means to take it.
    if (monkey.RunSeconds(0.3f) && monkey.random.Chance(0.6f))
        Ride();
}

// Only the present and the future city have a way onward here. From the future one, half of the
// trips go to the deer boss and the other half through the portal.
void MonkeyActions::Travel()
{
    const EraType era = EraManager::CurrentEra();
    if (!EraManager::Instance() || !IsPlayableCity() || (era != EraType::Normal && era != EraType::Future))
        return;
    if (era == EraType::Future && monkey.random.Chance(0.5f)) {
        monkey.Note("take the way to the deer boss");
        monkey.game.Teleport(city::place::arenaDog.Offset({0.0f, 0.2f, 0.0f}).position);
        if (monkey.RunSeconds(0.5f))
            monkey.Tap("Mount");
        monkey.RunSeconds(1.0f);
        return;
    }
    monkey.Note("walk into the time portal");
    monkey.game.Teleport(beforePortal);
    // Aims 10 units beyond the portal rather than at it, so that forward on the stick still leads
    // through when the player reaches it.
    monkey.game.Aim(city::place::timePortal.position + Vec3(0.0f, 1.0f, 10.0f));
    monkey.hands.Walk({0.0f, 1.0f});
    monkey.RunSeconds(3.0f);
}

void MonkeyActions::WatchTheEnd()
{
    // The last ending lies at the far end of the story, which no run gets through: this is a jump to it.
    if (!IsPlayableCity())
        return;
    monkey.Note("go to the last ending");
    SceneChanger::Load(SceneName::Hospital);
    // Runs only a second of what follows. Getting back to a city is left to later actions or to
    // the next way out.
    monkey.RunSeconds(1.0f);
}

void MonkeyActions::Fight()
{
    if (!IsPlayableCity())
        return;
    const EnemyController* nearest = nullptr;
    const Vec3 here = VorrelManager::VPosition();
    for (const EnemyController* enemy : FindAll<EnemyController>()) {
        // True for the first enemy, as there is nothing nearer yet. An enemy must also be alive,
        // hostile and active to be taken, so a nearer one that fails this does not hide a farther
        // one.
        const bool isCloser =
            !nearest || Distance(enemy->Object().Position(), here) < Distance(nearest->Object().Position(), here);
        if (enemy->HP > 0.0f && !enemy->IsHarmony && enemy->Object().IsActive() && isCloser)
            nearest = enemy;
    }
    // On the stages that are there for a fight, the monkey goes looking for it.
    const bool isStage = EraManager::CurrentEra() == EraType::BossDeer || EraManager::CurrentEra() == EraType::Space;
    // In the ordinary cities a foe beyond 40 units is left alone; on a stage the distance does not
    // matter.
    if (!nearest || (!isStage && Distance(nearest->Object().Position(), here) > 40.0f))
        return;
    // From here on only this reference is used, not `nearest`: the frames run below may destroy
    // the enemy, and the loop tests `foe` before each pass.
    const Ref<SceneObject> foe = nearest->Object();
    const float seconds = monkey.random.Range(2.0f, isStage ? 15.0f : 8.0f);
    monkey.Note("fight", fmt::format("{} for {:.1f} s", foe->name, seconds));
    for (float fought = 0.0f; fought < seconds && foe; fought += 0.25f) {
        // A limp player cannot fight, so the stick is released and Jump is tapped to get up. The
        // pass still counts towards the length of the fight, so the loop ends even if the player
        // stays down.
        if (VorrelManager::CurrentSTATEValue() == VSTATE::Ragdoll) {
            monkey.hands.Walk({});
            if (!monkey.Tap("Jump") || !monkey.RunSeconds(0.3f))
                return;
            continue;
        }
        // Aimed anew on each pass because both sides move. Beyond 2 units the player walks
        // forward, which is towards the aim; nearer, it stands and strikes.
        monkey.game.Aim(foe->Position() + axis::up);
        monkey.hands.Walk(Distance(foe->Position(), VorrelManager::VPosition()) > 2.0f ? Vec2(0.0f, 1.0f) : Vec2());
        // Kicks are mashed; in space a held button charges the beam.
        if (!(EraManager::CurrentEra() == EraType::Space ? Blow({0.8f, 1.4f}, {0.05f, 0.1f})
                                                         : Blow({0.1f, 0.2f}, {0.05f, 0.1f})))
            return;
    }
}

void MonkeyActions::Navigate()
{
    static const std::string arrows[] = {"Up", "Down", "Left", "Right"};
    const std::string& arrow = monkey.random.Pick(arrows);
    monkey.Note("menu", arrow);
    monkey.Tap(arrow);
}

void MonkeyActions::Confirm()
{
    // `Watch` reports a quit game as a fault, so confirming this button would end the run with a
    // false alarm. Moving the selection instead gets the monkey past it.
    if (IsChosenQuit())
        return Navigate();
    monkey.Note("confirm");
    monkey.Tap("Jump");
    monkey.RunSeconds(0.2f);
}

void MonkeyActions::Back()
{
    monkey.Note("back");
    // A phone has no Start button: its panels close with their own buttons.
    if (!monkey.Tap("Menu") && !monkey.ClickPhrase("menu.resume"))
        monkey.ClickPhrase("settings.close");
    monkey.RunSeconds(0.2f);
}

// Clicks the centre of a random widget, so a widget counts only if it has an area and its centre
// is not clipped. The quit button is left out for the same reason as in `Confirm`.
void MonkeyActions::ClickSomething()
{
    std::vector<const ShownObject*> widgets;
    // `widgets` points into this list, so it must stay alive and unchanged until the click is
    // done.
    const std::vector<ShownObject> shown = ShownObjects();
    for (const ShownObject& object : shown) {
        if (object.Running<Widget>() && !object.rect.IsCollapsed() && object.IsUnclipped(object.rect.Centre()) &&
            !Quits(*object.object))
            widgets.push_back(&object);
    }
    if (widgets.empty())
        return Wait();
    const ShownObject& chosen = *monkey.random.Pick(widgets);
    const std::string words = WordsOn(*chosen.object);
    // Noted before the click, which may destroy the widget and its name.
    monkey.Note("click", words.empty() ? chosen.object->name : words);
    monkey.Click(chosen.rect.Centre());
    monkey.RunSeconds(0.2f);
}

void MonkeyActions::Wait()
{
    const float seconds = monkey.random.Chance(0.05f) ? 65.0f : monkey.random.Range(0.3f, 2.0f);
    monkey.Note("wait", fmt::format("{:.1f} s", seconds));
    monkey.RunSeconds(seconds);
}

} // namespace vorrel
