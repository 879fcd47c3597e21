#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/GlHandle.h"

#include <memory>

namespace Engine {

/// An image to draw into. It takes no GL memory until it is used.
class RenderTarget {
public:
    /// A scene target has a depth buffer; it can be copied from, but not sampled. A rough one does not smooth edges.
    /// The window's target is the window's own picture, with the window's depth, and can be neither sampled nor kept.
    enum class Use { Image, Scene, RoughScene, Window };

    struct ReturnToPool {
        void operator()(RenderTarget* target) const;
    };
    using Temporary = std::unique_ptr<RenderTarget, ReturnToPool>;

    explicit RenderTarget(Vec2i newSize, Use newUse = Use::Image) : size(newSize), use(newUse) {}
    /// An image from the pool, with whatever it last held.
    static Temporary Borrow(Vec2i size);

    Vec2i Size() const { return size; }
    Use GetUse() const { return use; }
    bool IsWindow() const { return use == Use::Window; }
    /// False until it is first used in the current context, and so holds nothing yet.
    bool HasStorage() const { return use == Use::Window || static_cast<bool>(framebuffer); }
    void BindForDrawing() const;
    void BindAsTexture(int unit) const;
    /// Null stands for the window.
    void CopyTo(const RenderTarget* destination) const;
    /// Whether a scene target of this use can be copied whole, samples and depth included, into another like it.
    static bool CanCopyWhole(Use use);
    /// Into one of the same size and use.
    void CopyWholeTo(const RenderTarget& destination) const;

private:
    unsigned Framebuffer() const;

    Vec2i size;
    Use use;
    mutable GlHandle framebuffer;
    mutable GlHandle color;
    mutable GlHandle depth;
};

} // namespace Engine
