/*
 * Drives a command table with a left and a right tab through taps and checks which centre is open.
 * Selecting or deselecting a BareTab calls Show, which sets isOpen and then raises OnTabOpen or
 * OnTabClose, so the table hears of a change however it came about. The fixture notes what
 * OnTabSwitch reports in switches, where a null entry means that no tab is active any more.
 */
#include "engine/WidgetTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/hud/BaseCommandTableTab.h"
#include "ui/hud/CommandTableUI.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// A tab that is its own centre.
class BareTab final : public BaseCommandTableTab {
public:
    void OnSelect() override { Show(true); }
    void OnDeselect() override {
        Show(false);
        // Runs after OnTabClose has been raised, so a test can change the scene between one tab's
        // closing and the next one's opening.
        if (afterClose) {
            afterClose();
        }
    }

    void Show(bool open) {
        isOpen = open;
        (open ? OnTabOpen : OnTabClose).Raise(*this);
    }

    bool isOpen = false;
    std::function<void()> afterClose;
};

ENGINE_REGISTER(BareTab);

class CommandTable : public WidgetTest {
public:
    CommandTable() {
        Show(R"(
rect: fill
CommandTableUI: {}
RowLayout: {}
children:
  Left: {use: UI/Hud/Tab, behaviour: BareTab}
  Right: {use: UI/Hud/Tab, behaviour: BareTab})");
        At<CommandTableUI>(".").OnTabSwitch.Add(this, [this](ICommandTableTab* tab) { switches.push_back(tab); });
    }

    static constexpr Engine::Vec2 OnLeft{100, 400};
    static constexpr Engine::Vec2 OnRight{440, 400};
    std::vector<ICommandTableTab*> switches;
};

TEST_F(CommandTable, GoesFromTabToTabWithoutTheHangarBetween) {
    BareTab& left = At<BareTab>("Left");
    BareTab& right = At<BareTab>("Right");
    Tap(OnLeft);
    Tap(OnRight);
    EXPECT_FALSE(left.isOpen);
    EXPECT_TRUE(right.isOpen);
    EXPECT_TRUE(root->Find("Right/Return")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Left/Return")->IsActiveSelf());

    // A centre that opens or closes by other means takes the bar with it.
    left.Show(true);
    // Left was opened by Show and not by a tap, yet right must still give way to it.
    EXPECT_FALSE(right.isOpen);
    left.Show(false);
    // The tap from left to right leaves no null between the two. The null at the end comes from
    // left closing with no successor.
    EXPECT_THAT(switches, ElementsAre(&left, &right, &left, nullptr));
}

TEST_F(CommandTable, OpensNoCentreOnceTheBarIsHidden) {
    BareTab& left = At<BareTab>("Left");
    BareTab& right = At<BareTab>("Right");
    Tap(OnLeft);
    // As the launch's results do, when leaving a hangar in mid-flight.
    left.afterClose = [this] { root->SetActive(false); };
    Tap(OnRight);
    EXPECT_FALSE(right.isOpen);
    EXPECT_EQ(At<CommandTableUI>(".").ActiveTab(), nullptr);
    // Right is reported although its centre never opens, and the null then takes it back.
    EXPECT_THAT(switches, ElementsAre(&left, &right, nullptr));

    left.afterClose = nullptr;
    root->SetActive(true);
    Tap(OnRight);
    EXPECT_TRUE(right.isOpen);
}

TEST_F(CommandTable, LockedTabShowsAPadlockAndCannotBeWoken) {
    BareTab& tab = At<BareTab>("Left");
    tab.SetLocked(true);
    // Making the tab interactable must not override the lock, so the tap below still does nothing.
    tab.SetInteractable(true);
    Tap(OnLeft);
    EXPECT_FALSE(tab.isOpen);
    EXPECT_EQ(At<Engine::Image>("Left/Button/Icon").ShownSprite()->Name(), "Lock");

    tab.SetLocked(false);
    Tap(OnLeft);
    EXPECT_TRUE(tab.isOpen);
}

} // namespace
