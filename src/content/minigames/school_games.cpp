/*
 * Sets up the games by the school: a ball game against four animals, a ball with a countdown, and
 * three people circling a chair. Each game has a trigger sphere that reacts when the player comes
 * near. The ball game and the bomb ball are built inactive and handed to one starter as the
 * objects to start. The chair game's players are active from the beginning, and its starter only
 * sets off a delayed signal to them. AddSchoolGames ties this together and makes the canvas for
 * the countdown first, since the ball needs it.
 */
#include "content/minigames/school_games.h"

#include "content/city/city_places.h"
#include "content/creatures/bestiary.h"
#include "content/effects/layers.h"
#include "content/effects/looks.h"
#include "content/models/palette.h"
#include "content/screens/style.h"
#include "content/sounds/puzzle_sounds.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/minigames/school/bomb_ball.h"
#include "game/minigames/school/chair_game_player.h"
#include "game/minigames/school/soccer_manager.h"
#include "game/minigames/school/starts_when_player_enters.h"
#include "game/world/npc/npc_root.h"
#include "kits/health_bar/screen_follower.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace palette;

constexpr float watchRadius = 16.0f; ///< Metres from a game at which the player is close enough to see it start.
constexpr float bombRadius = 0.4f;

/// A portal opening in the grass, bright enough to catch the eye from the far end of the pitch: a glowing pool, rings
/// running out of it, streaks of light shooting up and sparkles rising round whoever comes through.
void BuildWarp(SceneObject& effect)
{
    // Takes the ripple's settings and changes them into a soft pool: a glow in place of the
    // ripple's own sprite, nearly constant in size and fading out completely, so that no glow
    // vanishes abruptly.
    ParticleSettings pool = effects::GroundRipple(magenta, 3.6f, 0.5f);
    pool.sprite = Sprite::Glow;
    pool.sizeOverLife = {0.9f, 1.0f};
    pool.colorOverLife = {Color::White(), Color::White().WithAlpha(0.0f)};
    pool.rate = 6.0f;
    effects::AddSystem(effect, pool, {.loops = true});
    for (const Color& color : {magenta, cyan}) {
        ParticleSettings ring = effects::GroundRipple(color, 4.5f, 0.9f);
        ring.rate = 2.5f;
        // At 2.5 rings a second one starts every 0.4 seconds. The cyan ones wait half of that,
        // 0.2, so the two colours leave in turn.
        ring.delay = color == cyan ? 0.2f : 0.0f;
        effects::AddSystem(effect.AddChild("Ring"), ring, {.loops = true});
    }
    // Slow, wide glows, drawn out along their flight, which is at most 4 degrees off the vertical:
    // they read as columns of light.
    effects::AddSystem(effect.AddChild("Pillars"),
                       {.rate = 24.0f,
                        .angle = {0.0f, 4.0f},
                        .area = {2.2f, 0.0f, 2.2f},
                        .lifetime = {0.6f, 1.0f},
                        .speed = {2.0f, 3.0f},
                        .size = {0.35f, 0.55f},
                        .sizeOverLife = {0.6f, 1.0f, 0.0f},
                        .colors = {magenta, cyan},
                        .sprite = Sprite::Glow,
                        .facing = Facing::Velocity,
                        .stretch = 0.6f,
                        .blending = Blending::Additive},
                       {.loops = true});
    // Faster and thinner than the pillars, and shorter-lived: at 5 to 9 metres a second for 0.4 to
    // 0.7 seconds a spark covers between 2 and 6.3 metres.
    effects::AddSystem(effect.AddChild("Streaks"),
                       {.rate = 45.0f,
                        .angle = {0.0f, 10.0f},
                        .area = {2.6f, 0.0f, 2.6f},
                        .lifetime = {0.4f, 0.7f},
                        .speed = {5.0f, 9.0f},
                        .size = {0.12f, 0.22f},
                        .sizeOverLife = {1.0f, 1.0f, 0.0f},
                        .colors = {cyan, magenta, white},
                        .sprite = Sprite::Spark,
                        .facing = Facing::Velocity,
                        .stretch = 0.12f,
                        .blending = Blending::Additive},
                       {.loops = true});
    // The upward movement comes from the drift. The inner radius of 0.3 keeps the middle free, so
    // the sparkles rise in a ring round the one who arrives.
    effects::AddSystem(effect.AddChild("Sparkles"),
                       {.rate = 40.0f,
                        .angle = 90.0f,
                        .radius = {0.3f, 1.6f},
                        .lifetime = {0.7f, 1.1f},
                        .drift = axis::up * 3.0f,
                        .spin = {90.0f, 240.0f},
                        .size = {0.25f, 0.45f},
                        .sizeOverLife = {0.4f, 1.0f, 0.0f},
                        .colors = {cyan, magenta, white},
                        .sprite = Sprite::Twinkle},
                       {.loops = true});
}

/// Zebras and horses out of uniform: the other school's team. They wonder, over their heads, what they are doing here.
void BuildOpponent(SceneObject& root, int index)
{
    // Even indices are zebras and odd ones horses, so the four opponents are two of each.
    const Creature creature = index % 2 ? AddRidingHorse(root) : AddRidingZebra(root);
    root.Add<NPCRoot>().head = creature.head;
}

// Makes a sphere that notices the player without blocking the way. The objects to start are passed
// by value and moved into the component; the list may be empty, in which case a caller can use the
// returned zone to add its own action.
SceneObject& AddStarter(Scene& scene, const char* name, const Vec3& at, std::vector<Ref<SceneObject>> starts)
{
    SceneObject& zone = scene.Add(name, at);
    zone.SetLayer(Layer::Zone);
    auto& volume = zone.Add<SphereCollider>();
    volume.radius = watchRadius;
    // Without this the sphere would be a solid obstacle 16 m in radius.
    volume.SetTrigger(true);
    zone.Add<StartsWhenPlayerEnters>().starts = std::move(starts);
    return zone;
}

// Prepares marks and opponents but spawns none: the manager gets templates, positions, the arrival
// effect and its sound. Position i belongs to opponent i, so the two lists must grow together.
SceneObject& AddBallGame(Scene& scene)
{
    const city::Place& pitch = city::place::ballPitch;
    SceneObject& game = scene.Add("Ball Game", pitch.position);
    auto& soccer = game.Add<SoccerManager>();
    soccer.effectTemplate = Template("Warp", BuildWarp);
    soccer.warpSound = sounds::Warp();
    // Offsets from the middle of the pitch, along the pitch's own axes. Three lie at 9 and 14 m,
    // the last at 4 m, nearest to the centre spot.
    const Vec3 marks[] = {{-6, 0, 9}, {6, 0, 9}, {0, 0, 14}, {0, 0, 4}};
    for (int i = 0; i < 4; ++i) {
        // On the far half, facing the centre spot.
        const city::Place mark = pitch.Offset(marks[i], 180.0f);
        soccer.enemyPosition.push_back(game.AddChild("Mark " + std::to_string(i + 1)));
        // The mark is already in the scene's coordinates, so the pose is set afterwards and not
        // given to AddChild as a local position.
        soccer.enemyPosition.back()->SetPose(mark.position, mark.Rotation());
        // The template is built later, so i is captured by value. The fourth opponent, the one
        // nearest to the centre, arrives with an effect half as large again.
        soccer.enemyPlayers.push_back(
            {.playerTemplate = Template("Opponent", [i](SceneObject& root) { BuildOpponent(root, i); }),
             .scale = 0.8f,
             .effectScale = i == 3 ? 1.5f : 1.0f});
    }
    // Stays off until the starter switches it on, so nobody arrives while the player is still far
    // away.
    game.SetActive(false);
    return game;
}

// The heights are multiples of the radius 0.4, so the cap runs from 0.34 to 0.46, the fuse ends at
// 0.58 and the spark sits on its tip at 0.6. The eyes are given for one side at +Z and repeated on
// the other by Mirrored.
MeshPtr BombMesh()
{
    ModelBuilder b;
    b.Use(ink).Ellipsoid({}, Vec3(bombRadius), 10);
    b.Use(steel).Rod({0, bombRadius * 0.85f, 0}, {0, bombRadius * 1.15f, 0}, 0.1f, 0.1f, 8);
    b.Use(wood).Rod({0, bombRadius * 1.15f, 0}, {0.08f, bombRadius * 1.45f, 0.04f}, 0.025f, 0.02f, 4);
    b.Use(Paint(yellow, 1.0f)).Ellipsoid({0.08f, bombRadius * 1.5f, 0.04f}, Vec3(0.05f), 5);
    b.Mirrored([&](int) {
        b.Use(white).Ellipsoid({0.14f, 0.1f, 0.33f}, {0.07f, 0.09f, 0.05f}, 6);
        b.Use(ink.Shaded(0.4f)).Ellipsoid({0.15f, 0.1f, 0.37f}, Vec3(0.035f), 5);
    });
    return b.Finish();
}

/// The ball and, floating over it, its countdown.
SceneObject& AddBombBall(Scene& scene, SceneObject& canvas)
{
    // The height offset equals the radius, so the ball touches the pitch's level with its lowest
    // point and neither sinks in nor drops.
    const city::Place spot = city::place::ballPitch.Offset({-9.0f, bombRadius, -12.0f});
    SceneObject& ball = scene.Add("Bomb Ball", spot.position);
    ball.Add<MeshRenderer>().mesh = BombMesh();
    ball.Add<SphereCollider>().radius = bombRadius;
    ball.Add<Rigidbody>().SetMass(3.0f);
    auto& bomb = ball.Add<BombBall>();
    bomb.upForce = 120.0f;
    bomb.explosion = Template("Bomb Ball Explosion", effects::LargeExplosion);

    Text& countdown =
        ui::Outlined(ui::AddText(canvas, "Bomb Countdown", ui::CentredAt({}, {}, {200, 60}), ui::type::large));
    countdown.color = yellow;
    countdown.Object().Add<CanvasGroup>();
    // The text lives on the shared canvas and not under the ball, so it has to follow the ball's
    // place on the screen. With the offset of 1.1 below, it floats 0.7 m above the ball's top.
    countdown.Object().Add<ScreenFollower>().Follow(ball);
    countdown.Object().Get<ScreenFollower>()->worldOffset = axis::up * 1.1f;
    bomb.timerText = countdown;
    ball.SetActive(false);
    return ball;
}

// Places the chair and three players round it. The players need the chair as their target, so it
// comes first.
void AddChairGame(Scene& scene)
{
    const city::Place& centre = city::place::chairGame;
    SceneObject& chair = scene.Add("Chair Game Chair", centre.position);
    ModelBuilder b;
    b.Use(red).Box({0, 0.45f, 0}, {0.5f, 0.06f, 0.5f}).Box({0, 0.75f, -0.22f}, {0.5f, 0.55f, 0.06f});
    for (float x : {-0.2f, 0.2f})
        for (float z : {-0.2f, 0.2f})
            b.Use(steel).Rod({x, 0, z}, {x, 0.45f, z}, 0.025f, 0.025f, 4);
    chair.Add<MeshRenderer>().mesh = b.Finish();

    std::vector<Ref<SceneObject>> players;
    for (int i = 0; i < 3; ++i) {
        // Spreads the players evenly: 0, 120 and 240 degrees, each 2.6 m from the chair. The extra
        // quarter turn in the rotation makes them face along the circle instead of away from the
        // chair.
        const Quat around = Yaw(120.0f * float(i));
        SceneObject& player =
            scene.Add("Chair Game Player", centre.position + around * Vec3(0, 0, 2.6f), around * Yaw(90));
        // The middle one of the three is a woman, the others are men; i also picks the variant.
        const Creature body = i == 1 ? AddTownswoman(player, i) : AddTownsman(player, i);
        auto& circling = player.Add<ChairGamePlayer>();
        circling.chair = chair;
        circling.speed = 1.2f;
        circling.animator = *body.animator;
        players.push_back(player);
    }
    // The music stops after a while: everyone runs for the chair.
    auto& starter = AddStarter(scene, "Chair Game Starter", centre.position, {});
    // The handler takes its own copy of the list, because the local vector is gone by the time the
    // player comes near.
    starter.Get<StartsWhenPlayerEnters>()->onStart.Add([players] {
        for (const Ref<SceneObject>& player : players)
            if (player)
                player->Get<ChairGamePlayer>()->After(Seconds{8.0f}, [player] {
                    // Tested a second time, since the player may have been removed in the 8
                    // seconds since the timer was set.
                    if (player)
                        player->Get<ChairGamePlayer>()->start = true;
                });
    });
}

} // namespace

void AddSchoolGames(Scene& scene)
{
    SceneObject& canvas = ui::MakeCanvas(scene.Add("School Game Marks"), ui::Depth::WorldMarks);
    SceneObject& ballGame = AddBallGame(scene);
    SceneObject& bomb = AddBombBall(scene, canvas);
    // One sphere starts both games. The ball lies at (-9, -12) from the middle, which is 15 m away
    // and so just inside the 16 m radius.
    AddStarter(scene, "Ball Game Starter", city::place::ballPitch.position, {ballGame, bomb});
    AddChairGame(scene);
}

} // namespace vorrel
