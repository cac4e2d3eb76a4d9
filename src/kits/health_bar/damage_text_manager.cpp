#include "kits/health_bar/damage_text_manager.h"

#include "engine/ui/text.h"
#include "kits/health_bar/screen_follower.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

/// Texts drift sideways by these parts of their rise in turn, so that quick hits on one target can all be read.
constexpr std::array drifts{0.0f, 1.1f, -1.1f, 0.55f, -0.55f};
constexpr float poppedScale = 1.6f;
constexpr float popPart = 0.2f; ///< Of the lifetime.
constexpr float fadePart = 0.3f;

} // namespace

void DamageTextManager::Add(std::string text, const SceneObject& at, std::string_view style)
{
    const auto found = styles.find(style);
    if (found == styles.end())
        return;

    std::erase_if(shown, [](const Ref<SceneObject>& object) { return !object || object->IsDoomed(); });
    if (int(shown.size()) >= mostTexts)
        shown.front()->DestroyLater();

    SceneObject& root = Instantiate(found->second, {.parent = &Object()});
    root.Get<ScreenFollower>()->StayAt(at.Position());
    shown.push_back(root);

    Text& label = *root.GetInChildren<Text>(Inactive::Include);
    label.text = std::move(text);
    SceneObject& mover = label.Object();
    mover.SetLocalScale(Vec3(poppedScale));
    tween::Scale(mover, Vec3(1.0f), lifetime * popPart);
    tween::LocalMove(mover, mover.LocalPosition() + Vec3(drifts[addedCount++ % drifts.size()], 1, 0) * rise, lifetime);
    tween::To(label, label.color.a, 0.0f, lifetime * fadePart)
        .SetDelay(lifetime * (1.0f - fadePart))
        .OnComplete([&root] { root.DestroyLater(); });
}

} // namespace vorrel
