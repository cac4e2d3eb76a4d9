/*
 * Gathers an object's enabled drawables once, then switches them together by their distance and
 * direction from the main camera.
 */
#include "game/ui/scene_components/character_distance_checker.h"

#include "engine/render/camera.h"

namespace vorrel {

void CharacterDistanceChecker::OnCreated()
{
    // Squares are kept to compare with squared distances without a root: 35 gives 1225 and 35 + 5
    // gives 1600. They are worked out once, so changing the distances later has no effect.
    checkDistanceSq = checkDistance * checkDistance;
    const float far = checkDistance + checkDistanceFarOffset;
    checkDistanceFarSq = far * far;
}

void CharacterDistanceChecker::OnFrame()
{
    if (!obj)
        return;
    if (curState == State::Setup) {
        // Only what is drawn now is ever switched: something hidden on purpose stays hidden.
        for (Drawable* drawable : obj->GetAllInChildren<Drawable>()) {
            if (drawable->IsEnabled())
                switchingList.emplace_back(drawable);
        }
        // The list is not gathered again, so drawables added later are not switched.
        curState = State::Update;
    }
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 toObject = obj->Position() - camera->Object().Position();
    const float distanceSq = SquaredLength(toObject);
    const bool isInFront = Dot(camera->Object().Forward(), Normalized(toObject)) > 0.0f;
    // At 37 metres, 1369 lies between the limits and an object in front keeps its state. One
    // behind the camera hides at any distance.
    if (isEnabled && (distanceSq > checkDistanceFarSq || !isInFront))
        Switch(false);
    else if (!isEnabled && distanceSq < checkDistanceSq && isInFront)
        Switch(true);
}

void CharacterDistanceChecker::Switch(bool isShown)
{
    for (const Ref<Drawable>& drawable : switchingList) {
        if (drawable)
            drawable->SetEnabled(isShown);
    }
    isEnabled = isShown;
}

} // namespace vorrel
