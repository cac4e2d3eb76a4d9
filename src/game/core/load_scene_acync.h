#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// Runs the loading scene: it loads the scene that SceneChanger asked for, and shows how far that has got.
class LoadSceneAcync : public SingletonBehaviour<LoadSceneAcync> {
public:
    static constexpr std::string_view pictureState = "Deer Image Neck Long";

    Ref<Slider> loadSlider;
    Ref<Animator> animator;       ///< The progress scrubs through its picture state.
    float sliderMoveSpeed = 5.0f; ///< How fast the shown progress follows the real one, per second.
    Ref<SceneObject> StartButton;
    Ref<SceneObject> Warning;

    static bool IsLoading() { return Instance() != nullptr; }

    void StartButtonPressed();

protected:
    void OnFirstFrame() override;

private:
    Routine LoadScene();

    std::string sceneName;
    std::shared_ptr<SceneLoad> asyncLoad;
};

} // namespace vorrel
