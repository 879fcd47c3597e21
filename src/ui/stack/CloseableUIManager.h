#pragma once

#include "engine/scene/Component.h"
#include "ui/stack/ICloseable.h"

/// The stack of open screens. It decides what the back key closes, closes screens from the top down, and holds back
/// screens that open while a close is under way. A screen that is destroyed leaves the stack by itself.
class CloseableUIManager final : public Engine::Component {
public:
    /// The running session's stack, or null.
    static Engine::Ref<CloseableUIManager> Current();

    bool AnyCloseableOpen() const { return OpenCloseableCount() > 0; }
    int OpenCloseableCount() const;
    /// The top screen, or null.
    Engine::Ref<ICloseable> CurrentOpen() const;

    /// While false, the back key is ignored.
    bool HandleBackButton() const { return handleBackButton; }
    void SetHandleBackButton(bool handle) { handleBackButton = handle; }

    void Open(Engine::Ref<ICloseable> closeable);
    /// Closes the screen and every screen above it.
    void Close(Engine::Ref<ICloseable> closeable);
    /// The back action: closes the top screen, or offers to quit when there is none.
    void Close();
    /// Despite its name, closes the top screen only.
    void CloseAll();

private:
    void Tick() override;

    bool IsOnStack(const ICloseable* closeable) const;
    void DoClose(Engine::Ref<ICloseable> target);
    bool TryCloseTop();

    std::vector<Engine::Ref<ICloseable>> stack;
    std::vector<Engine::Ref<ICloseable>> supportQueue;
    Engine::Ref<ICloseable> closingUI;
    bool isClosingUI = false;
    bool handleBackButton = true;
};
