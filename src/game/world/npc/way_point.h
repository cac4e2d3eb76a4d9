#pragma once

#include "engine/base/event.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

/// A marker on a walkers' round. Its renderer, if any, is hidden in play.
class WayPoint : public UpdateFromEx {
public:
    bool isBusStop = false;
    std::vector<Ref<WayPoint>> NextPoint;
    float waitTime = 0.0f;         ///< Game seconds that an animal on patrol stands here.
    float stoppingDistance = 0.0f; ///< Metres; 0 leaves the walker's own.
    bool isAirPoint = false;       ///< In the air: one that can fly flies to it.

    Event<> arrived; ///< A walker has got here.

    /// One of the next points at random, but never the one just left while there is another: with it and one more,
    /// the other every time. Null without next points.
    WayPoint* GetNext(const WayPoint* previous) const;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
