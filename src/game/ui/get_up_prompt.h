#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Shows its prompt while the deer lies limp and has come to rest, which only Jump ends: a newcomer would otherwise
/// wait for it to rise by itself. Its own object stays active, so that it keeps watching.
class GetUpPrompt : public UpdateFromEx {
public:
    Ref<SceneObject> prompt;
    float restingSpeed = 1.5f; ///< Metres a second of the pelvis, below which the body counts as lying still.
    float delay = 1.0f;        ///< Seconds lying still before the prompt shows.

    void UpdateMe() override;

protected:
    void OnCreated() override;

private:
    float stillFor = 0.0f;
};

} // namespace vorrel
