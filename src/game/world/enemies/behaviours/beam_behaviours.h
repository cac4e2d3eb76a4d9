#pragma once

#include "engine/audio/audio_source.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

class KoalaBeam;

/// Fires the beams for as long as its state lasts, with their hum, and the big enemies' music outside space.
class AgentBeam : public StateBehaviour {
public:
    std::vector<Ref<KoalaBeam>> KoalaBeams;
    Ref<AudioSource> audioSource;

protected:
    void OnStateBegin() override { Beams(true); }
    void OnStateEnd() override { Beams(false); }

private:
    void Beams(bool on);
};

/// One beam, for as long as its state lasts.
class AgentYouBeam : public StateBehaviour {
public:
    Ref<KoalaBeam> koalaBeam;

protected:
    void OnStateBegin() override;
    void OnStateEnd() override;
};

} // namespace vorrel
