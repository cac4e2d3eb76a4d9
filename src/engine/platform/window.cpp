/*
 * Opens an SDL window with an OpenGL ES context and shows its frames. The constructor chooses a
 * video driver, starts SDL's video, sets the context's attributes and only then makes the window
 * and the context; the destructor takes them down in reverse. A step that fails there ends in
 * Fail, which throws.
 */
#include "engine/platform/window.h"

#include "engine/base/fatal_error.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded, because LeakSanitizer takes what an unloaded library's globals held for leaks.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif

namespace vorrel {
namespace {

[[noreturn]] void Fail(const std::string& problem)
{
    // The message is built first, as shutting video down may change SDL's error text. A
    // constructor that throws never reaches its destructor, so video is closed here.
    const FatalError error(problem + ": " + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw error;
}

/// Left to itself SDL would fall back on a driver that shows nothing. Wayland complains when tried without a session.
const char* VisibleDrivers()
{
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

} // namespace

Window::Window(const WindowOptions& options)
{
    // The override beats an SDL_VIDEODRIVER set in the environment; the default priority below
    // yields to it.
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no usable display");

    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                              options.size.y, flags);
    if (!window)
        Fail("cannot open a window");
    context = SDL_GL_CreateContext(window);
    if (!context)
        Fail("the display has no OpenGL ES 3.0");
    // Acts on the current context, so it follows the creation; each swap then waits for the
    // display's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window()
{
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::SizeInPixels() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::SetCursor(bool isVisible, bool isLocked)
{
    // Compared first, so that a repeated call leaves the mouse mode untouched.
    if (bool(SDL_GetRelativeMouseMode()) != isLocked)
        SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::ShowFrame()
{
    SDL_GL_SwapWindow(window);
}

} // namespace vorrel
