#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel {

/// The pause menu of a city scene, which is the HUD's menu panel. The game is paused while it is open.
class MenuManager : public SingletonBehaviour<MenuManager> {
public:
    static bool IsOpen();
    static void DoMenu() { DoMenu(!IsOpen()); }
    static void DoMenu(bool open);
};

/// The same for a scene without the HUD, on a panel of its own.
class MenuManagerWithoutUIManager : public SingletonSerializedBehaviour<MenuManagerWithoutUIManager> {
public:
    Ref<SelectableButtonParent> MenuParent;

    static bool IsOpen();
    static void DoMenu(bool open);
};

} // namespace vorrel
