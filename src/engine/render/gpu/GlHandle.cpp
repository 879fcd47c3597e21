/*
 * Makes and deletes one GL object per handle, picking the GL call by kind and stamping the handle
 * with the context count it was made under.
 */
#include "engine/render/gpu/GlHandle.h"

#include <GLES3/gl3.h>

namespace Engine {

GlHandle::GlHandle(Kind newKind) : kind(newKind), context(currentContext) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
}

// The swap leaves the old object with `other`, whose destructor deletes it. The move constructor
// swaps from an empty handle, so its source ends up empty.
GlHandle& GlHandle::operator=(GlHandle&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(context, other.context);
    return *this;
}

GlHandle::~GlHandle() {
    // An id from an ended context is dropped without a GL call, as the same number may name
    // another object now.
    if (!*this) {
        return;
    }
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

} // namespace Engine
