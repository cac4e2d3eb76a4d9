#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// A piece of something that exploded. It tumbles for a while and then shrinks away.
class Fragment : public Component {
public:
    float lifetime = 4.0f; ///< Seconds before it starts to shrink.

    /// Leaves the physical world now and shrinks away.
    void Clear();
    bool IsClearing() const { return isClearing; }

protected:
    void OnEnabled() override;

private:
    bool isClearing = false;
};

} // namespace vorrel
