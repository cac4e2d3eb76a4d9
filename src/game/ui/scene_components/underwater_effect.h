#pragma once

#include "engine/render/camera.h"

#include <vector>

/// The look from below the water's surface.
namespace vorrel {

/// On a camera: while it runs, the camera's finished picture is drawn through `_mat` onto the screen, and each frame
/// the settings go into the material's values of the same names.
class UnderwaterEffect : public Component {
public:
    ScreenMaterialPtr _mat;
    float _pixelOffset = 0.0f;    ///< How far the picture sways at most, in window pixels.
    float _noiseScale = 0.0f;     ///< How much of that sway the noise uses, 0 to 1.
    float _noiseFrequency = 0.0f; ///< Waves across the height of the screen.
    float _noiseSpeed = 0.0f;     ///< Their drift, per second.
    float _depthStart = 0.0f;     ///< Metres ahead that the murk begins.
    float _depthDistance = 0.0f;  ///< Metres over which it thickens to nothing but water; at 0 it begins at once.

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Pass() const;
};

/// Water that a camera can dip into: below `surface`, within `reach` metres of `centre` on the map (a circle, or a
/// square when `isSquare`), or beyond that reach when `isAround`, as the sea round an island.
struct WaterBody {
    Vec2 centre; ///< On the map: (x, z).
    float reach = 0.0f;
    float surface = 0.0f;
    bool isSquare = false;
    bool isAround = false;

    bool Covers(const Vec3& point) const;
};

/// Switches the effect on while the camera that it sits on is under any of the waters, and off above them.
class UnderwaterSwitch : public Component {
public:
    Ref<UnderwaterEffect> effect;
    std::vector<WaterBody> waters;

protected:
    /// After the camera rigs have placed their cameras.
    void OnPresent() override;
};

} // namespace vorrel
