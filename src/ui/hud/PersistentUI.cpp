/*
 * Gathers the shared screens of the HUD once and then hands them out. Initialize searches the
 * scene containers, fills the private Screens struct, sets up the remote screens and the badges,
 * and leaves the root inactive. The accessors read from that struct, so they have no screens to
 * give before Initialize has run. EnableAll and DisableAll switch one common list of bars and
 * icons, while the ad currency counter is handled apart from it. The HUD also passes the
 * application's pauses on to the analytics and the review manager.
 */
#include "ui/hud/PersistentUI.h"

#include "accounts/screens/social/SocialPopupUI.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "boosts/batteries/screens/IncomeBoostUIPopup.h"
#include "boosts/batteries/screens/TotalMultiplierUI.h"
#include "boosts/instant/screens/InstantBoostPopupUI.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "boosts/roulette/screens/RouletteNotificationBadge.h"
#include "challenges/missions/screens/MissionNotificationBadgeManager.h"
#include "engine/ui/Image.h"
#include "inventory/feedback/ItemConfirmationUI.h"
#include "missions/screens/LaunchRocketUI.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "missions/screens/PhaseChangeFeedback.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/currency/NoMoneyState.h"
#include "production/screens/upgrade/UpgradeUI.h"
#include "rewards/idle/IdleRewardUI.h"
#include "rewards/random/screens/RandomRewardsPopupUI.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteSceneObject.h"
#include "services/remote/RemoteSettings.h"
#include "services/review/ReviewManager.h"
#include "services/review/ReviewPopups.h"
#include "store/offers/OfferBadgeManager.h"
#include "ui/hud/CommandTableUI.h"
#include "ui/hud/OpenSettingsButton.h"
#include "ui/localization/LanguageCollectionUI.h"
#include "ui/popups/QuitGameUI.h"
#include "ui/popups/ReleaseNotesUI.h"
#include "ui/settings/SettingsUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/transitions/UITransition.h"

ENGINE_REGISTER(PersistentUI);

namespace {

// Takes T from the type of the reference it fills, so a call names just the field and the
// container. Inactive objects are searched too, since a popup that starts hidden would otherwise
// be missed.
template <class T>
void Find(Engine::Ref<T>& screen, const Engine::SceneObject& container) {
    screen = container.GetInChildren<T>(Engine::Search::IncludeInactive);
}

} // namespace

// Defined outside the header, which therefore needs no more than forward declarations of the
// screen classes. Inside PersistentUI a name such as UITransition means the accessor, so the
// leading :: is what picks the class.
struct PersistentUI::Screens {
    Engine::Ref<::CloseableUIManager> closeableUIManager;
    Engine::Ref<::UITransition> uiTransition;
    Engine::Ref<::CommandTableUI> commandTableUI;
    Engine::Ref<::SoftCurrencyUI> softCurrencyUI;
    Engine::Ref<::HardCurrencyUI> hardCurrencyUI;
    Engine::Ref<::AdCurrencyUI> adCurrencyUI;
    Engine::Ref<::SkillCurrencyUI> skillCurrencyUI;
    Engine::Ref<::TotalMultiplierUI> totalMultiplierUI;
    Engine::Ref<::ObjectiveManagerUI> objectiveManagerUI;
    Engine::Ref<::OpenSettingsButton> openSettingsButton;
    Engine::Ref<::MissionNotificationBadgeManager> missionBadgeManager;
    Engine::Ref<::RouletteNotificationBadge> rouletteNotificationBadge;
    Engine::Ref<::OfferBadgeManager> offerBadgeManager;
    // An optional, because the container it needs is not known when the constructor makes this
    // struct; InitializeRemoteSceneObjects fills it in.
    std::optional<RemoteSceneObject<BaseBoostRouletteUI>> boostRouletteUI;
    Engine::Ref<::UpgradeUI> upgradeUI;
    Engine::Ref<::IncomeBoostUIPopup> incomeBoostUIPopup;
    Engine::Ref<::InstantBoostPopupUI> instantBoostPopupUI;
    Engine::Ref<::ItemConfirmationUI> itemConfirmationUI;
    std::optional<RemoteSceneObject<::IdleRewardUI>> remoteIdleRewardUI;
    Engine::Ref<::LanguageCollectionUI> languageCollectionUI;
    Engine::Ref<::RandomRewardsPopupUI> randomRewardsPopupUI;
    Engine::Ref<::SettingsUI> settingsUI;
    Engine::Ref<::SocialPopupUI> socialPopupUI;
    Engine::Ref<::QuitGameUI> quitGameUI;
    Engine::Ref<::AskForReviewPopupUI> askForReviewUI;
    Engine::Ref<::AskForFeedbackPopupUI> askForFeedbackUI;
    Engine::Ref<::CurrencyConfirmationUI> currencyConfirmationUI;
    Engine::Ref<::ReleaseNotesUI> releaseNotesUI;
    std::vector<Engine::Ref<NoMoneyState>> noMoneyStates;
};

PersistentUI::PersistentUI() : screens(std::make_unique<Screens>()) {}

// Defined here, where Screens is complete: the unique_ptr cannot delete a type that is merely
// declared, as it is in the header.
PersistentUI::~PersistentUI() = default;

// Initialize follows the header, the footer and the containers without a null check, so these
// fields must be filled in before it runs.
void PersistentUI::Describe(Engine::Fields& fields) {
    fields("modalsContainer", modalsContainer);
    fields("rocketUIPopupsContainer", rocketUIPopupsContainer);
    fields("popupsContainer", popupsContainer);
    fields("overlaysContainer", overlaysContainer);
    fields("bodyContainer", bodyContainer);
    fields("dynamicIconsLeftContainer", dynamicIconsLeftContainer);
    fields("carrierIndicator", carrierIndicator);
    fields("dynamicIconsRightContainer", dynamicIconsRightContainer);
    fields("header", header);
    fields("footer", footer);
    fields("blackOverlay", blackOverlay);
}

void PersistentUI::Initialize() {
    // The event belongs to the application and not to a game session, so the handler can run when
    // there is no session and checks for one.
    ApplicationSession::OnPause.Add(this, &PersistentUI::HandleApplicationPause);
    screens->closeableUIManager = Get<::CloseableUIManager>();
    Find(screens->uiTransition, Object());
    Find(screens->commandTableUI, footer->Object());
    FindHeaderElements();
    InitializeRemoteSceneObjects();
    FindPopups();
    InitializeBadges();
    // The searches above include inactive objects, and what they found stays hidden with the root
    // until the root is activated.
    SetActive(false);
}

void PersistentUI::FindHeaderElements() {
    Find(screens->softCurrencyUI, header->Object());
    Find(screens->totalMultiplierUI, header->Object());
    Find(screens->objectiveManagerUI, header->Object());
    Find(screens->hardCurrencyUI, header->Object());
    Find(screens->adCurrencyUI, header->Object());
    Find(screens->skillCurrencyUI, header->Object());
    Find(screens->openSettingsButton, header->Object());
}

void PersistentUI::InitializeRemoteSceneObjects() {
    // emplace builds the wrapper in place and returns a reference to it, so Initialize runs on the
    // stored object and not on a copy.
    screens->boostRouletteUI.emplace(*modalsContainer, RemoteSettings::BoostRoulette::RouletteVariant).Initialize();

    screens->remoteIdleRewardUI.emplace(*modalsContainer, RemoteSettings::IdleReward::IdleRewardVariant).Initialize();
}

// The container named on each line is the one searched, so a screen moved to another container in
// the scene needs its line changed as well.
void PersistentUI::FindPopups() {
    Find(screens->upgradeUI, *rocketUIPopupsContainer);
    Find(screens->incomeBoostUIPopup, *rocketUIPopupsContainer);
    Find(screens->instantBoostPopupUI, *rocketUIPopupsContainer);

    Find(screens->itemConfirmationUI, *popupsContainer);
    Find(screens->languageCollectionUI, *popupsContainer);
    Find(screens->randomRewardsPopupUI, *popupsContainer);
    Find(screens->settingsUI, *popupsContainer);
    Find(screens->socialPopupUI, *popupsContainer);
    Find(screens->quitGameUI, *popupsContainer);

    Find(screens->askForReviewUI, *modalsContainer);
    Find(screens->askForFeedbackUI, *modalsContainer);

    screens->noMoneyStates = overlaysContainer->GetAllInChildren<NoMoneyState>(Engine::Search::IncludeInactive);

    Find(screens->currencyConfirmationUI, *overlaysContainer);
    Find(screens->releaseNotesUI, *overlaysContainer);
}

void PersistentUI::InitializeBadges() {
    Find(screens->missionBadgeManager, *dynamicIconsRightContainer);

    // This badge lies inside the body, so SetBodyElementsActive hides it too; the mission badges
    // lie in the right column, which that method leaves alone.
    Find(screens->rouletteNotificationBadge, *bodyContainer);

    Find(screens->offerBadgeManager, *dynamicIconsLeftContainer);
    screens->offerBadgeManager->Initialize();

    for (const auto& banner : header->GetAllInChildren<PhaseChangeFeedback>(Engine::Search::IncludeInactive)) {
        banner->Setup();
    }
}

void PersistentUI::EnableAll() {
    SetElementsActive(true);
    // Comes after the common list and asks the counter's own rule, so enabling the HUD can leave
    // this counter hidden. DisableAll hides it without asking.
    screens->adCurrencyUI->SetActive(::AdCurrencyUI::ShouldBeSetActive());
}

void PersistentUI::DisableAll() {
    SetElementsActive(false);
    screens->adCurrencyUI->SetActive(false);
}

void PersistentUI::SetElementsActive(bool active) {
    // Deactivating the command table also stops a tab that is still preparing to open, through the
    // table's OnDeactivate.
    screens->commandTableUI->SetActive(active);
    screens->hardCurrencyUI->SetActive(active);
    screens->softCurrencyUI->SetActive(active);
    screens->totalMultiplierUI->SetActive(active);
    screens->objectiveManagerUI->SetActive(active);
    screens->openSettingsButton->SetActive(active);
    screens->offerBadgeManager->SetActive(active);
    SetBodyElementsActive(active);
}

void PersistentUI::SetBodyElementsActive(bool active) {
    bodyContainer->SetActive(active);
    dynamicIconsLeftContainer->SetActive(active);
    // It points into the world like the space dog's, but may reach into the header, so it sits outside the body.
    carrierIndicator->SetActive(active);
}

Engine::Ref<NoMoneyState> PersistentUI::GetNoMoneyState(CurrencyType currencyType) const {
    // Compares the currency that each overlay reports; if two report the same one, the first in
    // the list is returned.
    const auto found = std::ranges::find(screens->noMoneyStates, currencyType, &NoMoneyState::CurrencyType);
    if (found != screens->noMoneyStates.end()) {
        return *found;
    }
    throw Engine::InvalidOperation("The HUD has no not-enough overlay for the currency " +
                                   Engine::EnumName(currencyType));
}

void PersistentUI::HandleApplicationPause(bool paused) {
    // Focus is the opposite of pause: a paused value of true is passed on as false. The session's
    // part below runs on pausing and on resuming alike.
    AnalyticsManager::FocusChange(!paused);
    if (const auto session = GameSession::Current()) {
        session->Analytics().ResetSessionTime();
        session->ReviewManager().Init();
    }
}

// The return type stands before PersistentUI:: and so names the global class, while the same word
// after it is the accessor.
Engine::Ref<CloseableUIManager> PersistentUI::CloseableUIManager() const {
    return screens->closeableUIManager;
}

Engine::Ref<UITransition> PersistentUI::UITransition() const {
    return screens->uiTransition;
}

Engine::Ref<CommandTableUI> PersistentUI::CommandTableUI() const {
    return screens->commandTableUI;
}

Engine::Ref<SoftCurrencyUI> PersistentUI::SoftCurrencyUI() const {
    return screens->softCurrencyUI;
}

Engine::Ref<HardCurrencyUI> PersistentUI::HardCurrencyUI() const {
    return screens->hardCurrencyUI;
}

Engine::Ref<AdCurrencyUI> PersistentUI::AdCurrencyUI() const {
    return screens->adCurrencyUI;
}

Engine::Ref<SkillCurrencyUI> PersistentUI::SkillCurrencyUI() const {
    return screens->skillCurrencyUI;
}

Engine::Ref<TotalMultiplierUI> PersistentUI::TotalMultiplierUI() const {
    return screens->totalMultiplierUI;
}

Engine::Ref<ObjectiveManagerUI> PersistentUI::ObjectiveManagerUI() const {
    return screens->objectiveManagerUI;
}

// Empty in three cases: there is no objective manager, it has no launch UI, or the launch UI
// itself reports no area. The first two are checked here, so the question can be asked even before
// Initialize.
std::optional<Engine::Rect> PersistentUI::LaunchButtonArea() const {
    const auto objective = ObjectiveManagerUI();
    const auto launch = objective ? objective->LaunchRocketUI() : nullptr;
    return launch ? launch->Area() : std::nullopt;
}

std::optional<Engine::Rect> PersistentUI::LaunchButtonReach() const {
    const auto objective = ObjectiveManagerUI();
    const auto launch = objective ? objective->LaunchRocketUI() : nullptr;
    return launch ? launch->Reach() : std::nullopt;
}

Engine::Ref<OpenSettingsButton> PersistentUI::OpenSettingsButton() const {
    return screens->openSettingsButton;
}

Engine::Ref<MissionNotificationBadgeManager> PersistentUI::MissionBadgeManager() const {
    return screens->missionBadgeManager;
}

Engine::Ref<RouletteNotificationBadge> PersistentUI::RouletteNotificationBadge() const {
    return screens->rouletteNotificationBadge;
}

RemoteSceneObject<BaseBoostRouletteUI>& PersistentUI::BoostRouletteUI() const {
    // value() throws std::bad_optional_access if Initialize has not run. The caller gets the
    // wrapper itself and asks it for the instance when one is needed.
    return screens->boostRouletteUI.value();
}

Engine::Ref<OfferBadgeManager> PersistentUI::OfferBadgeManager() const {
    return screens->offerBadgeManager;
}

Engine::Ref<UpgradeUI> PersistentUI::UpgradeUI() const {
    return screens->upgradeUI;
}

Engine::Ref<IncomeBoostUIPopup> PersistentUI::IncomeBoostUIPopup() const {
    return screens->incomeBoostUIPopup;
}

Engine::Ref<InstantBoostPopupUI> PersistentUI::InstantBoostPopupUI() const {
    return screens->instantBoostPopupUI;
}

Engine::Ref<IdleRewardUI> PersistentUI::IdleRewardUI() const {
    // Asks the wrapper on every call, so the answer is the instance it gives at that moment.
    // Initialize must have run first, as using -> on an empty optional is undefined.
    return screens->remoteIdleRewardUI->Instance();
}

// This and the other popup accessors return the screen whether or not it is showing; a caller
// shows it with SetActive, as OpenSettingsButton does with the settings.
Engine::Ref<ItemConfirmationUI> PersistentUI::ItemConfirmationUI() const {
    return screens->itemConfirmationUI;
}

Engine::Ref<LanguageCollectionUI> PersistentUI::LanguageCollectionUI() const {
    return screens->languageCollectionUI;
}

Engine::Ref<RandomRewardsPopupUI> PersistentUI::RandomRewardsPopupUI() const {
    return screens->randomRewardsPopupUI;
}

Engine::Ref<SettingsUI> PersistentUI::SettingsUI() const {
    return screens->settingsUI;
}

Engine::Ref<SocialPopupUI> PersistentUI::SocialPopupUI() const {
    return screens->socialPopupUI;
}

Engine::Ref<QuitGameUI> PersistentUI::QuitGameUI() const {
    return screens->quitGameUI;
}

// Despite the type's name, this popup and the feedback one are found under the modals container,
// not the popups one.
Engine::Ref<AskForReviewPopupUI> PersistentUI::AskForReviewUI() const {
    return screens->askForReviewUI;
}

Engine::Ref<AskForFeedbackPopupUI> PersistentUI::AskForFeedbackUI() const {
    return screens->askForFeedbackUI;
}

Engine::Ref<CurrencyConfirmationUI> PersistentUI::CurrencyConfirmationUI() const {
    return screens->currencyConfirmationUI;
}

Engine::Ref<ReleaseNotesUI> PersistentUI::ReleaseNotesUI() const {
    return screens->releaseNotesUI;
}
