#pragma once

#include "engine/math/vector.h"

namespace vorrel::strida {

/// The ground query that a walker's engine and legs share.
class ISurfaceDetector {
public:
    bool found = false;
    Vec3 pos;
    Vec3 normal{0, 1, 0};

    virtual ~ISurfaceDetector() = default;
    /// The ground point near `input`, looking against `up`; also stores found, pos and normal.
    virtual Vec3 detect(const Vec3& input, const Vec3& up) = 0;
};

/// Flat ground at height 0: the default until a real detector is installed.
class SurfaceDetectorStub : public ISurfaceDetector {
public:
    Vec3 detect(const Vec3& input, const Vec3& up) override;
};

} // namespace vorrel::strida
