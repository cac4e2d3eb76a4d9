/*
 * Opens and closes the pause menu and changes the time scale with it. Both managers share
 * OpenOrClose and differ in where the panel comes from: the HUD or their own MenuParent. Without
 * an instance or a panel, IsOpen is false and DoMenu leaves the time scale alone.
 */
#include "game/ui/menus/menu_manager.h"

#include "game/core/load_scene_acync.h"
#include "game/core/time_scale_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/enemy_editor_manager.h"

namespace vorrel {
namespace {

SelectableButtonParent* HudMenu()
{
    const UIManager* hud = UIManager::Instance();
    return hud ? hud->MenuParent.Get() : nullptr;
}

void OpenOrClose(SelectableButtonParent& menu, bool open)
{
    menu.SetActive(open);
    // Not tied to a change of state: closing a menu that is already closed still calls ToOne.
    if (open)
        TimeScaleManager::ToZero();
    else
        TimeScaleManager::ToOne();
}

} // namespace

bool MenuManager::IsOpen()
{
    const SelectableButtonParent* menu = HudMenu();
    return Instance() && menu && menu->IsOpen();
}

void MenuManager::DoMenu(bool open)
{
    SelectableButtonParent* menu = HudMenu();
    // Under the loading screen the menu would pause the next scene, which has no way to close it.
    if (!Instance() || !menu || (open && LoadSceneAcync::IsLoading()))
        return;
    // Only opening does this; closing the menu does not bring the editor's panel back.
    if (EnemyEditorManager* editor = EnemyEditorManager::Instance(); open && editor)
        editor->PanelClose();
    OpenOrClose(*menu, open);
}

bool MenuManagerWithoutUIManager::IsOpen()
{
    const MenuManagerWithoutUIManager* manager = Instance();
    return manager && manager->MenuParent && manager->MenuParent->IsOpen();
}

void MenuManagerWithoutUIManager::DoMenu(bool open)
{
    if (MenuManagerWithoutUIManager* manager = Instance(); manager && manager->MenuParent)
        OpenOrClose(*manager->MenuParent, open);
}

} // namespace vorrel
