#pragma once

#include "engine/core/Event.h"

/// What the screen stack needs of a screen. Whoever implements it must also be an Engine::Tracked.
class ICloseable {
public:
    /// Raised after the screen has closed.
    Engine::Event<ICloseable&> OnClose;

    virtual ~ICloseable() = default;

    /// While false, the screen refuses every close, and so shields the screens below it.
    virtual bool CanClose() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    /// The stack calls this once it has taken the screen off. A screen that is still open afterwards is put back.
    virtual void OnClosed() = 0;
};
