#pragma once

#include "engine/math/color.h"
#include "engine/scene/layer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class MeshRenderer;

/// How a beam looks, and the flag that ends it. A beam's shooter carries one as the model for the beams it fires.
class BeamParam : public Component {
public:
    Color BeamColor = Color(0.3f, 0.9f, 1.0f);
    float Scale = 1.0f; ///< Of the beam's thickness and of its wave.
    bool bEnd = false;  ///< Set it to let the beam die away.
};

/// A beam that shoots out along its object's forward to its full length, or to the first solid thing in its way, burns
/// there until its BeamParam's end flag is set, then thins out and is gone. Its body is scaled along z to the length,
/// and in x and y as it fades.
class BeamShot : public UpdateFromEx {
public:
    Ref<SceneObject> body;     ///< A unit long along +Z, with the hurting trigger on it.
    Ref<MeshRenderer> glow;    ///< Takes the beam's colour.
    float maxLength = 30.0f;   ///< In metres.
    float growSpeed = 90.0f;   ///< In m/s.
    float fadeSeconds = 0.35f; ///< From the end flag until it is gone.
    /// What ends it short of its full length, the player's body among them, so that it never shines on through the
    /// player into the camera behind. Nothing when empty.
    LayerMask stopsAt;

    float Length() const { return length; }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    float Reach() const;

    float length = 0.0f;
    float fade = 1.0f; ///< 1 while it burns, down to 0.
};

/// A ring that flashes out from where a beam starts.
class BeamWave : public UpdateFromEx {
public:
    Ref<MeshRenderer> ring;
    Color waveColor = Color::White();
    float seconds = 0.6f;
    float growth = 4.0f; ///< How many times its size it reaches.

    void UpdateMe() override;

private:
    float age = 0.0f;
};

} // namespace vorrel
