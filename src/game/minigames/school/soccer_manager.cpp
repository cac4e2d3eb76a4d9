/*
 * Brings the opponents in one after another from a single coroutine that pairs marks with players
 * by index and stops at the shorter list. For each it opens the warp, plays the sound, waits, then
 * spawns the opponent below the mark and tweens it up. The coroutine does not wait for the rise,
 * so several opponents can be rising at once; each tween's callback closes its own warp.
 */
#include "game/minigames/school/soccer_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "game/world/npc/emotion_manager.h"
#include "game/world/npc/npc_root.h"
#include "kits/puppet/puppet.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float firstWait = 3.0f;
constexpr float warpLead = 1.0f;
constexpr float riseDepth = 3.0f; ///< Metres at an effect scale of 1.
constexpr float riseTime = 4.0f;
constexpr float gapBeforeLast = 3.0f;
constexpr float gap = 0.25f;

void RemoveLater(Component& owner, const Ref<SceneObject>& object, float seconds)
{
    owner.After(Seconds{seconds}, [object] {
        if (object)
            object->DestroyLater();
    });
}

} // namespace

void SoccerManager::OnFirstFrame()
{
    StartRoutine(Arrive());
}

Routine SoccerManager::Arrive()
{
    co_await Seconds{firstWait};
    const int count = int(std::min(enemyPosition.size(), enemyPlayers.size()));
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> mark = enemyPosition[std::size_t(i)];
        if (!mark)
            continue;
        const EnemyPlayer player = enemyPlayers[std::size_t(i)];
        Ref<SceneObject> effect;
        if (effectTemplate) {
            effect = &Instantiate(effectTemplate, {.position = mark->Position(), .rotation = mark->Rotation()});
            effect->SetLocalScale(Vec3(player.effectScale));
        }
        if (warpSound) {
            SceneObject& sound = NewObject("Warp Sound");
            sound.SetPosition(mark->Position());
            sound.Add<AudioSource>().PlayOneShot(warpSound);
            RemoveLater(*this, sound, warpSound->Length() + 0.1f);
        }
        co_await Seconds{warpLead};

        // The mark is tested again because it may have been destroyed during the wait.
        if (mark && player.playerTemplate) {
            // The depth follows the warp's size: an effectScale of 1.5 starts the opponent 4.5 m
            // down.
            const Vec3 below = mark->Position() - Vec3(0, riseDepth * player.effectScale, 0);
            SceneObject& opponent =
                Instantiate(player.playerTemplate, {.position = below, .rotation = mark->Rotation()});
            opponent.SetLocalScale(Vec3(player.scale));
            NPCRoot* npc = opponent.Get<NPCRoot>();
            // The tween drives the opponent's position, so its ragdoll is made kinematic before
            // the rise begins.
            if (Puppet* puppet = npc ? npc->GetPuppet() : opponent.GetInChildren<Puppet>())
                puppet->SetMode(Puppet::Mode::Kinematic);
            arrivals.push_back(opponent);
            const Ref<SceneObject> head = npc ? npc->head : Ref<SceneObject>();
            tween::Move(opponent, mark->Position(), riseTime).OnComplete([this, effect, head] {
                if (head)
                    EmotionManager::PlayEmotion(EmotionType::Question, *head, false);
                if (!effect)
                    return;
                for (ParticleSystem* particles : effect->GetAllInChildren<ParticleSystem>())
                    particles->Stop();
                RemoveLater(*this, effect, 1.0f);
            });
        }
        // The long pause follows the last but one opponent: with four, it comes after i = 2. A
        // lone opponent gets the short one.
        co_await Seconds{i == count - 2 ? gapBeforeLast : gap};
    }
}

} // namespace vorrel
