#pragma once

#include "engine/scene/Component.h"
#include "gamedata/ids/CurrencyType.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

class AdCurrencyUI;
class AskForFeedbackPopupUI;
class AskForReviewPopupUI;
class BaseBoostRouletteUI;
class CloseableUIManager;
class CommandTableUI;
class CurrencyConfirmationUI;
class HardCurrencyUI;
class IdleRewardUI;
class IncomeBoostUIPopup;
class InstantBoostPopupUI;
class ItemConfirmationUI;
class LanguageCollectionUI;
class MissionNotificationBadgeManager;
class NoMoneyState;
class ObjectiveManagerUI;
class OfferBadgeManager;
class OpenSettingsButton;
class QuitGameUI;
class RandomRewardsPopupUI;
class ReleaseNotesUI;
class RouletteNotificationBadge;
class SettingsUI;
class SkillCurrencyUI;
class SocialPopupUI;
class SoftCurrencyUI;
class TotalMultiplierUI;
class UITransition;
class UpgradeUI;
template <class T>
class RemoteSceneObject;

/// The root of the HUD, which stays for the whole session: the header with its counters, the command table, and the
/// containers that hold the shared screens. Features reach those screens through it.
class PersistentUI final : public Engine::Component {
public:
    PersistentUI();
    ~PersistentUI() override;

    /// Finds the screens. The session calls it once, while the root is still inactive.
    void Initialize();

    /// Shows or hides the bars and icons, except the skill counter and the right icon column.
    void EnableAll();
    void DisableAll();
    /// Shows or hides the body and the left icon column.
    void SetBodyElementsActive(bool active);
    /// There are no release notes to show.
    void ShowReleaseNotes() {}

    Engine::Ref<::CloseableUIManager> CloseableUIManager() const;
    Engine::Ref<::UITransition> UITransition() const;
    Engine::Ref<::CommandTableUI> CommandTableUI() const;

    Engine::Ref<::SoftCurrencyUI> SoftCurrencyUI() const;
    Engine::Ref<::HardCurrencyUI> HardCurrencyUI() const;
    Engine::Ref<::AdCurrencyUI> AdCurrencyUI() const;
    Engine::Ref<::SkillCurrencyUI> SkillCurrencyUI() const;
    Engine::Ref<::TotalMultiplierUI> TotalMultiplierUI() const;
    Engine::Ref<::ObjectiveManagerUI> ObjectiveManagerUI() const;
    Engine::Ref<::OpenSettingsButton> OpenSettingsButton() const;

    Engine::Ref<::MissionNotificationBadgeManager> MissionBadgeManager() const;
    Engine::Ref<::RouletteNotificationBadge> RouletteNotificationBadge() const;
    Engine::Ref<::OfferBadgeManager> OfferBadgeManager() const;

    Engine::Ref<::UpgradeUI> UpgradeUI() const;
    Engine::Ref<::IncomeBoostUIPopup> IncomeBoostUIPopup() const;
    Engine::Ref<::InstantBoostPopupUI> InstantBoostPopupUI() const;
    Engine::Ref<::ItemConfirmationUI> ItemConfirmationUI() const;
    Engine::Ref<::LanguageCollectionUI> LanguageCollectionUI() const;
    Engine::Ref<::RandomRewardsPopupUI> RandomRewardsPopupUI() const;
    Engine::Ref<::SettingsUI> SettingsUI() const;
    Engine::Ref<::SocialPopupUI> SocialPopupUI() const;
    Engine::Ref<::QuitGameUI> QuitGameUI() const;
    Engine::Ref<::AskForReviewPopupUI> AskForReviewUI() const;
    Engine::Ref<::AskForFeedbackPopupUI> AskForFeedbackUI() const;
    Engine::Ref<::CurrencyConfirmationUI> CurrencyConfirmationUI() const;
    Engine::Ref<::ReleaseNotesUI> ReleaseNotesUI() const;
    /// The not-enough overlay of a currency. Throws Engine::InvalidOperation when it has none.
    Engine::Ref<NoMoneyState> GetNoMoneyState(CurrencyType currencyType) const;

    /// These two screens come in variants that remote settings choose between, so do not keep their instances.
    RemoteSceneObject<BaseBoostRouletteUI>& BoostRouletteUI() const;
    Engine::Ref<::IdleRewardUI> IdleRewardUI() const;

    Engine::Ref<Engine::SceneObject> ModalsContainer() const { return modalsContainer; }
    Engine::Ref<Engine::SceneObject> PopupsContainer() const { return popupsContainer; }
    Engine::Ref<Engine::RectTransform> Header() const { return header; }
    Engine::Ref<Engine::RectTransform> Footer() const { return footer; }
    /// Where the launch button stands below the header while it shows, which it covers over the hangar as the header
    /// does: at its full size, or all that it reaches as it is drawn now.
    std::optional<Engine::Rect> LaunchButtonArea() const;
    std::optional<Engine::Rect> LaunchButtonReach() const;
    Engine::Ref<Engine::Image> BlackOverlay() const { return blackOverlay; }

private:
    struct Screens;

    void Describe(Engine::Fields& fields) override;

    void FindHeaderElements();
    void InitializeRemoteSceneObjects();
    void FindPopups();
    void InitializeBadges();
    void SetElementsActive(bool active);
    void HandleApplicationPause(bool paused);

    Engine::Ref<Engine::SceneObject> modalsContainer;
    Engine::Ref<Engine::SceneObject> rocketUIPopupsContainer;
    Engine::Ref<Engine::SceneObject> popupsContainer;
    Engine::Ref<Engine::SceneObject> overlaysContainer;
    Engine::Ref<Engine::SceneObject> bodyContainer;
    Engine::Ref<Engine::SceneObject> dynamicIconsLeftContainer;
    Engine::Ref<Engine::SceneObject> carrierIndicator;
    Engine::Ref<Engine::SceneObject> dynamicIconsRightContainer;
    Engine::Ref<Engine::RectTransform> header;
    Engine::Ref<Engine::RectTransform> footer;
    Engine::Ref<Engine::Image> blackOverlay;

    std::unique_ptr<Screens> screens;
};
