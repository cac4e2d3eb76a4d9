#pragma once

#include "game/audio/bgm_manager.h"

namespace vorrel {

/// Music operations for cut-scene signals and interface events to be bound to.
class PlayableBGMController : public Component {
public:
    DisasterLevel disasterLevel{};

    void PlayBGM() { BGMManager::PlayBGM(disasterLevel); }
    void StopBGM() { BGMManager::StopBGM(); }
    void ResumeBGM() { BGMManager::ResumeBGM(); }
};

} // namespace vorrel
