#pragma once

#include "engine/render/environment.h"
#include "kits/sky/sky_cycle_manager.h"

namespace vorrel {

/// The colours of one hour. The members mean what they do in Environment.
struct SkyKey {
    float hour = 0.0f;
    Color sunlight;
    Color skylight;
    Color groundlight;
    Color zenith;
    Color horizon;
    float night = 0.0f;
};

/// Keeps the scene's Environment at the hour of the scene's SkyCycleManager, and adds an Environment if there is none.
/// The sun rises towards +X and passes over -Z; at night the moon takes its place and its path.
class DayNightCycle : public Component {
public:
    /// By rising hour; the last blends into the first. At sunrise and sunset the light jumps across the sky, so
    /// `night` should be 0.5 there, which shows neither sun nor moon.
    std::vector<SkyKey> keys;
    float sunrise = 5.0f;
    float sunset = 19.5f;

protected:
    void OnPresent() override;

private:
    SkyKey ColorsAt(float hour) const;
    float PartOfPassage(float hour) const;

    Ref<SkyCycleManager> manager;
    Ref<Environment> environment;
};

} // namespace vorrel
