#pragma once

#include "engine/physics/queries.h"
#include "game/core/update_from_ex.h"
#include "game/mechanisms/walking/surface_detector.h"

namespace vorrel::strida {

/// A short ray down; without a hit, flat ground at height 0.
class SurfaceDetector1 : public ISurfaceDetector {
public:
    LayerMask layer{0u};

    Vec3 detect(const Vec3& input, const Vec3& up) override;
};

/// A long ray down from above the wanted point that picks the surface nearest to it, surfaces above counting worse.
class SurfaceDetector2 : public ISurfaceDetector {
public:
    LayerMask layer{0u};
    bool ignoreBackSurface = true;
    float detectOffset = 5;
    float maxDetectDistance = 30;
    float preferLowerThanHigher = 2; ///< How much worse a surface above counts than one as far below.
    int bufferSize = 10;
    std::vector<RaycastHit> buffer;
    bool resetMaxFoundHits = false;
    int maxFoundHits = 0;

    /// Without ground, the point sinks far below the last one, so that a leg there never lands.
    Vec3 detect(const Vec3& input, const Vec3& up) override;
};

/// Installs a SurfaceDetector1 on the walker of its object.
class StridaSurfaceDetector1 : public Component {
public:
    SurfaceDetector1 detector;

protected:
    void OnEnabled() override;
};

/// Installs a SurfaceDetector2 on the walker of its object, and counts its hits a frame at a time.
class StridaSurfaceDetector2 : public UpdateFromEx {
public:
    SurfaceDetector2 detector;

    void UpdateMe() override { detector.resetMaxFoundHits = true; }

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida
