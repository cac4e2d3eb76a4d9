/*
 * Matches newly pressed arrow keys one by one against a fixed sequence and activates the weapons
 * object when the last one fits.
 */
#include "game/player/debug_object.h"

#include "engine/base/log.h"
#include "game/core/input_utility.h"

namespace vorrel {
namespace {

constexpr std::array keyCodes{Key::Up, Key::Down, Key::Left, Key::Right};
constexpr std::array CheatCommand{Key::Left, Key::Up, Key::Right, Key::Up, Key::Left, Key::Down, Key::Right, Key::Down};

} // namespace

void DebugObject::UpdateMe()
{
    for (const Key key : keyCodes) {
        if (!InputUtility::GetKeyDown(key))
            continue;
        // After Left and Up, Right raises the count to 3, while another key drops it to 0. The
        // reset on completion keeps the index below 8, the sequence's length.
        cmdSeq = key == CheatCommand[cmdSeq] ? cmdSeq + 1 : 0;
        if (cmdSeq < CheatCommand.size())
            continue;
        cmdSeq = 0;
        ++kcnt;
        Log("The debug weapons are out");
        if (Weapons)
            Weapons->SetActive(true);
    }
}

} // namespace vorrel
