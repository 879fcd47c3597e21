/*
 * Decides how the money that hangars made during an absence reaches the player: through a popup
 * with multipliers, or paid at once. ShowIdleReward builds one manager for each available hangar,
 * limits what it counts to the time away, begins the next absence, and then opens the popup or
 * pays. While the popup holds a reward, those managers carry the offer: pauses extend it, saves
 * record it and ApplyIdleReward pays it. Pauses that begin without an open offer add up in
 * timeAway for the next one.
 */
#include "rewards/idle/IdleRewardManager.h"

#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/instant/screens/InstantBoostPopupUI.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "engine/system/Application.h"
#include "foundation/Mathn.h"
#include "gamedata/Settings.h"
#include "missions/MissionManager.h"
#include "missions/objectives/ObjectiveManager.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "research/ResearchInfo.h"
#include "rewards/idle/HangarIdleRewardManager.h"
#include "rewards/idle/IdleRewardUI.h"
#include "rewards/random/screens/RandomRewardsPopupUI.h"
#include "services/analytics/AnalyticsSources.h"
#include "services/remote/RemoteSceneObject.h"
#include "services/remote/RemoteSettings.h"
#include "store/ads/AdManager.h"
#include "store/piggybank/PiggyBankManager.h"
#include "ui/hud/PersistentUI.h"
#include "universe/UniverseMap.h"

namespace {

float MultiplierModifiers() {
    return GameSession::Current()->GlobalResearches().OfflineEarningsModifier();
}

void SetObjectiveTracking(bool track) {
    if (const auto objectives = SpaceCenterSession::Current()->Mission()->ObjectiveManager()) {
        objectives->SetTrackProgress(track);
    }
}

bool BuyBoost(int cost) {
    Player& player = GameSession::Current()->Player();
    if (!player.HardCurrencyWallet().Spend(cost)) {
        return false;
    }
    // Reached only once the spend has succeeded, so a refused purchase credits nothing here.
    player.PiggyBank().Earn(cost);
    return true;
}

} // namespace

Number IdleRewardManager::CalculateIdleGainPerSecondNoBoost() {
    const GameSession& session = *GameSession::Current();
    return Mathn::Sum(session.AvailableHangars(), [&](HangarId hangar) {
        return HangarIdleRewardManager::GetIdleRewardPerSecond(*session.GameInfoCache().Get(hangar));
    });
}

float IdleRewardManager::IdleRewardAdMultiplier() {
    return RemoteSettings::IdleReward::IdleRewardMultiplier.Value() + MultiplierModifiers();
}

float IdleRewardManager::IdleRewardCurrencyMultiplier() {
    return RemoteSettings::IdleReward::CurrencyMultiplier.Value() + MultiplierModifiers();
}

int IdleRewardManager::IdleRewardCurrencyCost() {
    return RemoteSettings::IdleReward::CurrencyCost.Value();
}

IdleRewardManager::IdleRewardManager() {
    // While this is set, a pause adds nothing to an open offer, and a new reward is paid without
    // the popup.
    AdManager::OnAdStart.Add(this, [this] { isPlayingAd = true; });
    AdManager::OnAdFinish.Add(this, [this] { isPlayingAd = false; });
    GameSession::Current()->OnHangarUnlocked.Add(this, &IdleRewardManager::CreateIdleRewardManagers);
}

void IdleRewardManager::Dispose() {
    // The ad events are static and their handlers capture this object, so they must be removed
    // before it goes.
    AdManager::OnAdStart.RemoveAll(this);
    AdManager::OnAdFinish.RemoveAll(this);
    if (const auto session = GameSession::Current()) {
        session->OnHangarUnlocked.RemoveAll(this);
    }
}

void IdleRewardManager::CreateIdleRewardManagers() {
    const GameSession& session = *GameSession::Current();
    // One moment for all hangars, so that their absences end together.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    idleRewardManagers.clear();
    for (const HangarId hangar : session.AvailableHangars()) {
        const auto manager = std::make_shared<HangarIdleRewardManager>(now, *session.GameInfoCache().Get(hangar));
        manager->OnIdleObjectiveAdvancement.Add(this, [this](HangarId id) { OnIdleObjectiveAdvancement.Raise(id); });
        if (resumesSavedOffer) {
            manager->ResumeSavedOffer();
        }
        idleRewardManagers.push_back(manager);
    }
    // A saved offer is taken over by one build only. A later build that resumed it would hold the
    // same money again.
    resumesSavedOffer = false;
}

void IdleRewardManager::SaveOpenOffer() {
    const auto hud = GameSession::Current()->PersistentUI();
    const bool holdsOffer = hud && hud->IdleRewardUI()->HoldsReward();
    const Engine::DateTime countedUntil = Engine::DateTime::UtcNow();
    for (const auto& hangar : idleRewardManagers) {
        if (holdsOffer) {
            hangar->SaveOffer(countedUntil);
        } else {
            // Clears what an earlier save noted, or the next start would resume an offer that is
            // no longer open.
            hangar->ForgetSavedOffer();
        }
    }
}

double IdleRewardManager::SecondsSince(Engine::DateTime moment) {
    return std::max((Engine::DateTime::UtcNow() - moment).TotalSeconds(), 0.0);
}

void IdleRewardManager::HandlePause(bool paused) {
    const auto hud = GameSession::Current()->PersistentUI();
    const bool holdsOffer = hud && hud->IdleRewardUI()->HoldsReward();
    ExtendOpenOffer(paused);
    if (paused) {
        // A pause that begins with an offer open leaves this empty, so that its time is not
        // counted for the next absence as well.
        pausedAt = holdsOffer ? std::nullopt : std::optional(Engine::DateTime::UtcNow());
        return;
    }
    // Pauses of 120 and 300 seconds with no offer between them make timeAway 420. Before the first
    // offer timeAway is empty and stays so, because CountTimeAway then takes the time from the
    // save.
    if (const auto from = std::exchange(pausedAt, std::nullopt); from && timeAway) {
        *timeAway += SecondsSince(*from);
    }
}

std::optional<Engine::DateTime> IdleRewardManager::AbsenceStart(HangarId hangar) const {
    if (!timeAway || hangar != playedHangar) {
        return std::nullopt;
    }
    // A running pause counts as time away too. With 60 seconds gathered and a pause since 12:00,
    // the start is 11:59 whenever it is asked for during that pause. Outside a pause it is 60
    // seconds before now.
    return pausedAt.value_or(Engine::DateTime::UtcNow()).AddSeconds(-*timeAway);
}

void IdleRewardManager::BeginNextAbsence() {
    // Zero is not the same as empty: it tells CountTimeAway that the first offer of the run has
    // been dealt with.
    timeAway = 0;
    // An offer made while the game is in the background, as at a start there, leaves the time until its return.
    pausedAt = Engine::Application::IsPaused() ? std::optional(Engine::DateTime::UtcNow()) : std::nullopt;
    playedHangar = SpaceCenterSession::Current()->Id();
}

void IdleRewardManager::ShowIdleReward() {
    GameSession& session = *GameSession::Current();
    session.MarkIdleRewardOffered();

    if (session.TotalRocketsLaunched() < Settings::IdleRewardSettings::ROCKETS_REQUIRED_TO_ENABLE_FEATURE) {
        // Below the required launches nothing is paid. Moving the last game time to now keeps this
        // absence out of a later reward.
        GameInfo& hangar = SpaceCenterSession::Current()->GameInfo();
        hangar.UpdateLastGameTime();
        hangar.SetIdleRewardClaimed(true);
        BeginNextAbsence();
        return;
    }
    // The popup's own video pauses the game, and so may the player while it is open. Its managers hold what it shows,
    // which paying or rebuilding them on the way back would lose; a longer absence is added to it instead.
    IdleRewardUI& popup = *session.PersistentUI()->IdleRewardUI();
    if (popup.HoldsReward()) {
        return;
    }
    // The order matters: CountTimeAway needs the new managers as well as the old timeAway and
    // playedHangar, which BeginNextAbsence overwrites.
    CreateIdleRewardManagers();
    CountTimeAway();
    BeginNextAbsence();
    if (IsPlayerBusy()) {
        ApplyIdleReward(IdleRewardSource::None, false);
        return;
    }

    Number money;
    for (const auto& hangar : idleRewardManagers) {
        // Storing fixes each hangar's amount, so what is paid later matches what the popup shows,
        // even if a battery ends meanwhile.
        money += hangar->StoreIdleReward();
    }
    if (Mathn::IsApproximatelyZero(money)) {
        // No time away, as after a pause in which the clock did not move: the next absence begins now all the same,
        // or the time played from here on would be offered at the next.
        ApplyIdleReward(IdleRewardSource::None, false);
        return;
    }
    // The hangar with the longest absence decides for all of them. If none has a last game time,
    // the money is paid directly.
    if (const auto longestIdle = LongestIdle(); longestIdle && longestIdle->HasIdleIntervalPassed()) {
        popup.Open(money, IdleRewardAdMultiplier(), IdleRewardCurrencyMultiplier(), longestIdle->IdleTime());
    } else {
        ApplyIdleReward(IdleRewardSource::None, IsWorthParticles());
    }
}

void IdleRewardManager::CountTimeAway() {
    // The first offer of a run counts the time that the game was closed, from where the save says that the absence of
    // the hangar that it opens in began.
    const HangarId here = SpaceCenterSession::Current()->Id();
    if (!timeAway) {
        playedHangar = here;
        const auto opened = std::ranges::find(idleRewardManagers, here, &HangarIdleRewardManager::HangarId);
        if (opened == idleRewardManagers.end() || !(*opened)->HasLastGameTime()) {
            return;
        }
        // No limit has been set on the manager yet, so this is its whole absence, up to the cap.
        timeAway = (*opened)->IdleTime();
    }
    SetObjectiveTracking(false);
    for (const auto& hangar : idleRewardManagers) {
        // If timeAway is 600 and a hangar that was not played has been idle for 3600 seconds,
        // within the cap, the first 3000 are paid now and 600 remain for the offer. The played
        // hangar only has its count limited.
        hangar->CountTimeAway(*timeAway, hangar->HangarId() == playedHangar);
    }
    SetObjectiveTracking(true);
}

void IdleRewardManager::ExtendOpenOffer(bool paused) {
    const auto session = GameSession::Current();
    const auto hud = session ? session->PersistentUI() : nullptr;
    // Checked at both ends of a pause: it extends the offer only if the offer was held, and no ad
    // was playing, when it began and when it ended.
    const bool holdsOffer = !isPlayingAd && hud && hud->IdleRewardUI()->HoldsReward();
    if (paused) {
        offerPausedAt = holdsOffer ? std::optional(Engine::DateTime::UtcNow()) : std::nullopt;
        return;
    }
    const auto from = std::exchange(offerPausedAt, std::nullopt);
    if (!holdsOffer || !from) {
        return;
    }
    // The game clock tells how long the pause was, whatever the wall clock did meanwhile.
    const double away = SecondsSince(*from);
    Number money;
    for (const auto& hangar : idleRewardManagers) {
        // Each manager gets the full pause and applies the cap itself, so the total may grow by
        // less than the pause would suggest.
        money += hangar->ExtendIdleReward(away);
    }
    const auto longestIdle = LongestIdle();
    hud->IdleRewardUI()->UpdateOffer(money, IdleRewardAdMultiplier(), IdleRewardCurrencyMultiplier(),
                                     longestIdle ? longestIdle->IdleTime() : 0);
}

// The pointer belongs to idleRewardManagers and must not be kept past a rebuild. Hangars never
// played are passed over, since their idle time would be the whole cap and would win. Null if no
// hangar qualifies.
const HangarIdleRewardManager* IdleRewardManager::LongestIdle() const {
    const HangarIdleRewardManager* longest = nullptr;
    for (const auto& hangar : idleRewardManagers) {
        if (hangar->HasLastGameTime() && (!longest || hangar->IdleTime() > longest->IdleTime())) {
            longest = hangar.get();
        }
    }
    return longest;
}

bool IdleRewardManager::IsPlayerBusy() const {
    const PersistentUI& hud = *GameSession::Current()->PersistentUI();
    return isPlayingAd || hud.BoostRouletteUI().Instance()->IsOpen() || hud.InstantBoostPopupUI()->IsOpen() ||
           hud.RandomRewardsPopupUI()->IsOpen();
}

bool IdleRewardManager::IsWorthParticles() const {
    // Only the hangar on screen counts, however long the others have been idle, and its interval
    // is the shorter resume one.
    const auto isLongAwayFromHere = [here = SpaceCenterSession::Current()->Id()](const auto& hangar) {
        return hangar->HangarId() == here && hangar->HasResumeIntervalPassed();
    };
    return !GameSession::Current()->UniverseMap()->IsOpen() &&
           std::ranges::any_of(idleRewardManagers, isLongAwayFromHere);
}

bool IdleRewardManager::ApplyIdleReward(IdleRewardSource source, bool showParticles) {
    bool isPaid = true;
    switch (source) {
    case IdleRewardSource::None: PayHangars(1, showParticles); break;
    case IdleRewardSource::Ad: PayHangars(IdleRewardAdMultiplier(), showParticles); break;
    case IdleRewardSource::HardCurrency:
        // The purchase comes before the payment. If it is refused, the managers still hold their
        // rewards and false tells the caller that nothing was paid.
        isPaid = BuyBoost(IdleRewardCurrencyCost());
        if (isPaid) {
            PayHangars(IdleRewardCurrencyMultiplier(), showParticles);
        }
        break;
    }
    OnIdleRewardApplied.Raise();
    return isPaid;
}

void IdleRewardManager::PayHangars(float multiplier, bool showParticles) {
    // Each hangar feeds its own rocket. The one on screen must not count the wallet's gain on top of that.
    SetObjectiveTracking(false);
    const HangarId onScreen = SpaceCenterSession::Current()->Id();
    // Paying raises events whose handlers may rebuild idleRewardManagers. The copy keeps the loop
    // valid and these managers alive until it ends.
    const auto paid = std::vector(idleRewardManagers);
    for (const auto& hangar : paid) {
        hangar->ApplyIdleReward(multiplier, showParticles && hangar->HangarId() == onScreen);
    }
    SetObjectiveTracking(true);
    if (!paid.empty()) {
        // Read after paying, when the last game times have moved on. Ended batteries still matter
        // back to the earliest of them, and the minimum needs a list that is not empty.
        IncomeBoostManager::Current().ForgetEndedBefore(
            std::ranges::min(paid | std::views::transform(&HangarIdleRewardManager::LastGameTimeDate)));
    }
}

void IdleRewardManager::PrepareIdleRewardBoost(std::function<void()> callback) {
    // The video outlasts this call, so the lambda owns the callback, and WhileAlive ties it to
    // this object's life. The callback runs after the payment.
    const auto payBoosted = Engine::WhileAlive(this, [this, callback = std::move(callback)] {
        ApplyIdleReward(IdleRewardSource::Ad, true);
        callback();
    });
    AdManager::DisplayAd(AdSource::IdleReward, payBoosted);
}
