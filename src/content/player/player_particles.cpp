#include "content/player/player_particles.h"

#include "content/models/palette.h"

namespace vorrel::player {
namespace {

void AddLoop(SceneObject& object, ParticleSettings settings)
{
    auto& system = object.Add<ParticleSystem>();
    system.settings = std::move(settings);
    system.loops = true;
}

} // namespace

ParticleSystem& AddHoofDust(SceneObject& object)
{
    auto& dust = object.Add<ParticleSystem>();
    dust.playsWhenEnabled = false;
    dust.settings = {
        .angle = {50.0f, 90.0f},
        .lifetime = {0.3f, 0.5f},
        .speed = {0.8f, 2.2f},
        .gravity = -0.1f,
        .drag = 4.0f,
        .spin = {20.0f, 90.0f},
        .size = {0.18f, 0.34f},
        .sizeOverLife = {0.5f, 1.0f, 1.2f},
        .colors = {palette::cream, palette::white},
        .colorOverLife = {Color(1, 1, 1, 0.75f), Color(1, 1, 1, 0.0f)},
        .sprite = Sprite::Puff,
    };
    return dust;
}

void AddSpeedLines(SceneObject& object)
{
    // Born on a ring well ahead, they fly straight at the camera, and so fan out from the middle of the view.
    object.SetLocalPosition(axis::forward * 5.0f);
    AddLoop(object, {
                        .rate = 110.0f,
                        .direction = axis::back,
                        .angle = 90.0f,
                        .radius = {2.6f, 4.2f},
                        .lifetime = 0.2f,
                        .drift = axis::back * 20.0f,
                        .isLocal = true,
                        .size = {0.03f, 0.06f},
                        .colorOverLife = {Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.7f), Color(1, 1, 1, 0.7f)},
                        .sprite = Sprite::Spark,
                        .facing = Facing::Velocity,
                        .stretch = 0.07f,
                    });
}

void AddGrit(SceneObject& object)
{
    AddLoop(object, {
                        .rate = 9.0f,
                        .radius = {0.1f, 0.3f},
                        .lifetime = {0.5f, 0.9f},
                        .speed = {0.3f, 1.2f},
                        .gravity = 0.8f,
                        .spin = {90.0f, 300.0f},
                        .size = {0.06f, 0.14f},
                        .colors = {palette::paving, palette::steel},
                        .sprite = Sprite::Burst,
                    });
}

void AddBeamCharge(SceneObject& object, bool isFull)
{
    // Small sparks close about the antlers: the camera looks past them at what the deer aims at, so a larger glow
    // would hide the target. The full charge shows by its colour and a denser crackle, not by its size.
    const float reach = isFull ? 0.3f : 0.2f;
    AddLoop(object, {
                        .rate = isFull ? 40.0f : 20.0f,
                        .radius = {0.0f, reach},
                        .lifetime = {0.06f, 0.12f},
                        .spin = 60.0f,
                        .isLocal = true,
                        .size = {0.6f * reach, reach},
                        .colors = {isFull ? palette::magenta : palette::cyan, palette::white},
                        .sprite = Sprite::Bolt,
                    });
}

} // namespace vorrel::player
