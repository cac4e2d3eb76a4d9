#pragma once

#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace vorrel {

struct WindowOptions {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< Draws into memory and needs no display.
};

/// A resizable window whose OpenGL ES 3 context is current on this thread.
class Window {
public:
    /// Throws a FatalError when there is no display or no such context.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 SizeInPixels() const;
    void SetCursor(bool isVisible, bool isLocked);
    void ShowFrame();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace vorrel
