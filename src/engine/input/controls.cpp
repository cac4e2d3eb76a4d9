/*
 * Turns a key's name into a Key through SDL's table of scancodes, which works because the two
 * number their keys alike.
 */
#include "engine/input/controls.h"

#include <SDL_keyboard.h>

#include <string>

namespace vorrel {

static_assert(int(Key::A) == SDL_SCANCODE_A && int(Key::Space) == SDL_SCANCODE_SPACE &&
              int(Key::Up) == SDL_SCANCODE_UP && int(Key::RightShift) == SDL_SCANCODE_RSHIFT &&
              keyCount == SDL_NUM_SCANCODES);

std::optional<Key> KeyFromName(std::string_view name)
{
    // The copy gives SDL the closing null that a string_view may lack.
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(Key(code));
}

} // namespace vorrel
