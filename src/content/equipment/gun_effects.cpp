/*
 * Turns the names of gun looks into muzzle flashes and sounds, and reads the table that ties them
 * to gun types. GunRows walks the table's rows, hands each row's names to MuzzleFlash and
 * GunSound, and rejects an empty result unless the row says "None". Flashes are described by a
 * constant table of looks, sounds by a map of recipes that are rendered when first asked for. The
 * finished clips, the case mesh and the shell template are kept in function statics, so guns that
 * use the same look share them.
 */
#include "content/equipment/gun_effects.h"

#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "content/sounds/ingredients.h"
#include "engine/storage/data_node.h"
#include "game/player/combat/effect_data.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::equipment {
namespace {

using namespace palette;
using namespace sounds;
using effects::Colors;

struct FlashLook {
    std::string_view name;
    Colors colors;
    float size;
    int sparks;
};

// MuzzleFlash finds a look here by its exact name. Each look needs at least one colour, because
// BuildFlash takes the front one for the main burst; the whole list colours the sparks. A spark
// count of 0, as for the launcher, leaves out the "Sparks" child altogether.
const FlashLook flashLooks[] = {
    {"Pistol", {yellow, white}, 0.35f, 3},       {"Rifle", {yellow, orange, white}, 0.5f, 5},
    {"Heavy", {orange, yellow, white}, 0.8f, 8}, {"Launcher", {paving, steel, white}, 0.9f, 0},
    {"Energy", {cyan, white, magenta}, 0.6f, 6}, {"Rabbit", {pink, white}, 0.55f, 4},
    {"Water", {sea, white, glass}, 0.5f, 8},
};

// Sets isLocal and nothing more; the waiting comes from the waitsForPlay option in BuildFlash. The
// burst and the glow go through here, while the sparks and the smoke are added without it.
ParticleSettings Waiting(ParticleSettings settings)
{
    settings.isLocal = true;
    return settings;
}

/// A cone of light thrown forward and a puff, both held by the barrel.
void BuildFlash(SceneObject& root, const FlashLook& look)
{
    auto addSystem = [](SceneObject& object, ParticleSettings settings) {
        effects::AddSystem(object, std::move(settings), {.waitsForPlay = true});
    };
    ParticleSettings burst = effects::Flash(Sprite::Burst, look.colors.front(), look.size, 0.06f);
    // The burst moves forward in proportion to its size, so that it sits ahead of the muzzle: the
    // rifle's 0.5 gives 0.2.
    burst.offset = axis::forward * look.size * 0.4f;
    addSystem(root, Waiting(burst));

    SceneObject& glow = root.AddChild("Glow");
    addSystem(glow, Waiting(effects::Flash(Sprite::Twinkle, white, look.size * 0.6f, 0.05f)));
    if (look.sparks > 0) {
        ParticleSettings sparks = effects::Sparks(look.sparks, look.colors, look.size * 2.0f);
        sparks.direction = axis::forward;
        sparks.angle = {0.0f, 25.0f};
        addSystem(root.AddChild("Sparks"), sparks);
    }
    SceneObject& smoke = root.AddChild("Smoke");
    addSystem(smoke, effects::Smoke(2, {paving, steel}, look.size * 0.5f, 0.35f));
}

MeshPtr CaseMesh()
{
    // Modelled along Z at about unit length, from -0.5 to 0.6 with the narrowing end in front;
    // ShellCase brings it down with a particle size of 0.04.
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use({yellow, 0.2f}).Rod({0, 0, -0.5f}, {0, 0, 0.5f}, 0.25f, 0.25f, 6);
        model.Use(orange).Rod({0, 0, 0.5f}, {0, 0, 0.6f}, 0.25f, 0.18f, 6);
        return model.Finish();
    }();
    return mesh;
}

// Three layers start together and die away at different times. For a pistol's 0.3 seconds the
// blast lasts 0.3, the thump 0.18 and the smack 0.09, so the crack is heard first and the low body
// lingers.
Signal Bang(float seconds, float body, float crack)
{
    return Blast(seconds) * 0.6f + Smack(seconds * 0.3f, crack) + Thump(seconds * 0.6f, body) * 0.7f;
}

} // namespace

Template MuzzleFlash(std::string_view look)
{
    for (const FlashLook& flash : flashLooks) {
        // The builder runs later, so it holds a reference to the table entry, which lives as long
        // as the program. Capturing the view in look instead could leave it pointing at a string
        // that is gone.
        if (flash.name == look)
            return {"Muzzle " + std::string(look), [&flash](SceneObject& root) { BuildFlash(root, flash); }};
    }
    // "None" and a misspelt name both end here; GunRows tells them apart.
    return {};
}

Template ShellCase()
{
    static const Template shell("Shell", [](SceneObject& root) {
        auto& system = root.Add<ParticleSystem>();
        system.playsWhenEnabled = false;
        ParticleSettings& settings = system.settings;
        settings.mesh = CaseMesh();
        settings.size = 0.04f;
        // Right and up in equal parts, so the case leaves at 45 degrees above the side.
        settings.direction = axis::right + axis::up;
        settings.angle = {0.0f, 20.0f};
        settings.speed = {1.5f, 2.5f};
        settings.gravity = 1.0f;
        settings.spin = {200.0f, 600.0f};
        settings.lifetime = 0.8f;
        settings.facing = Facing::Velocity;
    });
    return shell;
}

AudioClipPtr GunSound(std::string_view look)
{
    using Maker = std::function<Signal()>;
    // Each recipe holds the number passed to MakeSound and the maker of the signal. That number is
    // a little above the seconds of the longest layer, such as 0.35 for the pistol's 0.3 bang;
    // keep the margin when a layer grows.
    static const std::map<std::string_view, std::pair<float, Maker>> recipes = {
        {"Pistol", {0.35f, [] { return Bang(0.3f, 420, 3600); }}},
        {"Rifle", {0.4f, [] { return Bang(0.35f, 300, 3000) + Clang(0.1f, 1900) * 0.2f; }}},
        {"Heavy", {0.8f, [] { return Bang(0.7f, 160, 2200).Driven(2) + Rubble(0.4f, 1800).After(0.05f) * 0.2f; }}},
        {"Launcher",
         {0.6f,
          [] {
              return Thump(0.3f, 140) + Whoosh(0.5f, {600, 2400, 900}) * 0.7f;
          }}},
        {"Energy",
         {0.45f,
          [] {
              return Buzz(0.4f, {1800, 300}).Struck(3) + Sine(0.3f, {2400, 600}).Struck(2) * 0.5f;
          }}},
        {"Rabbit",
         {0.3f,
          [] {
              return Knock(700) + Sine(0.25f, {500, 1500}).Struck(3) * 0.6f;
          }}},
        {"Water",
         {0.3f,
          [] {
              return Noise(0.28f).BandPass({2500, 900}, 1).Struck(2) * 0.8f;
          }}},
        {"Bell", {0.7f, [] { return Chime(0.6f, 1568) + Chime(0.5f, 2093).After(0.08f) * 0.5f; }}},
    };
    static std::map<std::string_view, AudioClipPtr> made;
    const auto recipe = recipes.find(look);
    // Leaving before the cache is touched keeps unknown names from adding empty entries to it.
    if (recipe == recipes.end())
        return nullptr;
    AudioClipPtr& clip = made[recipe->first]; // The caller's name may not outlive the call.
    if (!clip)
        clip = MakeSound("Gun " + std::string(look), recipe->second.first, Loudness::Normal, recipe->second.second);
    return clip;
}

std::vector<Effect_Gun> GunRows()
{
    std::vector<Effect_Gun> rows;
    for (const DataNode& row : DataNode::Load("tables/guns.json")["EffectGunList"].Items()) {
        const auto type = row["GunType"].AsEnum<GunType>();
        // The size of rows is the index this row is about to get, so the third row must have the
        // type whose value is 2. A gap, a duplicate or a swapped pair fails the check, and the
        // list can be indexed by type.
        if (int(type) != int(rows.size()))
            row["GunType"].Reject("the rows must come in the order of their types");
        const std::string flash = row["FireFX"].AsString();
        const std::string sound = row["FireSFX"].AsString();
        Effect_Gun gun{
            .GunType = type,
            .FireFXPrefab = MuzzleFlash(flash),
            .ShellFXPrefab = row["ShellFX"].AsBool() ? ShellCase() : Template(),
            .FireSFX = GunSound(sound),
            .FireInterval = row["FireInterval"].AsFloat(),
        };
        // An empty flash is right for "None" alone; with any other name it means that the look is
        // not in the table.
        if (!gun.FireFXPrefab && flash != "None")
            row["FireFX"].Reject("unknown muzzle flash \"" + flash + "\"");
        if (!gun.FireSFX && sound != "None")
            row["FireSFX"].Reject("unknown gun sound \"" + sound + "\"");
        rows.push_back(std::move(gun));
    }
    return rows;
}

} // namespace vorrel::equipment
