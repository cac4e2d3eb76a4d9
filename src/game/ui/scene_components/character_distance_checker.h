#pragma once

#include "engine/render/drawable.h"

namespace vorrel {

/// Draws a detailed object only while it is near the camera and in front of it. The two distances differ, so that
/// an object on the border does not flicker.
class CharacterDistanceChecker : public Component {
public:
    enum class State { Setup, Update };

    Ref<SceneObject> obj;
    float checkDistance = 35.0f;         ///< Metres within which a hidden object shows again.
    float checkDistanceFarOffset = 5.0f; ///< Metres further, beyond which a shown object hides.

    bool IsShown() const { return isEnabled; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Switch(bool isShown);

    float checkDistanceSq = 0.0f;
    float checkDistanceFarSq = 0.0f;
    std::vector<Ref<Drawable>> switchingList;
    bool isEnabled = true;
    State curState = State::Setup;
};

} // namespace vorrel
