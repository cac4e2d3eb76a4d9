#pragma once

#include "engine/ui/text.h"
#include "game/core/update_from_ex.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {

/// After a minute of real time without a touch of the right stick, a key, a mouse button or a pad button, it plays the
/// promotional reel. The left stick alone does not count: it may rest off centre.
class PVTimeChecker : public UpdateFromEx {
public:
    static constexpr const char* pvScene = "PV Scene";

    float loadPVTime = 60.0f;      ///< Real seconds.
    Ref<Text> pvRemainingTimeText; ///< Optional.

    /// True in the frame in which it started the reel.
    bool Check_PVTime();

    void UpdateMe() override { Check_PVTime(); }

protected:
    void OnFirstFrame() override;

private:
    static bool AnyInput();

    float lastInputTime = 0.0f;
    float sceneStartedTime = 0.0f;
    bool isSceneChanging = false;
};

/// In the reel's scene: it plays the staged reel over and over, and Menu, or a tap on a phone, stops it and goes to
/// the city.
class PVScript : public Component {
public:
    Ref<TimelineDirector> videoPlayer;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool isLeaving = false;
};

} // namespace vorrel
