#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// A hint that shows its prompt the first time that its moment comes, for as long as the moment lasts, and never
/// again once it has been seen: the save remembers it. Its own object stays active, so that it keeps watching.
class FirstTimeHint : public UpdateFromEx {
public:
    Ref<SceneObject> prompt;
    std::string saveKey; ///< Reads true once the hint has been seen.
    float delay = 0.5f;  ///< Seconds that the moment lasts before the prompt shows: a passing one needs no hint.

    void UpdateMe() override;

protected:
    void OnCreated() override;

    /// Whether the player is where the hint helps. Nothing is asked while the input is off, as in a cut-scene.
    virtual bool IsMoment() const = 0;

private:
    float dueFor = 0.0f;
    bool isSeen = false;
};

/// While the deer is a loaf and could leave it, on foot or as a human: nothing else says that Neck does.
class LeaveBreadHint : public FirstTimeHint {
protected:
    bool IsMoment() const override;
};

/// While the human hangs from a ledge: forward on the stick pulls it up.
class ClimbUpHint : public FirstTimeHint {
protected:
    bool IsMoment() const override;
};

/// While the deer stands by the beaten dog with empty hands: the human form carries it, and nothing else says so.
class CarryDogHint : public FirstTimeHint {
public:
    float reach = 4.0f; ///< Metres from the dog within which the hint shows.

protected:
    bool IsMoment() const override;
};

} // namespace vorrel
