#include "game/mechanisms/walking/ragdoll_recovery.h"

#include "game/mechanisms/walking/strida_ragdoll_switch.h"

#include <algorithm>

namespace vorrel::strida {

void RagdollRecovery::tick(float dt)
{
    if (!ragdoll)
        ragdoll = Object().Get<StridaRagdollSwitch>();
    if (!ragdoll)
        return;
    std::vector<RagdollState>& parts = ragdoll->bodyParts;
    // The switch gathers its parts in its first run, each starting from the pose it stands in.
    if (standing.size() != parts.size()) {
        standing.clear();
        for (const RagdollState& part : parts)
            standing.push_back({part.storedPosition, part.storedRotation});
    }
    if (ragdoll->isRagdoll) {
        wasRagdoll = true;
        elapsed = -1;
        return;
    }
    if (wasRagdoll) {
        wasRagdoll = false;
        fallen.clear();
        for (const RagdollState& part : parts) // Where the switch stored them as the ragdoll ended.
            fallen.push_back({part.storedPosition, part.storedRotation});
        elapsed = 0;
    }
    if (elapsed < 0 || fallen.size() != parts.size())
        return;
    elapsed += dt;
    const float t = riseTime > 0 ? std::min(1.0f, elapsed / riseTime) : 1.0f;
    const float eased = t * t * (3 - 2 * t);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i].storedPosition = Lerp(fallen[i].position, standing[i].position, eased);
        parts[i].storedRotation = Slerp(fallen[i].rotation, standing[i].rotation, eased);
    }
    if (t >= 1)
        elapsed = -1;
}

} // namespace vorrel::strida
