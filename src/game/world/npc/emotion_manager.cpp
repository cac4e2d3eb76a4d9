/*
 * Shows an icon over a head and lists that head until the icon's time is up, so that unforced
 * calls can be refused meanwhile. Play adds the entry, parents the icon to the head and schedules
 * the cleanup that undoes both.
 */
#include "game/world/npc/emotion_manager.h"

#include "engine/scene/scene_object.h"

namespace vorrel {

void EmotionManager::PlayEmotion(EmotionType type, SceneObject& head, bool forcePlay)
{
    if (EmotionManager* manager = Instance())
        manager->Play(type, head, forcePlay);
}

void EmotionManager::Play(EmotionType type, SceneObject& head, bool forcePlay)
{
    const auto icon = config.EmotionDict.find(type);
    if (icon == config.EmotionDict.end() || !icon->second)
        return;
    if (!forcePlay && std::ranges::count(current, Ref<SceneObject>(head)) > 0)
        return;
    current.emplace_back(head);

    SceneObject& shown = Instantiate(
        icon->second, {.position = head.Position() + axis::up * heightAboveHead, .rotation = Quat(1, 0, 0, 0)});
    shown.SetParent(&head);
    After(Seconds{lifetime}, [this, headRef = Ref<SceneObject>(head), shownRef = Ref<SceneObject>(shown)] {
        // A head that has gone is a dead Ref in the list; either way one entry for it goes.
        const auto entry = std::ranges::find(current, headRef);
        // Erases one entry, not all that match: with forced icons started at 0 s and 1 s, the head
        // stays listed until 3 s.
        if (entry != current.end())
            current.erase(entry);
        else
            std::erase_if(current, [](const Ref<SceneObject>& gone) { return !gone; });
        if (shownRef)
            shownRef->DestroyLater();
    });
}

} // namespace vorrel
