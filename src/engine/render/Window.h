#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A window and its GL context, which all drawing needs. Whoever owns it polls the events.
class Window {
public:
    /// A hidden window needs no display.
    enum class Visibility { Shown, Hidden };

    /// Throws std::runtime_error, with one clear line, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, Vec2i size, Visibility visibility = Visibility::Shown);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return window; }
    /// In pixels.
    Vec2i Size() const;
    void Minimize();
    void SwapBuffers();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace Engine
