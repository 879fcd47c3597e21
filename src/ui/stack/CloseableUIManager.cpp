/*
 * Keeps open screens in the order of their opening and closes them from the top. Each close runs
 * through DoClose(), which takes screens off one at a time with TryCloseTop(). OnClosed() may call
 * back into Open() or Close(), so isClosingUI and closingUI mark a close under way, and screens
 * opened meanwhile wait in supportQueue until the outermost close ends.
 */
#include "ui/stack/CloseableUIManager.h"

#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "ui/hud/PersistentUI.h"
#include "ui/popups/QuitGameUI.h"

ENGINE_REGISTER(CloseableUIManager);

namespace {

// The reference to a destroyed screen becomes null but keeps its slot until TryCloseTop() erases
// it, so counts and searches must skip it.
bool Exists(const Engine::Ref<ICloseable>& closeable) {
    return closeable;
}

Engine::Ref<PersistentUI> CurrentHud() {
    const auto session = GameSession::Current();
    return session ? session->PersistentUI() : nullptr;
}

} // namespace

Engine::Ref<CloseableUIManager> CloseableUIManager::Current() {
    const auto hud = CurrentHud();
    return hud ? hud->CloseableUIManager() : nullptr;
}

int CloseableUIManager::OpenCloseableCount() const {
    return static_cast<int>(std::ranges::count_if(stack, Exists));
}

Engine::Ref<ICloseable> CloseableUIManager::CurrentOpen() const {
    const auto top = std::find_if(stack.rbegin(), stack.rend(), Exists);
    return top == stack.rend() ? nullptr : *top;
}

bool CloseableUIManager::IsOnStack(const ICloseable* closeable) const {
    // Null is ruled out first, because it would match the slot of a destroyed screen.
    return closeable && std::ranges::find(stack, closeable, &Engine::Ref<ICloseable>::Get) != stack.end();
}

void CloseableUIManager::Tick() {
    if (handleBackButton && Engine::Input::BackPressed()) {
        Close();
    }
}

// A screen that is already on the stack keeps its place and does not move to the top.
void CloseableUIManager::Open(Engine::Ref<ICloseable> closeable) {
    if (!closeable) {
        Engine::Log::Error("Opening null closeable");
    } else if (!IsOnStack(closeable)) {
        (isClosingUI ? supportQueue : stack).push_back(closeable);
    }
}

void CloseableUIManager::Close(Engine::Ref<ICloseable> closeable) {
    // During OnClosed() the closing screen is already off the stack, but during CanClose() it is
    // still on it; the second test ignores a close requested from there.
    if (IsOnStack(closeable) && closeable != closingUI) {
        DoClose(closeable);
    }
}

void CloseableUIManager::Close() {
    if (AnyCloseableOpen()) {
        DoClose(CurrentOpen());
    } else if (const auto hud = CurrentHud()) {
        hud->QuitGameUI()->Open();
    }
}

void CloseableUIManager::CloseAll() {
    // With no screen open this passes null and does nothing, whereas Close() would offer to quit.
    Close(CurrentOpen());
}

void CloseableUIManager::DoClose(Engine::Ref<ICloseable> target) {
    const bool isNested = std::exchange(isClosingUI, true);
    const Engine::Ref<ICloseable> outerClosingUI = closingUI;

    // A listener may close the target in a nested call, so ask the stack rather than wait to meet the target.
    bool goesOn = true;
    while (goesOn) {
        // With A, B, C on the stack and B as target, C closes, then B, and A stays. The loop ends
        // early if a screen refuses or a new one is queued.
        goesOn = TryCloseTop() && IsOnStack(target) && supportQueue.empty();
    }

    closingUI = outerClosingUI;
    isClosingUI = isNested;
    if (!isNested) {
        // The flag is false again by now, so Open() puts these on the stack and not back in the
        // queue.
        for (const Engine::Ref<ICloseable>& queued : std::exchange(supportQueue, {})) {
            if (queued) {
                Open(queued);
            }
        }
    }
}

bool CloseableUIManager::TryCloseTop() {
    // The target is on the stack whenever DoClose() calls this, so a live screen remains and
    // back() is valid.
    std::erase_if(stack, std::not_fn(Exists));
    const Engine::Ref<ICloseable> top = stack.back();
    closingUI = top;
    try {
        if (!top->CanClose()) {
            return false;
        }
        // Taken off before OnClosed(), so that a nested Close() acts on the screens below and not
        // on this one again.
        stack.pop_back();
        top->OnClosed();
        // A screen that is still open after OnClosed() returns to the top, which also stops the
        // loop.
        if (top->IsOpen()) {
            stack.push_back(top);
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        const ICloseable& screen = *top;
        Engine::Log::Error("Failed to close {}", Engine::TypeName(typeid(screen)));
        Engine::Log::Exception("CloseableUIManager", error);
        return false;
    }
}
