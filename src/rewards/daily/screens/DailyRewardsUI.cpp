/*
 * Builds the calendar's tiles once, one for each database row, and keeps their states in step with
 * the current reward index. Setup starts two routines: one sets the states and sets them again
 * when the reward becomes available, the other waits a frame and scrolls to the tile whose state
 * marks it as present. Obtaining a reward starts the state routine again but does not scroll.
 */
#include "rewards/daily/screens/DailyRewardsUI.h"

#include "app/GameSession.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Collections.h"
#include "foundation/tweens/Tween.h"
#include "production/Player.h"
#include "rewards/Rewards.h"
#include "rewards/daily/DailyRewardDatabase.h"
#include "rewards/daily/screens/DailyRewardItemUI.h"

ENGINE_REGISTER(DailyRewardsUI);

namespace {

constexpr float ScrollTime = 0.2f;

Rewards& Schedule() {
    return GameSession::Current()->Player().Rewards();
}

} // namespace

void DailyRewardsUI::Describe(Engine::Fields& fields) {
    fields("rewardItemSize00", rewardItemSize00);
    fields("rewardItemSize01", rewardItemSize01);
    fields("rewardItemSize02", rewardItemSize02);
    fields("rewardItemSize03", rewardItemSize03);
    fields("scrollContent", scrollContent);
}

void DailyRewardsUI::Setup() {
    SelfContainedUI::Setup();
    // Tiles are kept between calls, so a later Setup only refreshes and scrolls them.
    if (uiElements.empty()) {
        CreateRewards();
    }
    StartRewardStateUpdater();
    StartRoutine(ScrollToPresent());
}

void DailyRewardsUI::AddListeners() {
    RemoveListeners();
    Schedule().OnDailyRewardObtained.Add(this, &DailyRewardsUI::StartRewardStateUpdater);
}

void DailyRewardsUI::RemoveListeners() {
    if (GameSession::Current()) {
        Schedule().OnDailyRewardObtained.RemoveAll(this);
    }
}

// Day 14 gets rewardItemSize02, day 28 rewardItemSize01, day 30 rewardItemSize03 and day 5
// rewardItemSize00.
const Engine::Prototype<DailyRewardItemUI>& DailyRewardsUI::TemplateFor(int day) const {
    using EnumerableExtensions::Contains;
    if (Contains(specialSizes, day)) {
        return rewardItemSize01;
    }
    if (Contains(weeklyMarks, day)) {
        return rewardItemSize02;
    }
    return Contains(monthlyMarks, day) ? rewardItemSize03 : rewardItemSize00;
}

void DailyRewardsUI::CreateRewards() {
    for (const DailyRewardDatabaseEntry& row : DailyRewardDatabase::Instance().DailyRewards()) {
        DailyRewardItemUI& tile = *uiElements.emplace_back(TemplateFor(row.day).Instantiate(&scrollContent->Object()));
        tile.Object().SetName(fmt::format("Day{}", row.day));
        tile.Setup(row);
    }
}

void DailyRewardsUI::UpdateRewardStates() {
    const int current = Schedule().CurrentDailyRewardIndex();
    // The index is the tile's place in the database's row order, counted from zero, and not
    // row.day.
    for (int index = 0; const auto& tile : uiElements) {
        tile->SetState(index++, current);
    }
}

Engine::Routine DailyRewardsUI::KeepStatesUpToDate() {
    UpdateRewardStates();
    while (!Schedule().IsRewardAvailable()) {
        co_await Engine::Seconds(1);
    }
    // Reads the index afresh, as it may have changed during the wait.
    UpdateRewardStates();
}

Engine::Routine DailyRewardsUI::ScrollToPresent() {
    co_await Engine::NextFrame();
    const auto today = std::ranges::find_if(uiElements, [](const Engine::Ref<DailyRewardItemUI>& tile) {
        const Engine::Ref<BaseRewardState> state = tile->RewardState();
        return state.As<PresentState>() || state.As<PresentStateUnavailable>();
    });
    // With no tile in a present state the list stays where it is.
    if (today == uiElements.end()) {
        co_return;
    }
    Engine::SceneObject& content = scrollContent->Object();
    const Engine::Vec2 start = scrollContent->AnchoredPosition();
    // Today's tile comes to the top, but no further than the list's end.
    const float wanted = -(*today)->Object().LocalPosition().y;
    const float end = scrollContent->Height() - content.Parent()->Get<Engine::RectTransform>()->Height();
    // With content 3000 high in a parent of 800, end is 2200, so a tile at 2600 scrolls to 2200.
    // Content shorter than its parent makes end negative, and start.y then wins: the list never
    // moves back from where it stands.
    const Engine::Vec2 target(start.x, std::max(start.y, std::min(wanted, end)));

    // The lambda can capture locals by reference because the routine waits here until the tween is
    // over.
    co_await TweenOver(
        ScrollTime, [&](float progress) { scrollContent->SetAnchoredPosition(Engine::Lerp(start, target, progress)); });
}
