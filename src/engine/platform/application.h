#pragma once

#include "engine/audio/audio_output.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <filesystem>

namespace vorrel {

struct ApplicationOptions {
    WindowOptions window; ///< An offscreen window is only opened when something is drawn.
    AudioDevice audio = AudioDevice::Speakers;
    std::filesystem::path dataFolder;
    bool isPhone = false;
    std::uint64_t seed = 1;
    DrawQuality quality = DrawQuality::Automatic;
};

/// A world with its window, sound and storage. Fill the catalog and request a scene, then run it.
class Application {
public:
    /// Throws a FatalError when there is no usable display.
    explicit Application(ApplicationOptions chosen);

    /// Announces the quit to the world before it goes.
    ~Application();

    /// Plays in real time until the window is closed or the game asks to quit.
    void Run();

    /// Draws the world as it stands, after showing the frame drawn before, and calls `onceShown` between the two. The
    /// renderer can then be asked for the picture or its cost. The frame is shown by the next Draw, so that the game
    /// can work on the next frame while this one's pixels are drawn.
    Renderer& Draw(const std::function<void()>& onceShown = nullptr);

private:
    void OpenWindow();

    /// Waits for the frame drawn last and puts it on the screen, if it is not there yet.
    void ShowDrawnFrame();

    ApplicationOptions options;
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    bool isDrawnFrameWaiting = false; ///< Drawn and not yet shown.
    World world;
};

/// Reads "1280x720".
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

} // namespace vorrel
