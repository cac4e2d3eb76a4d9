/*
 * Checks where interface elements land on the screen, in what order and colour they are drawn, and
 * how much area they cover. The canvas and image tests build a small interface and then read the
 * generated overlay triangles or look a text up by its content. The painter test needs no world:
 * it sums the alpha of the finished pixels.
 */
#include "content/screens/style.h"
#include "drive/screen_texts.h"
#include "engine/platform/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace ui;

// Adds up the triangles as half the absolute cross product of two edges, so winding does not
// matter, and overlaps count twice. Corners (0,0), (100,0) and (0,100) give 5000.
float DrawnArea()
{
    float area = 0.0f;
    for (const Overlay::Batch& batch : BuildInterfaceOverlay().batches) {
        for (std::size_t i = 0; i < batch.corners.size(); i += 3) {
            const Vec2 a = batch.corners[i + 1].position - batch.corners[i].position;
            const Vec2 b = batch.corners[i + 2].position - batch.corners[i].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2.0f;
        }
    }
    return area;
}

TEST(Canvas, KeepsElementsAtTheirAnchorsOnAnyScreenAndFollowsTheirPoses)
{
    TestWorld world;
    SceneObject& box =
        AddBox(MakeCanvas(NewObject("Canvas"), Depth::Hud), "Box", CentredAt(anchor::topRight, {-100, -100}, {80, 80}));
    AddText(box, "Text", CentredAt(anchor::right, {}, {10, 10}), 20).text = "edge";
    // From the right edge of a screen 1280 wide: 1280 - 100 to the box's centre, + 40 to its right
    // side, is 1220.
    EXPECT_THAT(FindText("edge").value(), IsNear(Vec2(1220, 100), 0.01f));

    Screen().width = 2340;
    Screen().height = 1080;
    // The layout grows by 1.5, as 1080 is to 720: 2340 - 150 + 60 = 2250, and 100 becomes 150.
    EXPECT_THAT(FindText("edge").value(), IsNear(Vec2(2250, 150), 0.01f));

    box.SetLocalEulerAngles({0, 0, 90});
    box.SetLocalScale(Vec3(2));
    box.Get<RectTransform>()->SetScreenPosition({500, 400});
    // The text sits 40 units right of the centre; times 1.5 and the box's scale of 2 that is 120
    // pixels. The quarter turn points it upwards, so y is 400 - 120 = 280.
    EXPECT_THAT(FindText("edge").value(), IsNear(Vec2(500, 280), 0.01f));
}

TEST(Canvas, DrawsBySortOrderWithInheritedAlphaAndNotWhileDisabled)
{
    TestWorld world;
    SceneObject& front = MakeCanvas(NewObject("Front"), Depth::Dialog);
    front.Add<CanvasGroup>().alpha = 0.5f;
    AddCover(front, "Cover", palette::red.WithAlpha(0.5f));
    // Made last but drawn first, since the depth decides the order and not the creation.
    AddCover(MakeCanvas(NewObject("Back"), Depth::Hud), "Cover", palette::blue);
    // The last corner of the last batch belongs to whatever is drawn on top. For the front cover
    // its alpha is 0.5 * 0.5 = 0.25.
    const auto lastColor = [] { return BuildInterfaceOverlay().batches.back().corners.back().color; };
    EXPECT_EQ(lastColor(), palette::red.WithAlpha(0.25f));

    front.Get<CanvasGroup>()->alpha = 0.0f;
    EXPECT_EQ(lastColor(), palette::blue) << "faded out, it draws nothing";
    // Made visible again, so that only the disabling can explain the next result.
    front.Get<CanvasGroup>()->alpha = 0.5f;

    front.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(lastColor(), palette::blue);
}

TEST(Image, CoversTheFilledPartOfItsRectangle)
{
    using enum FillMethod;
    TestWorld world;
    Image& image =
        AddRounded(MakeCanvas(NewObject("Canvas"), Depth::Hud), "Image", At(anchor::centre, {}, {100, 100}), 20, {});
    // The full square is 10000. A turn of 0.375 is three eighths, each a triangle of 1250, hence
    // 3750. Amounts below 0 or above 1 are clamped. The rounded corners take nothing off, because
    // triangles are measured and not visible pixels.
    for (const auto& [method, amount, area] : {std::tuple{Rightwards, 0.1f, 1000},
                                               {Upwards, 0.9f, 9000},
                                               {Clockwise, 0.375f, 3750},
                                               {Rightwards, -0.05f, 0},
                                               {Upwards, 3.0f, 10000},
                                               {Clockwise, 3.0f, 10000}}) {
        image.fillMethod = method;
        image.fillAmount = amount;
        EXPECT_NEAR(DrawnArea(), area, 1.0f) << int(method) << " at " << amount;
    }
}

TEST(Painter, CoversAShapesAreaWithSoftEdgesAndClipsAtThePicturesEdge)
{
    const auto inkOf = [](const Painter& painter) {
        const TexturePtr picture = painter.Finish();
        float ink = 0.0f;
        // Alpha is every fourth byte, starting at 3; a fully covered pixel adds 1.
        for (std::size_t alpha = 3; alpha < picture->pixels.size(); alpha += 4)
            ink += float(picture->pixels[alpha]) / 255.0f;
        return ink;
    };
    // At scale 2 the radius of 5 becomes 10 pixels, so the area is 100 pi.
    EXPECT_NEAR(inkOf(Painter({20, 20}, 2).Fill(Path::Circle({10, 10}, 5), {})), 100 * pi, 2.0f);
    // Only x from 0 to 2.5 over 20 rows lies in the picture, which makes 50.
    EXPECT_NEAR(inkOf(Painter({20, 20}, 1).Fill(Path::Box({-9, -9}, {2.5f, 40}), {})), 50.0f, 0.5f);
    // 20 pixels of length * 3 of width * 0.5 alpha is 30. Where the two segments meet, the
    // half-transparent ink must not be laid down twice.
    EXPECT_NEAR(inkOf(Painter({20, 20}, 1).Stroke({{-9, 8}, {10, 8}, {40, 8}}, 3, Color::Black().WithAlpha(0.5f))),
                30.0f, 0.5f);
}

} // namespace
} // namespace vorrel
