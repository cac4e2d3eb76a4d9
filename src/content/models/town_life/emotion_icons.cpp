/*
 * Builds all seven icons on the first request and then hands them out by the number of the
 * emotion. Each one starts as a disc with a coloured rim and a tail, and flat shapes are then laid
 * in front of it on the -Z side. The outlines share the bubble's own plane, with its centre at the
 * origin, so their points have to stay within `bubbleRadius` of it.
 */
#include "content/models/town_life/emotion_icons.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr float bubbleRadius = 0.32f;
constexpr float signDepth = 0.05f;
constexpr float inFront = -0.05f; ///< The signs stand out of the bubble towards the camera.

// The discs are built along Y and turned to face along Z. The white one lies 0.02 further towards
// the camera than the rim, so it covers the middle and leaves a ring 0.03 wide.
void Bubble(ModelBuilder& model, const Color& rim)
{
    model.At({}, Euler(90, 0, 0), [&] {
        model.Use(rim).Rod({0, -0.02f, 0}, {0, 0.02f, 0}, bubbleRadius + 0.03f, bubbleRadius + 0.03f, 12);
        model.Use(white).Rod({0, -0.04f, 0}, {0, 0.0f, 0}, bubbleRadius, bubbleRadius, 12);
    });
    // The tail's upper edge at -0.28 lies inside the disc's radius of 0.32, so the two overlap
    // without a gap.
    model.Use(white).Extrude({{-0.06f, -0.28f}, {0.06f, -0.28f}, {-0.1f, -0.44f}}, 0.03f);
}

void Sign(ModelBuilder& model, const Color& colour, const std::vector<Vec2>& outline)
{
    model.At({0, 0, inFront}, [&] { model.Use(colour).Extrude(outline, signDepth); });
}

// Just one half is outlined. It begins and ends at x = 0, so the mirrored half meets it on the
// centre line. The shape is 0.3 tall from its tip, and the shift of -0.13 brings it close to the
// middle of the bubble.
void Heart(ModelBuilder& model)
{
    model.At({0, -0.13f, inFront}, [&] {
        model.Use(pink).Mirrored([&](int) {
            model.Extrude({{0, 0}, {0.17f, 0.17f}, {0.17f, 0.26f}, {0.09f, 0.3f}, {0, 0.23f}}, signDepth);
        });
    });
}

void Drop(ModelBuilder& model, const Vec2& at)
{
    Sign(model, blue, {{at.x, at.y + 0.1f}, {at.x + 0.05f, at.y}, {at.x, at.y - 0.05f}, {at.x - 0.05f, at.y}});
}

// A new emotion needs a case here as well as an entry in `EmotionIcon`; without a case the model
// is finished with nothing in it.
MeshPtr Make(EmotionType type)
{
    ModelBuilder model;
    switch (type) {
    case EmotionType::Trouble:
        Bubble(model, slate);
        Sign(model, indigo,
             {{-0.2f, 0.05f},
              {-0.06f, 0.15f},
              {-0.02f, -0.02f},
              {0.1f, 0.14f},
              {0.2f, 0.02f},
              {0.18f, -0.05f},
              {0.1f, 0.05f},
              {-0.03f, -0.12f},
              {-0.08f, 0.06f},
              {-0.18f, -0.02f}});
        break;
    case EmotionType::Cry:
        Bubble(model, blue);
        Drop(model, {-0.1f, 0.05f});
        Drop(model, {0.1f, -0.05f});
        break;
    case EmotionType::Love:
        Bubble(model, pink);
        Heart(model);
        break;
    case EmotionType::Question:
        Bubble(model, teal);
        Sign(model, teal,
             {{-0.12f, 0.08f},
              {-0.08f, 0.18f},
              {0.04f, 0.21f},
              {0.13f, 0.12f},
              {0.1f, 0.02f},
              {0.03f, -0.04f},
              {0.03f, -0.08f},
              {-0.04f, -0.08f},
              {-0.04f, 0.0f},
              {0.04f, 0.07f},
              {0.04f, 0.12f},
              {-0.02f, 0.13f},
              {-0.05f, 0.08f}});
        // The dot is a separate outline, 0.05 below the end of the hook at -0.08.
        Sign(model, teal, {{-0.04f, -0.13f}, {0.03f, -0.13f}, {0.03f, -0.2f}, {-0.04f, -0.2f}});
        break;
    case EmotionType::Shock:
        Bubble(model, yellow);
        Sign(model, red, {{-0.05f, 0.2f}, {0.05f, 0.2f}, {0.03f, -0.06f}, {-0.03f, -0.06f}});
        Sign(model, red, {{-0.04f, -0.12f}, {0.04f, -0.12f}, {0.04f, -0.2f}, {-0.04f, -0.2f}});
        break;
    case EmotionType::Dead:
        Bubble(model, ink);
        for (float turn : {45.0f, -45.0f})
            model.At({0, 0, inFront}, Euler(0, 0, turn), [&] { model.Use(ink).Box({}, {0.36f, 0.07f, signDepth}); });
        break;
    case EmotionType::Food:
        Bubble(model, orange);
        model.Use(red).Ellipsoid({0, -0.03f, inFront}, {0.14f, 0.13f, 0.05f}, 7);
        model.Use(leaf).Box({0.04f, 0.13f, inFront}, {0.08f, 0.04f, 0.03f});
        break;
    }
    return model.Finish();
}

} // namespace

MeshPtr EmotionIcon(EmotionType type)
{
    // The value of the emotion is the index, so the entries must keep the order of the enum's
    // values.
    static const std::array<MeshPtr, 7> icons{
        Make(EmotionType::Trouble), Make(EmotionType::Cry),  Make(EmotionType::Love), Make(EmotionType::Question),
        Make(EmotionType::Shock),   Make(EmotionType::Dead), Make(EmotionType::Food)};
    return icons[std::size_t(type)];
}

} // namespace vorrel::models
