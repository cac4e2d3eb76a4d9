/*
 * Mixes the robot's and the portal's sounds in code out of shared ingredients. Each function keeps
 * its clip in a static, so the mix is set up on the first call and later calls hand out the same
 * clip.
 */
#include "content/robot/robot_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& RobotStep()
{
    static const AudioClipPtr clip = MakeSound("RobotStep", 0.5f, Loudness::Normal, [] {
        return Thump(0.45f, 70) + Clang(0.3f, 180) * 0.25f + Rubble(0.4f, 900) * 0.2f;
    });
    return clip;
}

const AudioClipPtr& RobotShot()
{
    static const AudioClipPtr clip = MakeSound("RobotShot", 0.6f, Loudness::Normal, [] {
        return Blast(0.45f) * 0.8f + Smack(0.08f, 2600) + Clang(0.35f, 420) * 0.2f;
    });
    return clip;
}

const AudioClipPtr& RobotPowerUp()
{
    static const AudioClipPtr clip = MakeSound("RobotPowerUp", 2.2f, Loudness::Normal, [] {
        // The closing thump starts at 1.7 s and lasts 0.5 s, so it ends with the clip at 2.2 s.
        return Buzz(2.0f, {60, 90, 160, 240}) * 0.5f + Whoosh(2.2f, {300, 1200, 2500}) * 0.4f +
               Thump(0.5f, 60).After(1.7f);
    });
    return clip;
}

const AudioClipPtr& PortalOpening()
{
    static const AudioClipPtr clip = MakeSound("PortalOpening", 2.5f, Loudness::Normal, [] {
        const Contour pitch{300, 500, 900, 1600};
        // The chime, too, ends with its clip: 1.3 s and 1.2 s make 2.5 s.
        return (Sine(2.5f, pitch) * 0.4f + Noise(2.5f).BandPass(pitch, 6) * 0.3f).Held(0.6f, 0.6f) +
               Chime(1.2f, 1900).After(1.3f) * 0.5f;
    });
    return clip;
}

} // namespace vorrel::sounds
