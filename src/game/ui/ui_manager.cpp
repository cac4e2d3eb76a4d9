#include "game/ui/ui_manager.h"

namespace vorrel {

void UIManager::CanvasEnabled(bool enabled)
{
    if (UIManager* hud = Instance())
        hud->Object().Get<Canvas>()->SetEnabled(enabled);
}

void UIManager::OnCreated()
{
    SceneSingleton::OnCreated();
    for (const Ref<UIAnimation>& element : {DiedPanel, CamDistanceButton})
        element->Object().SetActive(false);
}

} // namespace vorrel
