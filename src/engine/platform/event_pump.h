#pragma once

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace vorrel {

class Pad;

/// Carries the system's events into the current world: input, pads coming and going, focus, closing.
/// On the phone profile the mouse stands in for a finger.
class EventPump {
public:
    EventPump();
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    void Pump();

    bool IsMinimised() const { return isMinimised; }

private:
    struct Controller {
        _SDL_GameController* device;
        Pad* pad;
    };

    void OnWindowEvent(const SDL_Event& event);
    void OnPointerEvent(const SDL_Event& event);
    void OnPadEvent(const SDL_Event& event);
    void PlugIn(int deviceIndex);
    void SetFocused(bool focused);

    std::map<std::int32_t, Controller> controllers;
    bool isFocused = true;
    bool isMinimised = false;
};

} // namespace vorrel
