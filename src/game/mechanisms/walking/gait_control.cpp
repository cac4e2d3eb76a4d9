/*
 * Polls the digit keys and writes the matching set of gait parameters into a walker and its
 * stepping engine. UpdateMe finds the walker first, then routes a held key to selectButton, which
 * recolours the panel, calls resetGait and then one init method. The init methods set just a part
 * of the parameters, so they count on the reset having run before them.
 */
#include "game/mechanisms/walking/gait_control.h"

#include "engine/input/input_state.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "game/mechanisms/walking/move_control1.h"
#include "game/mechanisms/walking/strida_stepper5.h"

#include <array>

namespace vorrel::strida {
namespace {

constexpr Color chosen{0.35f, 0.8f, 0.4f};
constexpr Color other{0.6f, 0.6f, 0.62f};

constexpr std::array presetKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};

// Null while the walker has no strida; the presets then change at most the walker's speed.
Stepper5* EngineOf(MoveControl1& walker)
{
    return walker.strida ? &walker.strida->engine : nullptr;
}

/// The first two legs' planners, those that exist.
template <class Change>
void Legs(Stepper5& engine, Change change)
{
    for (std::size_t i = 0; i < engine.steps.size() && i < 2; ++i)
        change(*engine.steps[i], int(i));
}

} // namespace

void GaitControl::UpdateMe()
{
    // While bti is empty the lookup repeats, and keys do nothing until both the walker and its
    // strida are found.
    if (!bti) {
        mc = Object().Get<MoveControl1>();
        if (mc && mc->strida)
            bti = mc->strida;
        if (!mc || !bti)
            return;
    }
    // A held key applies its preset again in every frame.
    for (std::size_t i = 0; i < presetKeys.size(); ++i) {
        if (Input().KeyState(presetKeys[i]).isHeld)
            selectButton(int(i));
    }
}

void GaitControl::selectButton(int i)
{
    // Without a panel the digit keys have no effect either.
    if (!panelWithButtons)
        return;
    const std::vector<SceneObject*>& buttons = panelWithButtons->Children();
    // The preset is applied from inside this loop, so an index without a child changes no gait:
    // with three children, i = 3 merely paints their buttons in the `other` colour.
    for (int j = 0; j < int(buttons.size()); ++j) {
        if (buttons[std::size_t(j)]->Get<Button>()) {
            if (Image* look = buttons[std::size_t(j)]->Get<Image>())
                look->color = j == i ? chosen : other;
        }
        if (j != i || !mc)
            continue;
        // Clears what an earlier preset left, such as Heavy's speed of 1 and undock pause of 0.5,
        // which Boxer does not set itself.
        resetGait(*mc);
        switch (i) {
        case 0:
            initBoxer(*mc);
            break;
        case 1:
            initAgile(*mc);
            break;
        case 2:
            initConfident(*mc);
            break;
        case 3:
            initHeavy(*mc);
            break;
        case 4:
            initWounded(*mc);
            break;
        default:
            break;
        }
    }
}

void GaitControl::resetGait(MoveControl1& walker)
{
    walker.speed = 4;
    if (Stepper5* engine = EngineOf(walker)) {
        engine->downOnStep = 0.7f;
        engine->cogAccel = 10;
        engine->bodyLenHelp = 0;
        Legs(*engine, [](Step2& leg, int) { leg.undockPause = 0; });
    }
}

void GaitControl::initBoxer(MoveControl1& walker)
{
    if (Stepper5* engine = EngineOf(walker)) {
        engine->cogUpDown = 1;
        engine->cogAngle = 0.15f;
        engine->hipFlexibility = 0;
        engine->bodyLenHelp = -0.6f;
    }
}

void GaitControl::initAgile(MoveControl1& walker)
{
    if (Stepper5* engine = EngineOf(walker)) {
        engine->cogUpDown = 1;
        engine->cogAngle = 0.3f;
        engine->hipFlexibility = 1;
        engine->bodyLenHelp = 0.6f;
    }
}

void GaitControl::initConfident(MoveControl1& walker)
{
    if (Stepper5* engine = EngineOf(walker)) {
        engine->cogUpDown = -1;
        engine->cogAngle = -0.1f;
        engine->hipFlexibility = 0.4f;
        engine->bodyLenHelp = 0.6f;
    }
}

void GaitControl::initHeavy(MoveControl1& walker)
{
    walker.speed = 1;
    if (Stepper5* engine = EngineOf(walker)) {
        engine->downOnStep = 0.8f;
        engine->cogUpDown = -1;
        engine->cogAngle = 0.15f;
        engine->cogAccel = 2;
        engine->hipFlexibility = 0;
        Legs(*engine, [](Step2& leg, int) { leg.undockPause = 0.5f; });
    }
}

void GaitControl::initWounded(MoveControl1& walker)
{
    walker.speed = 1;
    if (Stepper5* engine = EngineOf(walker)) {
        engine->cogUpDown = -1;
        engine->cogAngle = 0.3f;
        engine->cogAccel = 3;
        engine->hipFlexibility = 0;
        engine->bodyLenHelp = -1;
        // Makes the gait uneven: leg 0 gets a pause of 0.5 and a minimum speed of 3, leg 1 gets 0
        // and 4.
        Legs(*engine, [](Step2& leg, int i) {
            leg.undockPause = i == 0 ? 0.5f : 0.0f;
            leg.stepSpeedMin = i == 0 ? 3.0f : 4.0f;
        });
    }
}

void GaitControl::initHeavyRun(MoveControl1& walker)
{
    // Heavy has to come first, because it sets the speed to 1 and would undo the 2 set below. It
    // leaves bodyLenHelp alone.
    initHeavy(walker);
    walker.speed = 2;
    if (Stepper5* engine = EngineOf(walker))
        engine->bodyLenHelp = -0.5f;
}

} // namespace vorrel::strida
