/*
 * Builds a banner with three stars and a time plate, and the animation that shows it. At rest the
 * "Hidden" clip holds the banner at scale zero; the trigger "Start" plays "Show", in which the
 * pieces pop in one after another, and the controller then returns to "Hidden" by itself. The
 * tracks find their pieces by name, so a name changed in AddExtinctionDisplay has to change in
 * ShowController too.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "engine/animation/animator.h"

namespace vorrel::ui {
namespace {

constexpr float showTime = 4.0f;

/// Bursts in at `start`, and shrinks away when the show ends.
AnimationTrack Pop(std::string target, float start)
{
    AnimationTrack track{std::move(target)};
    // With a start of 0.6 the piece overshoots to 1.2 at 0.74, settles at 0.84, holds until 3.7,
    // swells at 3.8 and is gone by 3.95. The start must stay below 3.46, or the keys would no
    // longer be in order of time.
    track.scale.keys = {{start, Vec3(0)},           {start + 0.14f, Vec3(1.2f)},   {start + 0.24f, Vec3(1)},
                        {showTime - 0.3f, Vec3(1)}, {showTime - 0.2f, Vec3(1.1f)}, {showTime - 0.05f, Vec3(0)}};
    return track;
}

ControllerPtr ShowController()
{
    // The banner alone needs a track here, since the stars and the time plate are its children and
    // shrink with it.
    const ClipPtr hidden = Share({.tracks = {{.target = "Banner", .scale = {{{0, Vec3(0)}}}}}});
    const ClipPtr show = Share({.length = showTime,
                                .tracks = {Pop("Banner", 0), Pop("Star 0", 0.3f), Pop("Star 1", 0.45f),
                                           Pop("Star 2", 0.6f), Pop("Time", 0.8f)}});
    // Neither change needs a fade: the banner is at scale zero in "Hidden", at the first key of
    // "Show" and again from 3.95 to its end.
    return MakeController({{"Hidden", hidden}, {"Show", show}},
                          {{.to = "Show", .conditions = {when::Triggered("Start")}, .fade = 0},
                           {.from = "Show", .to = "Hidden", .fade = 0, .exitTime = 1}});
}

} // namespace

void AddExtinctionDisplay(SceneObject& canvas, Hud& hud)
{
    SceneObject& display = AddBox(canvas, "Extinction");
    SceneObject& banner =
        AddRounded(display, "Banner", At(anchor::centre, {0, 150}, {630, 112}), panelRadius, palette::accent).Object();
    banner.SetLocalEulerAngles({0, 0, 3});
    SceneObject& face = AddRounded(banner, "Face", Filling(Vec2(6)), panelRadius - 6, palette::panel).Object();
    AddLabel(face, "extinction.title", Filling({24, 14}), type::heading);

    for (int star = 0; star < 3; ++star) {
        // Gives -1, 0 and 1, which puts the outer stars 70 to either side. The middle one is
        // larger and stands 12 higher.
        const float side = float(star - 1);
        const Place place = CentredAt(anchor::top, {side * 70, side == 0 ? 22 : 10}, Vec2(side == 0 ? 76 : 58));
        AddImage(banner, fmt::format("Star {}", star), place, icons::Star());
    }

    SceneObject& time =
        AddRounded(banner, "Time", CentredAt(anchor::bottom, {0, -18}, {230, 54}), pillRadius, palette::accent)
            .Object();
    AddImage(time, "Icon", At(anchor::left, {10, 0}, Vec2(42)), icons::Clock());
    hud.extinctionTime = AddText(time, "Value", Filling({38, 4}, {18, 0}), type::large);
    hud.extinctionTime->color = palette::panel;

    // The animator goes on the banner's parent, above all the objects that its tracks name.
    hud.extinctionAnimator = display.Add<Animator>();
    hud.extinctionAnimator->controller = ShowController();
}

} // namespace vorrel::ui
