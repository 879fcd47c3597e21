#include "engine/render/Window.h"

#include "engine/render/gpu/GlHandle.h"

#include <SDL.h>

#if __has_feature(address_sanitizer)
/// The GL driver keeps some memory in its statics, which would look leaked if the driver were ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// The desktop's message bus, which SDL talks to, keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace Engine {
namespace {

/// Where a visible window may open. Without the session's runtime folder Wayland cannot be reached, and its library
/// would say so on a line of its own, so SDL is not asked to try it.
const char* VisibleDrivers() {
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool canReachWayland = SDL_getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
    return SDL_getenv("SDL_VIDEODRIVER") || canReachWayland ? nullptr : "x11,kmsdrm";
}

/// Mesa's software renderer colours tiles on a thread for each processor, and past a few each thread costs more
/// processor time than it gives frames: on 15 processors the late hangar drew as many frames with the focus on 6 as on
/// 15, on a twentieth fewer cores, and a window at 30 frames took the fewest cores on 6 of 4, 6, 8 and 15; on 4 it drew
/// a twentieth fewer frames with the focus. The renderer reads the count as it starts, and other drivers never read
/// it, so it is set before the first window opens. A count that the player chose is kept.
void LimitSoftwareRendererThreads() {
    constexpr int Threads = 6;
    setenv("LP_NUM_THREADS", std::to_string(std::min(Threads, SDL_GetCPUCount())).c_str(), 0);
}

} // namespace

Window::Window(const std::string& title, Vec2i size, Visibility visibility) {
    const bool isHidden = visibility == Visibility::Hidden;
    const auto fail = [this](std::string_view problem) {
        const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
        Close();
        throw std::runtime_error(message);
    };

    LimitSoftwareRendererThreads();
    const bool isLeftToSdl = !isHidden && !SDL_getenv("SDL_VIDEODRIVER");
    const bool isOpen = SDL_VideoInit(isHidden ? "offscreen" : VisibleDrivers()) == 0;
    // Left to itself, SDL falls back on drivers that show nothing.
    if (!isOpen || (isLeftToSdl && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")) {
        if (isLeftToSdl) {
            SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        }
        fail("There is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer smooths edges with samples and depth of its own, and draws rough ones straight into the window,
    // which then needs a depth buffer at least as fine as its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags = SDL_WINDOW_OPENGL | (isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fail("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(isHidden ? 0 : 1);
}

Window::~Window() {
    Close();
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

void Window::Minimize() {
    SDL_MinimizeWindow(window);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window);
}

void Window::Close() {
    GlHandle::AbandonAll();
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_VideoQuit();
}

} // namespace Engine
