/*
 * Maps each type of impact to fixed motor strengths and a duration, and plays them on the active
 * pad.
 */
#include "kits/haptics/haptics.h"

#include "engine/input/input_state.h"

namespace vorrel {
namespace {

struct Knock {
    float lowMotor;
    float highMotor;
    float seconds;
};

constexpr Knock lightKnock{0.1f, 0.4f, 0.06f};
constexpr Knock mediumKnock{0.55f, 0.7f, 0.12f};

} // namespace

void PlayHaptic(HapticType type)
{
    // Whatever is not a light impact gets the medium knock, and so would a newly added type.
    const Knock& knock = type == HapticType::LightImpact ? lightKnock : mediumKnock;
    Input().ActivePad().Rumble(knock.lowMotor, knock.highMotor, knock.seconds);
}

} // namespace vorrel
