#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

#include <functional>

namespace vorrel {

/// What the stand-in host draws over the game: a banner, a full-screen advertisement with its countdown, and alert
/// dialogs. It lives on an object of its own that outlives scene changes.
class StandInAdScreen : public Component {
public:
    Ref<SceneObject> banner;
    Ref<SceneObject> fullScreen;
    Ref<Text> fullScreenTitle;
    Ref<Text> countdown;
    Ref<SceneObject> dialog;
    Ref<Text> dialogTitle;
    Ref<Text> dialogText;

    static StandInAdScreen& Make();

    void SetBanner(bool isShown, bool isAtTop);
    /// Counts down in real time, so that the game's pause cannot hold it, then hides and calls `done`.
    void ShowFullScreen(const std::string& title, float seconds, std::function<void()> done);
    void ShowDialog(const std::string& title, const std::string& text);

    bool IsShowingFullScreen() const { return fullScreen && fullScreen->IsActiveSelf(); }
    bool IsShowingBanner() const { return banner && banner->IsActiveSelf(); }

private:
    Routine CountDown(float seconds, std::function<void()> done);
};

} // namespace vorrel
