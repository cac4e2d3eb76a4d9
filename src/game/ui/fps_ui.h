#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Writes the frame rate into the Text on its object, twice a second.
class FPSUI : public UpdateFromEx {
public:
    void UpdateMe() override;

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::Singleton; }
    void OnFirstFrame() override;

private:
    int frameCount = 0;
    float preTime = 0.0f;
};

} // namespace vorrel
