/*
 * Coordinates the collection page: it finds its child screens once, opens and closes on the
 * collection center's events, and passes hangar and leader selections between the top panel, the
 * cards and the center. A hangar change arrives from the panel, is stored in the center, and then
 * refreshes the background and the selected card. Levelling up goes through the wallet check and
 * the leader's own upgrade before the celebration shows.
 */
#include "leaders/collection/CollectionCenterUI.h"

#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "gamedata/databases/HangarDatabases.h"
#include "leaders/CollectionCenter.h"
#include "leaders/collection/ActiveSuperWorkerUI.h"
#include "leaders/collection/ConfirmWorkerReplacePopupUI.h"
#include "leaders/collection/WorkerCardCollectionUI.h"
#include "leaders/detail/SuperWorkerDetailUI.h"
#include "leaders/detail/UpgradeSuperWorkerUI.h"
#include "production/Player.h"
#include "production/screens/currency/CurrencyCounters.h"
#include "production/screens/currency/NoMoneyState.h"
#include "ui/hud/PersistentUI.h"

ENGINE_REGISTER(CollectionCenterUI);

CollectionCenterUI& CollectionCenterUI::Current() {
    // Nothing is checked on the way, so callers need a running session whose collection page
    // exists.
    return *GameSession::Current()->CollectionCenter()->CollectionCenterUI();
}

void CollectionCenterUI::Open() {
    BaseFullscreenUI::Open();
    canvas->SetEnabled(true);
    GameSession::Current()->PersistentUI()->SkillCurrencyUI()->SetActive(true);
}

void CollectionCenterUI::SelectWorker(std::string_view workerId) {
    // The hangar goes first: its change event refreshes the selected cards while the old selection
    // still stands, and the requested card is selected after that. A leader without a hangar
    // leaves the panel as it is.
    activeSuperWorkerUI->ChangeCurrentHangar(
        GameSession::Current()->CollectionCenter()->GetSuperWorkerInfo(workerId).CurrentHangar());
    cardCollectionUI->SelectWorker(workerId);
}

void CollectionCenterUI::DeselectAll() {
    cardCollectionUI->DeselectAll();
}

void CollectionCenterUI::LevelUp(const SuperWorkerView& leader) {
    GameSession& session = *GameSession::Current();
    // This is a question to the wallet and takes nothing from it. When the cost is not covered,
    // Upgrade is not called.
    if (!session.Player().HardCurrencyWallet().CanSpend(leader.CurrencyUpgradeCost())) {
        // Upgrade can still refuse after the wallet check; the celebration depends on its result,
        // not on the check.
        session.PersistentUI()->GetNoMoneyState(CurrencyType::Hard)->SetActive(true);
    } else if (leader.ActiveWorker()->Upgrade()) {
        upgradeSuperWorkerUI->Show(leader);
    }
}

void CollectionCenterUI::Describe(Engine::Fields& fields) {
    BaseFullscreenUI::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("hangarBackground", hangarBackground);
    fields("fullScreenButton", fullScreenButton);
    fields("canvas", canvas);
}

void CollectionCenterUI::InitializeComponents() {
    // The child screens may be inactive when the page is set up, so the search has to include
    // them.
    constexpr auto everywhere = Engine::Search::IncludeInactive;
    superWorkerDetail = GetInChildren<SuperWorkerDetailUI>(everywhere);
    cardCollectionUI = GetInChildren<WorkerCardCollectionUI>(everywhere);
    confirmReplacePopup = GetInChildren<ConfirmWorkerReplacePopupUI>(everywhere);
    // The leading colons are needed because the accessor of the same name hides the class inside
    // this scope.
    activeSuperWorkerUI = GetInChildren<::ActiveSuperWorkerUI>(everywhere);
    upgradeSuperWorkerUI = GetInChildren<::UpgradeSuperWorkerUI>(everywhere);
    // The popup is looked up once and its reference reused, so it has to survive being closed.
    confirmReplacePopup->SetDestroyOnClose(false);
}

void CollectionCenterUI::AddListeners() {
    CollectionCenter& center = *GameSession::Current()->CollectionCenter();
    center.OnCollectionOpen.Add(this, &CollectionCenterUI::Open);
    center.OnCollectionClose.Add(this, &CollectionCenterUI::Close);
    fullScreenButton->OnClick.Add(this, &CollectionCenterUI::DeselectAll);
    activeSuperWorkerUI->OnHangarChanged.Add(this, &CollectionCenterUI::HandleHangarChanged);
}

void CollectionCenterUI::OnClosed() {
    // The back key reaches this page through the level-up screen, which would keep the HUD hidden.
    upgradeSuperWorkerUI->Hide();
    BaseFullscreenUI::OnClosed();
    // Closing can also happen while the session goes away; the selection and the currency counter
    // are then left alone. Otherwise this hides the counter that Open showed.
    if (const auto session = GameSession::Current()) {
        session->CollectionCenter()->GoToSelectedHangar();
        session->PersistentUI()->SkillCurrencyUI()->SetActive(false);
    }
}

void CollectionCenterUI::HandleHangarChanged(HangarId hangar) {
    // Must come first: the panel that raised the event reads the selected hangar back from the
    // center as soon as the handlers return.
    GameSession::Current()->CollectionCenter()->ChangeSelectedHangar(hangar);
    hangarBackground->SetSprite(HangarBackgroundDatabase::Instance().GetById(hangar).background);
    cardCollectionUI->UpdateSelected();
}
