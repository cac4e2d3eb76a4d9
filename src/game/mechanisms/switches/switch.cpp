/*
 * Moves a plate between two local heights with a tween and treats the height itself as its state.
 * Trigger callbacks ask IsAvailable whether the body fits and pass on to Press; a finished sink
 * leads to OnPressed, then to a short wait and pressedEvent. IsPressed is true only near the lower
 * height and IsNotPressed only near the upper one, so a plate in motion counts as neither.
 */
#include "game/mechanisms/switches/switch.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/sound_manager.h"
#include "game/core/transform_extension.h"
#include "kits/tween/tweens.h"

namespace vorrel::plates {
namespace {

/// How long a plate that is down waits before its actions, in game seconds.
constexpr float settleTime = 0.5f;

/// Plates notice keyed bodies on the layer of the player's hit box, "DeerHitCollider".
constexpr Layer keyLayer = Layer::PlayerHitBox;

bool Near(float a, float b)
{
    // The tolerance is relative above 1 and absolute below: at -0.2 the heights must agree within
    // 0.00001.
    return std::fabs(a - b) < 1e-5f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

const SwitchKey* KeyOf(const Collider& collider)
{
    if (const SwitchKey* key = collider.Object().GetInParents<SwitchKey>())
        return key;
    const Rigidbody* body = collider.Body();
    return body ? body->Object().Get<SwitchKey>() : nullptr;
}

} // namespace

void SwitchKey::OnFirstFrame()
{
    Object().SetLayer(keyLayer);
}

bool Switch::IsPressed() const
{
    return Near(Object().LocalPosition().y, Z_Pressd);
}

bool Switch::IsNotPressed() const
{
    return Near(Object().LocalPosition().y, Z_Normal);
}

bool Switch::IsAvailable(const Collider& other) const
{
    if (keyType == SwitchKeyType::Other)
        return true;
    const SwitchKey* key = KeyOf(other);
    return key && key->KeyType == keyType;
}

void Switch::OnTriggerEnter(Collider& other)
{
    if (!IsPressed() && IsAvailable(other))
        Press(true);
}

void Switch::OnTriggerExit(Collider& other)
{
    if (!IsNotPressed() && IsAvailable(other) && !IsOnceOK)
        Press(false);
}

void Switch::Press(bool isPress)
{
    if (!IsEnabled)
        return;
    if (isPress) {
        isReturning = false;
        // A second body entering during the sink ends here, so the tween and the sound do not
        // start again.
        if (std::exchange(isPressing, true))
            return;
        SoundManager::PlaySound(SoundIndex::SwitchDown);
    } else {
        isPressing = false;
        if (std::exchange(isReturning, true))
            return;
    }
    // The old tween must stop first, or two would pull the plate to different heights.
    if (tweener)
        tweener->Kill();
    SceneObject& plate = Object();
    const Vec3 local = plate.LocalPosition();
    Tween& sink = tween::LocalMove(plate, {local.x, isPress ? Z_Pressd : Z_Normal, local.z}, duration);
    sink.SetEase(Ease::InOutQuad);
    if (isPress)
        sink.OnComplete([this] { OnPressed(); });
    tweener = sink;
}

void Switch::OnPressed()
{
    if (IsPressed())
        StartRoutine(FireAfterSettling());
}

Routine Switch::FireAfterSettling()
{
    SoundManager::PlaySound(SoundIndex::SwitchPressed);
    co_await Seconds{settleTime};
    pressedEvent();
}

void Switch::AlreadyPressed()
{
    // Only the height changes: no sound plays and pressedEvent does not fire, yet IsPressed is
    // true at once.
    TransformExtension::SetLocalPositionY(Object(), Z_Pressd);
}

} // namespace vorrel::plates
