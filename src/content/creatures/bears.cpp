/*
 * Builds four bear-like creatures out of one skeleton, one set of clips and four looks. Each
 * public Add function passes its look to AddBear, which sculpts the skin the first time that look
 * is asked for and afterwards hands AddCreature the stored blueprint. Skin, clips and blueprint
 * all read the same anatomy, so a change there alters all four.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"

// The round-eared bipeds: the big koala of the police and the bear of space.
namespace vorrel {
namespace {

// The looks below fill this by position, so the order of the fields matters. The belly colour also
// goes on the inner ears, and wearsCap also brings the badge and the stern eyes.
struct BearLook {
    Color fur, belly, muzzle, nose;
    Color shirt;
    float earRadius; ///< As a part of the head's radius.
    bool wearsCap;
};

const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 1.7f, -0.1f},
                      .chest = {0, 2.3f, 0},
                      .neck = {0, 3.2f, 0.15f},
                      .head = {0, 3.25f, 0.25f},
                      .face = {0, 3.6f, 0.4f},
                      .arm = {{0.85f, 2.95f, 0.15f}, {1.2f, 2.1f, 0.05f}, {1.25f, 1.25f, 0.4f}, 0.28f},
                      .leg = {{0.42f, 1.55f, -0.1f}, {0.52f, 0.9f, 0.15f}, {0.52f, 0.25f, -0.05f}, 0.3f},
                      .tail = Vec3(0, 1.4f, -0.65f),
                      .bodyRadius = 0.75f,
                      .headRadius = 0.62f,
                      .mass = 450.0f};

void AddHead(Sculptor& model, const BearLook& look)
{
    // Offsets count from the head bone: the skull's centre lies at 3.25 + 0.38 = 3.63, near the
    // anatomy's face at 3.6.
    model.Use(look.fur).Ellipsoid({0, 0.38f, 0.05f}, {0.66f, 0.6f, 0.6f}, 8);
    model.Use(look.muzzle).Ellipsoid({0, 0.22f, 0.5f}, {0.32f, 0.24f, 0.22f}, 7);
    model.Use(look.nose).Ellipsoid({0, 0.32f, 0.68f}, {0.17f, 0.13f, 0.1f}, 6);
    model.Mirrored([&](int) {
        model.At({0.58f, 0.78f, 0.0f}, Yaw(25), [&] {
            // A koala's 0.62 gives 0.62 * 0.62 = 0.38; the space bear's 0.3 gives about half that,
            // 0.19.
            const float radius = look.earRadius * anatomy.headRadius;
            model.Use(look.fur).Ellipsoid({}, {radius, radius, radius * 0.45f}, 7);
            model.Use(look.belly).Ellipsoid({0, 0, 0.07f}, {radius * 0.65f, radius * 0.65f, radius * 0.2f}, 6);
        });
    });
    model.Eyes({0.22f, 0.5f, 0.5f}, {.radius = 0.1f, .outwards = 18.0f, .isStern = look.wearsCap});
    if (look.wearsCap)
        AddPoliceCap(model, {0, 0.92f, 0.05f}, 0.42f);
}

MeshPtr BearSkin(const BearLook& look)
{
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = look.shirt,
                  .forearms = look.fur,
                  .hands = look.fur.Shaded(0.8f),
                  .trousers = look.fur,
                  .shins = look.fur,
                  .feet = look.fur.Shaded(0.8f),
                  .hips = {0.8f, 0.62f},
                  .waist = {0.82f, 0.66f},
                  .shoulders = {0.95f, 0.66f},
                  .handRadius = 0.3f,
                  .footSize = {0.42f, 0.3f, 0.7f}});
    model.AtBone(bone::chest, [&] { model.Use(look.belly).Ellipsoid({0, 0.15f, 0.55f}, {0.55f, 0.6f, 0.25f}, 7); });
    model.AtBone(bone::head, [&] { AddHead(model, look); });
    if (look.wearsCap)
        model.AtBone(bone::chest, [&] { AddPoliceBadge(model, {0.35f, 0.55f, 0.7f}, Euler(10, 0, 0), 0.16f); });
    return model.Skin();
}

ControllerPtr BearController()
{
    EnemyClips clips = BipedClips(anatomy);
    // Replaces the common biped attack; the other clips stay, apart from the moves set below.
    clips.attack = SmashClip(anatomy);
    // Raises its paws to its chest and fires: the space koala's animation switches its beam on and off.
    clips.moves = {{"Laser", WithCues(GreetClip(anatomy), {{"LaserStart", 0.25f}, {"LaserFinish", 0.9f}})}};
    return EnemyAnimation(clips);
}

Creature AddBear(SceneObject& body, const BearLook& look)
{
    // Built once, on the first bear of any look, and shared by all four, so each of them has the
    // Laser move.
    static const ControllerPtr controller = BearController();
    static std::map<const BearLook*, CreatureBlueprint> blueprints;
    // Keyed by address, not contents, so a look must outlive the map, as the constants below do.
    // Two police koalas and a space bear leave two entries and two skins: the second koala finds
    // isNew false and skips the sculpting.
    auto [kind, isNew] = blueprints.try_emplace(&look);
    if (isNew)
        kind->second = MakeBlueprint(anatomy, BearSkin(look), controller);
    return AddCreature(body, kind->second);
}

constexpr Color koalaGrey = Color::Hex(0x9AA0A8);

const BearLook policeKoala{koalaGrey, palette::white, koalaGrey.Shaded(1.1f), palette::ink, palette::policeBlue, 0.62f,
                           true};
const BearLook futureKoala{
    Lerp(koalaGrey, palette::indigo, 0.35f), palette::cyan, koalaGrey, palette::ink, palette::indigo, 0.62f, true};
// The police koala in a white shirt, without the cap, badge or stern eyes.
const BearLook spaceKoala{koalaGrey, palette::white, koalaGrey.Shaded(1.1f), palette::ink, palette::white,
                          0.62f,     false};
const BearLook spaceBear{
    palette::wood.Shaded(0.75f), palette::sand, palette::sand, palette::ink, palette::orange, 0.3f, false};

} // namespace

Creature AddBigKoala(SceneObject& body)
{
    return AddBear(body, policeKoala);
}

Creature AddFutureKoala(SceneObject& body)
{
    return AddBear(body, futureKoala);
}

Creature AddSpaceKoala(SceneObject& body)
{
    return AddBear(body, spaceKoala);
}

// Differs from the space koala only in its colours and ear size; skeleton and clips are the same.
Creature AddSpaceBear(SceneObject& body)
{
    return AddBear(body, spaceBear);
}

} // namespace vorrel
