#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

/// What makes copies of one object look different, or alive, as a scene starts.
namespace vorrel {

/// Hides each of its children by the toss of a coin.
class RandomActiveChildren : public Component {
protected:
    void OnFirstFrame() override;
};

/// Nudges each child of the parent along its own up a hair, so that faces laid on one another do not flicker.
class ZFighter : public Component {
public:
    float zMax = 0.001f; ///< Metres.
    float zMin = -0.001f;
    Ref<SceneObject> parent;

protected:
    void OnFirstFrame() override;
};

/// After the first click, gives the object's material a new bright colour at every interval.
class GamingFlash : public Component {
public:
    MaterialPtr material;
    float interval = 0.4f; ///< Seconds.

protected:
    void OnFrame() override;

private:
    float lastFlash = 0.0f;
    bool started = false;
    MaterialPtr own;
};

/// Kills the particles of its system that fall below a height, ten times a second.
class DestroyParticlesBelow : public Component {
public:
    float destroyBelow = 0.0f; ///< Metres.

protected:
    void OnFirstFrame() override;
};

/// Sways back and forth about two axes, as a hanging sign in the wind.
class ConeRot : public Component {
public:
    float speed = 2.0f;        ///< Radians of the swing a second.
    float maxRotation = 45.0f; ///< Degrees.

protected:
    void OnFirstFrame() override { curRot = Object().EulerAngles(); }
    void OnFrame() override;

private:
    Vec3 curRot;
};

} // namespace vorrel
