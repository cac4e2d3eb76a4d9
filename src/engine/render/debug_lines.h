#pragma once

#include "engine/render/scratch_mesh.h"
#include "engine/scene/world.h"

namespace vorrel {

/// Lines that show a developer what the code is probing. `World::Get<DebugLines>().Add(from, to, color)`.
class DebugLines : public Service {
public:
    bool isOn = false; ///< While it is off, lines are neither kept nor drawn.

    /// Shown for `seconds` of game time, and at least in this frame.
    void Add(const Vec3& from, const Vec3& to, const Color& color = {}, float seconds = 0.0f, bool testsDepth = true);

    void BeginFrame() override;
    void Submit(DrawList& list);

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        float endsAt;
        bool testsDepth;
    };

    std::vector<Line> lines;
    ScratchMesh hidable;
    ScratchMesh onTop;
};

} // namespace vorrel
