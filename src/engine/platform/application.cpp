/*
 * Ties the world to its window, renderer, sound and storage, and runs the real-time loop. Each
 * turn of Run pumps events, simulates and draws a frame, then sleeps towards the target rate.
 * Drawing lags by design: Draw first shows the frame drawn before and then starts the new one,
 * with isDrawnFrameWaiting recording that a frame is still to be shown.
 */
#include "engine/platform/application.h"

#include "engine/input/input_state.h"
#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/resolution_governor.h"
#include "engine/platform/screen.h"
#include "engine/platform/screen_capture.h"
#include "engine/storage/user_data.h"
#include "engine/ui/interface.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <thread>

namespace vorrel {
namespace {

using WallClock = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

constexpr WallSeconds minimisedPollInterval(0.1);

/// Wakes this much early and leaves the rest to the display's own beat, so that no refresh is missed.
constexpr WallSeconds pacingMargin(0.001);

// Gives an empty string when the file is missing or cannot be read.
std::string FirstLineOf(const std::filesystem::path& file)
{
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

void SetScreenSize(const glm::ivec2& size)
{
    // At least one pixel each way, so that a window of no size cannot lead to a division by zero.
    Screen().width = std::max(size.x, 1);
    Screen().height = std::max(size.y, 1);
}

} // namespace

// The seed is read from `options`, since `chosen` has been moved from by then. This relies on
// `options` being declared before `world`.
Application::Application(ApplicationOptions chosen) : options(std::move(chosen)), world(options.seed)
{
    World::Make<InputState>(); // First, so that every other service sees the frame's input.
    SetScreenSize(options.window.size);
    Device().isPhone = options.isPhone;
    if (!options.window.offscreen) {
        OpenWindow();
        // Replaces the size asked for with the real one in pixels, which can differ on a scaled
        // display.
        SetScreenSize(window->SizeInPixels());
        Device().name = FirstLineOf("/proc/sys/kernel/hostname");
        Device().model = FirstLineOf("/sys/class/dmi/id/product_name");
    }
    World::Make<UserData>(options.dataFolder);
    World::Make<AudioOutput>(options.audio);
    World::Get<ScreenCapture>().source = [this] { return Draw().ReadFrame(); };
}

Application::~Application()
{
    // Sent while the world, window and renderer all still exist, since members are destroyed only
    // after this body.
    world.applicationQuitting();
}

void Application::OpenWindow()
{
    window.emplace(options.window);
    renderer.emplace(options.quality);
}

Renderer& Application::Draw(const std::function<void()>& onceShown)
{
    if (!renderer)
        OpenWindow();
    // What needs no drawing state is made first, while the last frame's pixels may still be drawn.
    const Overlay overlay = BuildInterfaceOverlay();
    renderer->Prepare();
    // Must come before the new drawing, so that `onceShown` runs with the last frame out and the
    // next not yet begun.
    ShowDrawnFrame();
    if (onceShown)
        onceShown();
    renderer->Draw(overlay);
    isDrawnFrameWaiting = true;
    return *renderer;
}

void Application::ShowDrawnFrame()
{
    // Clearing the flag as it is read lets each frame be shown once. The first Draw finds nothing
    // waiting.
    if (!std::exchange(isDrawnFrameWaiting, false))
        return;
    if (options.window.offscreen)
        renderer->Finish();
    else
        window->ShowFrame();
}

void Application::Run()
{
    EventPump events;
    WallClock::time_point lastFrame = WallClock::now();
    while (!world.IsQuitRequested()) {
        events.Pump();
        if (events.IsMinimised()) {
            std::this_thread::sleep_for(minimisedPollInterval);
            // Keeps the time spent minimised out of the next frame's length, which would otherwise
            // be one huge step.
            lastFrame = WallClock::now();
            continue;
        }
        // One reading ends the last frame and begins this one, so no time is lost between them.
        const WallClock::time_point now = WallClock::now();
        SetScreenSize(window->SizeInPixels());
        // The last frame is shown when this one is drawn: its pixels were drawn while this one was simulated.
        world.RunFrame(WallSeconds(now - std::exchange(lastFrame, now)).count(), [this] { Draw(); });
        FitResolution(WallSeconds(WallClock::now() - now).count());
        window->SetCursor(Screen().isCursorVisible, Screen().isCursorLocked);
        // At a target of 60 the loop wakes about 15.7 ms after the frame began. A frame that took
        // longer does not sleep at all.
        std::this_thread::sleep_until(now + WallSeconds(1.0 / std::max(Screen().targetFrameRate, 1)) - pacingMargin);
    }
}

std::optional<glm::ivec2> ParseWindowSize(std::string_view text)
{
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    const auto parse = [](std::string_view digits, int& number) {
        // Reading must use up all the digits: "1280x720" passes, while "1280x", "1280x720p" and
        // "32x720" give nothing.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        return error == std::errc() && end == digits.end() && number >= smallest && number <= largest;
    };
    glm::ivec2 size;
    const std::size_t cross = text.find('x');
    if (cross == text.npos || !parse(text.substr(0, cross), size.x) || !parse(text.substr(cross + 1), size.y))
        return std::nullopt;
    return size;
}

} // namespace vorrel
