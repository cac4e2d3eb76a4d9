#include "content/residents/town_life.h"

#include "content/city/city_places.h"
#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "content/models/town_life/emotion_icons.h"
#include "content/models/town_life/food_models.h"
#include "content/residents/resident_template.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/face_camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/constant_scriptable.h"
#include "game/player/equipment/grabbable.h"
#include "game/world/npc/animal_audio_manager.h"
#include "game/world/npc/animal_manager.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/hit_effect_manager.h"
#include "game/world/npc/npc_manager.h"
#include "game/world/npc/popular_rating_manager.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

constexpr float sparkSeconds = 0.6f; ///< Long enough for the stars to be seen from the player's camera.
constexpr float foodMass = 2.0f;     ///< Kilograms: light enough to carry, heavy enough not to skitter away.
constexpr float fattening = 0.06f;   ///< Each bite; ten leave an eater nearly twice its size, its head still in reach.
constexpr float iconViewShare = 0.12f; ///< Of the view's height, at most, for an icon over a head beside the camera.
constexpr const char* hitEffectPath = "Prefabs/NPC Hit Effect";
constexpr int emotionCount = int(EmotionType::Food) + 1;

std::string EmotionPath(EmotionType type)
{
    return fmt::format("Prefabs/Emotions/{}", EnumName(type));
}

void BuildHitSpark(SceneObject& root)
{
    using namespace palette;
    // A white star where it struck, with sparks and a few small stars thrown from it: seen from the player's camera.
    effects::AddSystem(root, effects::Sparks(14, {yellow, white, orange}, 1.6f), {.waitsForPlay = true});
    effects::AddSystem(root.AddChild("Flash"), effects::Flash(Sprite::Star, white, 0.7f, 0.25f),
                       {.waitsForPlay = true});
    effects::AddSystem(root.AddChild("Stars"), effects::Scatter(Sprite::Star, 4, {yellow, orange}, 1.2f, 0.22f),
                       {.waitsForPlay = true});
}

void BuildEmotion(SceneObject& root, EmotionType type)
{
    const MeshPtr icon = models::EmotionIcon(type);
    root.Add<MeshRenderer>().mesh = icon;
    auto& facing = root.Add<FaceCamera>();
    facing.maxViewShare = iconViewShare;
    facing.height = icon->bounds.Size().y;
}

/// Food lies loose, so that the human form can pick it up and carry it to a hungry animal.
void BuildFeed(SceneObject& root, NPCType kind)
{
    const MeshPtr mesh = models::FoodFor(kind);
    root.Add<MeshRenderer>().mesh = mesh;
    SceneObject& shape = root.AddChild("Shape", mesh->bounds.Centre());
    shape.Add<BoxCollider>().size = mesh->bounds.Size();
    shape.tag = ConstantScriptable::Tag_Grabbable; // The hand feels for the tag on what it touches.
    root.Add<Rigidbody>().SetMass(foodMass);
    root.Add<Grabbable>().Buffer = mesh->bounds.Centre();
    auto& feed = root.Add<Feed>();
    feed.type = kind;
    feed.fatSize = fattening;
}

/// Where they stand, as (x, z) on the park's and the farm's ground.
struct Placing {
    NPCType kind;
    Vec2 at;
    float heading = 0.0f;
};

constexpr Placing wanderers[] = {
    {NPCType::Rabbit, {-128, 72}},    {NPCType::Rabbit, {-134, 80}, 90},   {NPCType::Rabbit, {-138, 72}, 200},
    {NPCType::Rabbit, {-126, 80}},    {NPCType::Rabbit, {-118, 90}, 45},   {NPCType::Rabbit, {-140, 88}, 270},
    {NPCType::Panda, {-124, 86}},     {NPCType::Elephant, {-142, 64}, 60}, {NPCType::Hippo, {-112, 50}, 90},
    {NPCType::Penguin, {-99, 64}},    {NPCType::Penguin, {-100, 70}, 180}, {NPCType::Cow, {-136, 112}, 90},
    {NPCType::Cow, {-116, 104}, 200},
};

/// Each stands by its food.
constexpr Placing eaters[] = {
    {NPCType::Rabbit, {-120, 94}},    {NPCType::Rabbit, {-116, 96}, 180}, {NPCType::Penguin, {-98, 56}},
    {NPCType::Elephant, {-146, 80}},  {NPCType::Hippo, {-124, 52}, 270},  {NPCType::Panda, {-130, 92}},
    {NPCType::Human, {-80, 55}},      {NPCType::Cow, {-128, 106}},        {NPCType::Cow, {-122, 110}, 120},
    {NPCType::Cow, {-132, 116}, 250},
};

/// From the eater that it is put out for: out of reach, so that the eater walks up to it.
constexpr Vec2 foodOffset{5.0f, 5.0f};

/// A spare meal of every kind on the path before the park's booths, more than 20 m from every eater, for a player to
/// carry to one; the first of them lies at `feedStore`, the rest in a row eastwards.
constexpr Vec2 feedStore{-83.0f, 88.0f};
constexpr float feedStoreSpacing = 2.0f; ///< Apart enough that the hand takes the one that the deer stands by.

/// They come in at the school's gate and walk to their desks.
/// The first two wrestle after school and the rest play three a side.
constexpr NPCType pupils[] = {NPCType::Rabbit, NPCType::Penguin, NPCType::Panda, NPCType::Human,
                              NPCType::Human,  NPCType::Cow,     NPCType::Human, NPCType::Penguin};
constexpr Vec2 arrivals{-66.0f, -84.0f}; ///< Just outside the school's gate.

SceneObject& Put(const std::string& path, SceneObject& parent, const Vec2& at, float heading)
{
    const city::Place place = city::OnBlock(at.x, at.y, heading);
    return Instantiate(Resources().FindTemplate(path), {place.position, place.Rotation(), &parent});
}

void AddManagers(SceneObject& root)
{
    root.Add<NPCManager>();
    auto& emotions = root.Add<EmotionManager>();
    for (int type = 0; type < emotionCount; ++type)
        emotions.config.EmotionDict[EmotionType(type)] = Resources().FindTemplate(EmotionPath(EmotionType(type)));
    auto& sparks = root.AddChild("Hit Effects").Add<HitEffectManager>();
    sparks.particleTemplate = Resources().FindTemplate(hitEffectPath);
    sparks.particleLength = sparkSeconds;
    root.Add<PopularRatingManager>();
    root.AddChild("Animal Sounds").Add<Pastora::AudioManager>();
}

/// The pupils' seats are the school's desks, in the order of the desks.
void AddPupils(SceneObject& root)
{
    SceneObject& schedule = root.AddChild("Animal Manager");
    auto& config = schedule.Add<CharacterConfig>();
    for (std::size_t i = 0; i < std::size(pupils); ++i) {
        const city::Place& desk = city::place::schoolDesks[i % city::place::schoolDesks.size()];
        SceneObject& chair = schedule.AddChild("Chair", desk.position, desk.Rotation());
        const city::Place home =
            city::OnBlock(arrivals.x + 1.5f * float(i % 4), arrivals.y + 1.5f * float(i / 4), city::south);
        SceneObject& door = schedule.AddChild("Home", home.position, home.Rotation());
        config.characters.push_back({Resources().FindTemplate(ResidentPath(pupils[i], "Pupil")), chair, door});
    }
    schedule.Add<Pastora::AnimalManager>().config = config;
}

} // namespace

std::string ResidentPath(NPCType kind, std::string_view role)
{
    return role.empty() ? fmt::format("Prefabs/Residents/{}", EnumName(kind))
                        : fmt::format("Prefabs/Residents/{} {}", role, EnumName(kind));
}

std::string FeedPath(NPCType kind)
{
    return fmt::format("Prefabs/Feeds/{}", EnumName(kind));
}

void RegisterTownLifeTemplates(Catalog& catalog)
{
    for (int index = 0; index < npcTypeCount; ++index) {
        const auto kind = NPCType(index);
        catalog.AddTemplate(ResidentPath(kind), [kind](SceneObject& root) { BuildResident(root, kind); });
        catalog.AddTemplate(ResidentPath(kind, "Hungry"),
                            [kind](SceneObject& root) { BuildResident(root, kind, {.isHungry = true}); });
        catalog.AddTemplate(ResidentPath(kind, "Pupil"), [kind](SceneObject& root) {
            BuildResident(root, kind, {.state = CharacterState::GoMyDesk, .colourway = int(root.Id())});
        });
        catalog.AddTemplate(FeedPath(kind), [kind](SceneObject& root) { BuildFeed(root, kind); });
    }
    for (int type = 0; type < emotionCount; ++type) {
        const auto emotion = EmotionType(type);
        catalog.AddTemplate(EmotionPath(emotion), [emotion](SceneObject& root) { BuildEmotion(root, emotion); });
    }
    catalog.AddTemplate(hitEffectPath, BuildHitSpark);
}

void AddTownLife(Scene& scene)
{
    SceneObject& root = scene.Add("Town Life");
    AddManagers(root);
    SceneObject& animals = scene.Add("Park Animals");
    for (const auto& [kind, at, heading] : wanderers)
        Put(ResidentPath(kind), animals, at, heading);
    for (const auto& [kind, at, heading] : eaters) {
        Put(ResidentPath(kind, "Hungry"), animals, at, heading);
        Put(FeedPath(kind), animals, at + foodOffset, heading);
    }
    for (int index = 0; index < npcTypeCount; ++index)
        Put(FeedPath(NPCType(index)), animals, feedStore + Vec2(feedStoreSpacing * float(index), 0.0f), city::south);
    AddPupils(root);
}

} // namespace vorrel
