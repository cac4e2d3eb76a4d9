/*
 * Plays a sixteen-second reel on a street corner, acted live by a deer and three sheep rather than
 * read from a video. BuildPVScene passes the reel's director to PVScript as its videoPlayer and
 * lays a prompt over the picture. Reel only schedules its cues, in seconds from the start, and its
 * four shots follow one another without a gap.
 */
#include "content/scenes/pv_scene.h"

#include "content/creatures/bestiary.h"
#include "content/creatures/deer.h"
#include "content/creatures/rig/skeleton.h"
#include "content/cutscenes/stage.h"
#include "content/scenes/scene_managers.h"
#include "content/scenes/title_backdrop.h"
#include "content/screens/button_glyphs.h"
#include "content/screens/style.h"
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/core/save_key_utility.h"
#include "game/ui/title/pv_time_checker.h"

namespace vorrel {
namespace {

constexpr float reelLength = 16.0f;

void AddTrottingDeer(SceneObject& body)
{
    AddDeer(body).animator->SetBool("Grounded", true);
}

/// A deer comes down the high street, stretches for a lamp, and the police arrive too late.
void Reel(Stage& stage)
{
    Actor deer = stage.Cast(AddTrottingDeer, {-16, 0, 2}, 90);
    stage.Shot(0.0f, 4.0f, {{-6, 6, 14}, {-8, 1, 0}, 50}, {{2, 3, 10}, {-1, 1, 0}, 45});
    stage.Caption(0.5f, 4.0f, "pv.city");
    deer.WalkTo(0.0f, 3.6f, {-2, 0, 2});

    stage.Shot(4.0f, 7.5f, {{1.5f, 1.4f, 6}, {-1, 1.3f, 1}, 40}, {{0.5f, 2.5f, 6.5f}, {2, 3.5f, -2}, 48});
    stage.Caption(4.2f, 7.5f, "pv.neck");
    // Head positions are offsets from the joint's rest, so the zero vector brings the neck back
    // in. It is still returning, until 7.4, when the leap begins at 6.8.
    deer.Joint(bone::head).MoveTo(4.5f, 5.6f, {0, 3.0f, 4.5f}).MoveTo(6.6f, 7.4f, {0, 0, 0});
    deer.LeapTo(6.8f, 8.2f, {4, 0, 1}, 2.5f);

    stage.Shot(7.5f, 12.0f, {{10, 2.5f, 10}, {4, 1, 0}, 45}, {{12, 4, 12}, {5, 1, -1}, 50});
    stage.Caption(8.0f, 12.0f, "pv.police");
    for (int i = 0; i < 3; ++i) {
        Actor sheep = stage.Cast(AddSheep, {16.0f + 1.5f * float(i), 0, 3.0f - float(i)}, -90);
        // The index spreads the sheep in place and time. The last, with i = 2, starts at (19, 0,
        // 1), walks to (9.4, 0, 0.9) and leaps from 11.2 to 12.4, so it is still in the air when
        // the shot changes at 12.
        sheep.WalkTo(8.0f, 10.5f, {7.0f + 1.2f * float(i), 0, 2.5f - 0.8f * float(i)});
        sheep.LeapTo(10.8f + 0.2f * float(i), 12.0f + 0.2f * float(i), {14.0f + 2.0f * float(i), 0, -6.0f}, 5.0f);
    }
    // Ends at 10.6, before the first sheep leaps at 10.8, and leaves the deer at x = 5.5, near the
    // point that the last shot looks at.
    deer.MoveTo(9.5f, 10.6f, {5.5f, 0, 2});

    stage.Shot(12.0f, reelLength, {{5, 1.2f, 8}, {5, 1.2f, 2}, 40}, {{5, 1.6f, 6}, {5, 1.4f, 2}, 36});
    stage.Caption(12.3f, reelLength, "pv.your_turn");
}

/// For the whole reel, in a corner: how to leave it for the game, with the key or button that does it.
void AddPlayPrompt(Scene& scene)
{
    using namespace ui;
    // Over the reel's black bars, in the lower one beside the captions.
    SceneObject& canvas = MakeCanvas(scene.Add("Prompt"), Depth::Popup);
    const Place corner = At(anchor::bottomRight, {-screenMargin, 10}, {300, 64});
    // A phone gets words alone, and the early return skips the button glyph.
    if (!SaveKeyUtility::IsNotPhone()) {
        AddLabel(AddPanel(canvas, "pv.tap_to_play", corner), "pv.tap_to_play", Filling(Vec2(16, 6)), type::body);
        return;
    }
    SceneObject& panel = AddPanel(canvas, "pv.play", corner);
    AddButtonGlyph(panel, "Menu", At(anchor::left, {14, 0}, {92, 48}));
    AddLabel(panel, "pv.play", At(anchor::left, {122, 0}, {166, 52}), type::body, anchor::left);
}

void BuildPVScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("Listener").Add<AudioListener>();
    scene.Add("Environment").Add<Environment>();
    AddStreetCorner(scene.Add("Street Corner"));
    TimelineDirector& reel = AddCutscene(scene, "Reel", {}, reelLength, Reel);
    scene.Add("Video").Add<PVScript>().videoPlayer = reel;
    AddPlayPrompt(scene);
}

} // namespace

SceneDefinition PVScene()
{
    return {.build = BuildPVScene};
}

} // namespace vorrel
