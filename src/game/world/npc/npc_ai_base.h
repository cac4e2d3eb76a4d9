#pragma once

#include "game/core/update_from_ex.h"

#include <functional>

namespace vorrel {

class Feed;
class NPCRoot;

enum class NPCState { Normal, ChaseFeed, ChaseDeer };

/// A plain brain for a hungry character on its navigation agent: it runs to the nearest food of its kind and leaves
/// the eating to its NPCEat; with no food about it stands for a while and looks again.
class NPCAIBase : public UpdateFromEx {
public:
    static constexpr float idleTime = 5.0f; ///< Game seconds between looks for food.

    Ref<Feed> chasingFeed;
    Ref<NPCRoot> nPCRoot; ///< Found on the object.

    NPCState State() const { return state; }
    void SetState(NPCState newState);

    void DecideNextState();
    virtual void NormalState();
    void ChaseFeedState();

protected:
    void OnFirstFrame() override;

private:
    Routine Chase(Ref<SceneObject> target, std::function<bool()> interrupt, std::function<void()> onComplete);
    Routine Idle();

    NPCState state = NPCState::Normal;
    std::int64_t decisionFrame = -1;
};

} // namespace vorrel
