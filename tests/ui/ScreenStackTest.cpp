/*
 * Tests the order in which a stack of open screens closes and what can stop it on the way. The
 * stack calls OnClosed on a FakeScreen, which notes its name, settles isOpen and raises OnClose. A
 * test interferes through canClose, staysOpen or a listener on OnClose, then compares the shared
 * list of names. With a to d opened in that order, closing a has to pass through d, c and b first.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "ui/stack/CloseableUIManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A screen that writes its name in a list when it is closed.
struct FakeScreen final : Engine::Tracked, ICloseable {
    FakeScreen(char newName, std::vector<char>& newClosed) : name(newName), closed(newClosed) {}

    bool CanClose() const override { return canClose; }
    bool IsOpen() const override { return isOpen; }
    void Close() override {}

    void OnClosed() override {
        closed.push_back(name);
        // Settled before the event, so listeners see the final state. With staysOpen set, the
        // screen still reports itself open after the call.
        isOpen = staysOpen;
        OnClose.Raise(*this);
    }

    char name;
    std::vector<char>& closed;
    bool canClose = true;
    bool isOpen = true;
    bool staysOpen = false;
};

/// Four screens are open, with a at the bottom and d on top.
class ScreenStack : public EngineTest {
public:
    ScreenStack() {
        for (FakeScreen* screen : {&a, &b, &c, &d}) {
            stack->Open(screen);
        }
    }

    static void PressBack() {
        Engine::Input::FeedKey(Engine::Key::Back);
        Step(2);
    }

    Engine::Ref<CloseableUIManager> stack = Make("CloseableUIManager: {}")->Get<CloseableUIManager>();
    // Declared before the screens, which hold a reference to it, so it is built before them and
    // destroyed after them.
    std::vector<char> closed;
    FakeScreen a{'a', closed}, b{'b', closed}, c{'c', closed}, d{'d', closed}, late{'x', closed};
};

TEST_F(ScreenStack, ClosesFromTheTopDownToTheTarget) {
    // Opening b again neither moves it to the top nor adds it twice: the close still takes d and c
    // first and leaves a alone.
    stack->Open(b);
    stack->Close(b);
    EXPECT_THAT(closed, ElementsAre('d', 'c', 'b'));
    EXPECT_EQ(stack->OpenCloseableCount(), 1);
}

TEST_F(ScreenStack, BackKeyAndCloseAllTakeOneScreenEach) {
    stack->SetHandleBackButton(false);
    PressBack();
    EXPECT_THAT(closed, IsEmpty());

    stack->SetHandleBackButton(true);
    PressBack();
    // Takes just the top screen, which is c once the back key has closed d.
    stack->CloseAll();
    EXPECT_THAT(closed, ElementsAre('d', 'c'));
}

TEST_F(ScreenStack, RefusingScreenShieldsThoseBelow) {
    c.canClose = false;
    // This closes d, then stops at c's refusal although a was the target. The back key meets the
    // same refusal.
    stack->Close(a);
    PressBack();
    EXPECT_THAT(closed, ElementsAre('d'));
}

TEST_F(ScreenStack, ScreenThatStaysOpenEndsTheClose) {
    c.staysOpen = true;
    stack->Close(a);
    // c was told to close and noted its name, but still reports itself open, so the walk goes no
    // deeper than c.
    EXPECT_THAT(closed, ElementsAre('d', 'c'));
    EXPECT_EQ(stack->CurrentOpen(), &c);
}

TEST_F(ScreenStack, ScreenOpenedByAListenerEndsTheCloseAndLandsOnTop) {
    d.OnClose.Add(this, [this] {
        stack->Open(late);
        stack->Open(late);
    });
    stack->Close(a);
    EXPECT_THAT(closed, ElementsAre('d'));
    EXPECT_EQ(stack->CurrentOpen(), &late);
    // These are a, b, c and late. The second Open of late added nothing.
    EXPECT_EQ(stack->OpenCloseableCount(), 4);
}

TEST_F(ScreenStack, NestedCloseOfTheTargetSparesTheScreensBeneath) {
    // This closes c while the outer close is still busy with d. The outer one must notice that its
    // target is gone, or it would go on into b and a.
    d.OnClose.Add(this, [this] { stack->Close(c); });
    stack->Close(c);
    EXPECT_THAT(closed, ElementsAre('d', 'c'));
}

TEST_F(ScreenStack, FailingScreenIsLoggedAndTheStackGoesOn) {
    ExpectError("Failed to close");
    ExpectError("broken");
    d.OnClose.Add(this, [] { throw std::runtime_error("broken"); });
    stack->Close(a);
    PressBack();
    // The exception ends the close of a after d, but d still leaves the stack, so the back key
    // finds c on top.
    EXPECT_THAT(closed, ElementsAre('d', 'c'));
}

TEST_F(ScreenStack, DestroyedScreenLeavesTheStack) {
    {
        FakeScreen modal{'m', closed};
        modal.canClose = false;
        stack->Open(modal);
    }
    // The modal refused to close, yet its destruction at the end of the block took it off the
    // stack, so d is on top again.
    EXPECT_EQ(stack->OpenCloseableCount(), 4);
    PressBack();
    EXPECT_THAT(closed, ElementsAre('d'));
}

} // namespace
