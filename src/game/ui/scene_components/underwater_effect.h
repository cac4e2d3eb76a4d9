#pragma once

#include "engine/render/camera.h"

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

} // namespace vorrel
