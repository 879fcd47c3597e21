/*
 * Creates the GL objects behind an image at its first use, and copies pictures between images or
 * to the window. Framebuffer() builds the storage when drawing or copying first asks for it, which
 * is why const methods change the handles. BindAsTexture() creates nothing, so an image has to be
 * drawn into or copied to before it is sampled. Borrowed images return to a shared pool through
 * their pointer's deleter.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl32.h>

namespace Engine {
namespace {

std::vector<std::unique_ptr<RenderTarget>>& Pool() {
    static std::vector<std::unique_ptr<RenderTarget>> pool;
    return pool;
}

GlHandle AttachSamples(GLenum attachment, GLenum format, Vec2i size, GLsizei samples) {
    GlHandle buffer(GlHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

GlHandle AttachTexture(Vec2i size) {
    GlHandle texture(GlHandle::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    return texture;
}

/// Copying renderbuffers as they are, samples included, came with version 3.2; before it only images without samples
/// could be copied, by a blit.
bool CanCopyImages() {
    // Asked once and remembered, so a context must be current at the first call. Version 3.1 gives
    // false, 3.2 and 4.0 give true.
    static const bool canCopy = [] {
        GLint major = 0;
        GLint minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        return major > 3 || (major == 3 && minor >= 2);
    }();
    return canCopy;
}

} // namespace

void RenderTarget::ReturnToPool::operator()(RenderTarget* target) const {
    // Bounded, or dragging the window's corner would leave images of every size behind.
    constexpr std::size_t MostKept = 24;
    // Returns go to the back, so the front is the image returned longest ago. The pool's own
    // pointers have the plain deleter, so erasing one frees it: a return to a full pool drops one
    // and leaves 24.
    if (Pool().size() == MostKept) {
        Pool().erase(Pool().begin());
    }
    Pool().emplace_back(target);
}

RenderTarget::Temporary RenderTarget::Borrow(Vec2i size) {
    // A side of 0 becomes 1, so (0, 90) borrows an image of 1 by 90.
    size = glm::max(size, 1);
    const auto found = std::ranges::find(Pool(), size, &RenderTarget::size);
    if (found == Pool().end()) {
        return Temporary(std::make_unique<RenderTarget>(size).release());
    }
    // Released first, so that the erased slot is null and the image lives on with its new owner.
    Temporary target(found->release());
    Pool().erase(found);
    return target;
}

unsigned RenderTarget::Framebuffer() const {
    if (use == Use::Window) {
        return 0;
    }
    if (!framebuffer) {
        framebuffer = GlHandle(GlHandle::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        if (use != Use::Image) {
            const GLsizei samples = use == Use::Scene ? 4 : 0;
            color = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
            depth = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
        } else {
            color = AttachTexture(size);
        }
    }
    return framebuffer.Id();
}

void RenderTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, color.Id());
}

void RenderTarget::CopyTo(const RenderTarget* destination) const {
    // Both are fetched before either is bound, since creating a framebuffer binds it for reading
    // and drawing alike.
    const GLuint from = Framebuffer();
    const GLuint to = destination ? destination->Framebuffer() : 0;
    // The scissor box would clip the blit. From a Scene target the blit also resolves the four
    // samples of each pixel into one.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

bool RenderTarget::CanCopyWhole(Use use) {
    return use == Use::RoughScene || (use == Use::Scene && CanCopyImages());
}

void RenderTarget::CopyWholeTo(const RenderTarget& destination) const {
    // Called for the storage they create, as the copy needs the ids of both colour and depth.
    Framebuffer();
    destination.Framebuffer();
    if (CanCopyImages()) {
        for (const auto& [from, to] : {std::pair(&color, &destination.color), std::pair(&depth, &destination.depth)}) {
            glCopyImageSubData(from->Id(), GL_RENDERBUFFER, 0, 0, 0, 0, to->Id(), GL_RENDERBUFFER, 0, 0, 0, 0, size.x,
                               size.y, 1);
        }
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Engine
