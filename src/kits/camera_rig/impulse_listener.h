#pragma once

#include "kits/camera_rig/impulse_source.h"

namespace vorrel {

/// Adds up the impulses that reach it. The VirtualCamera on the same object shows them.
class ImpulseListener : public Component {
public:
    /// Impulses play on real time, so also in cut-scenes, which stop the game.
    bool ignoresTimeScale = false;

    void Receive(const ImpulseShape& shape, const Vec3& origin);

    /// How far the view is thrown in this frame, in its own space.
    Vec3 Offset() const;

protected:
    void OnLateFrame() override;

private:
    struct Impulse {
        ImpulseShape shape;
        float age = 0.0f;
    };

    std::vector<Impulse> impulses;
};

} // namespace vorrel
