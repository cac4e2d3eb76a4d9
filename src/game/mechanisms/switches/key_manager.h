#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/zone_type.h"

#include <map>

namespace vorrel {

class Text;
class UIAnimation;

/// A showing room closed and open.
struct LockedUnlockedObjects {
    Ref<SceneObject> LockedObject;
    Ref<SceneObject> UnlockedObject;
};

/// The keys that the player picks up in the city, and the four showing rooms that three of them open for good.
class KeyManager : public SingletonSerializedBehaviour<KeyManager> {
public:
    static constexpr int keysPerRoom = 3;
    static constexpr int mostKeys = 99;

    Ref<UIAnimation> ShowingCheckPanel;
    Ref<SceneObject> More3; ///< Holds the unlock button.
    Ref<SceneObject> Less3;
    Ref<Text> keyCount;
    std::map<ZoneType, LockedUnlockedObjects> ShowingDictionary;
    ZoneType currentZone = ZoneType::Other;

    /// Adds keys, or spends them with a negative count. The count stays within 0 and mostKeys.
    static void GetKey(int count);
    static void KeyCountUpdate();
    /// Whether a room's panel is open; false in a scene without keys.
    static bool IsOpen();

    void PanelOpen(ZoneType zone);
    void PanelClose();
    /// Spends three keys on the room whose panel is open. The panel shows the button only when there are three.
    void Unlock();
    void Unlock(ZoneType zone);
    void Save(ZoneType zone);

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
