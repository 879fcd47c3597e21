#pragma once

#include <utility>

namespace Engine {

/// Owns one GL object. It reads as empty once the context that it was made in is gone, so whatever uploads lazily
/// uploads again for a new window, and assets may outlive the last one.
class GlHandle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlHandle() = default;
    explicit GlHandle(Kind newKind);
    GlHandle(GlHandle&& other) noexcept { *this = std::move(other); }
    GlHandle& operator=(GlHandle&& other) noexcept;
    ~GlHandle();

    explicit operator bool() const { return id != 0 && context == currentContext; }
    unsigned Id() const { return id; }

    /// The window calls this when its context ends.
    static void AbandonAll() { ++currentContext; }

private:
    inline static int currentContext = 0;

    Kind kind = Kind::Buffer;
    unsigned id = 0;
    int context = 0;
};

} // namespace Engine
