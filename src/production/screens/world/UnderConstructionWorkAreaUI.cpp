/*
 * Drives the world-space panel of an area still to be built, which can be unlocked with coins at
 * once or with hard currency after a confirmation. Setup ties the panel to the rocket's payload,
 * follows the transport until it arrives, and subscribes to cost and coin changes. UpdateCost
 * rewrites both prices and ends in OnMoneyChange, which alone decides whether the coin button
 * works.
 */
#include "production/screens/world/UnderConstructionWorkAreaUI.h"

#include "app/GameSession.h"
#include "app/SpaceCenterSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "missions/MissionBuilder.h"
#include "missions/rockets/PayloadPart.h"
#include "missions/rockets/RocketManager.h"
#include "missions/rockets/RocketTransport.h"
#include "production/Player.h"
#include "production/areas/UnderConstructionWorkArea.h"
#include "production/hangar/ActiveHangar.h"
#include "production/hangar/GameInfo.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/localization/LocalizedText.h"
#include "ui/widgets/ButtonBehaviourUI.h"
#include "ui/world/WorldAnchor.h"

ENGINE_REGISTER(UnderConstructionWorkAreaUI);

namespace {

constexpr float PuffHeight = 2.7f;
const StaticLocalizedText PayloadResource("Main/resource_payload_general");
const StaticLocalizedText BuyPayloadTitle("Main/payload_popup_confirm_title");
const StaticLocalizedText BuyPayloadBody("Main/payload_hard_currency_confirmation");

// Looked up on each call through the active hangar's builder, and needs a rocket with a payload to
// be there.
PayloadPart& Payload() {
    return *ActiveHangar::Builder().Rocket()->Payload();
}

} // namespace

void UnderConstructionWorkAreaUI::Describe(Engine::Fields& fields) {
    fields("payloadText", payloadText);
    fields("payloadResourceIcon", payloadResourceIcon);
    fields("priceText", priceText);
    fields("hardCurrencyText", hardCurrencyText);
    fields("unlockButton", unlockButton);
    fields("highlightSoft", highlightSoft);
    fields("hardCurrencyUnlockButton", hardCurrencyUnlockButton);
    fields("highlightHard", highlightHard);
    fields.Optional("payloadParticle", payloadParticle);
}

void UnderConstructionWorkAreaUI::OnCreate() {
    unlockButton->OnClick.Add(this, &UnderConstructionWorkAreaUI::OnClick);
    hardCurrencyUnlockButton->OnClick.Add(this, &UnderConstructionWorkAreaUI::ClickHardCurrencyUpgrade);
}

void UnderConstructionWorkAreaUI::Setup(BaseWorkArea& area) {
    // Comes first, because the typed accessor used below reads the area through WorkArea().
    WorkAreaUI::Setup(area);
    const auto session = GameSession::Current();
    UnderConstructionWorkArea()->OnUpgradeCostChanged.Add(this, &UnderConstructionWorkAreaUI::UpdateCost);
    session->Player().SoftCurrencyWallet().OnChange.Add(this, &UnderConstructionWorkAreaUI::OnMoneyChange);
    // Decided once per Setup: the hard currency highlight stays off if the main tutorial is
    // running at that moment.
    highlightHard->SetActive(!session->Tutorial()->InProgress(TutorialSequenceId::Main));

    AttachToPayload();
    const auto transport = ActiveHangar::Builder().Transport();
    // A transport that has already arrived is handled directly, since waiting for its event would
    // leave the panel on a moving pivot.
    if (transport->HasReachedDestination()) {
        HandleTransportDestinationReached();
    } else {
        transport->OnDestinationReached.Add(this, &UnderConstructionWorkAreaUI::HandleTransportDestinationReached);
    }

    const GameInfo& hangar = SpaceCenterSession::Current()->GameInfo();
    const GameBalance& mission = *BalanceDatabase::Instance().GetGameBalance(hangar.HangarId(), hangar.RealLevel());
    payloadText->SetText(PayloadResource.Format(mission.ResourceRewardAmount()));
    payloadResourceIcon->SetSprite(ArtifactResourceIconDatabase::Instance().GetIcon(mission.ResourceRewardType()));
    UpdateCost();
}

Engine::Ref<UnderConstructionWorkArea> UnderConstructionWorkAreaUI::UnderConstructionWorkArea() const {
    return WorkArea().As<::UnderConstructionWorkArea>();
}

// Built from the area on each call, so it follows changes of the cost.
Currency UnderConstructionWorkAreaUI::SkipCost() const {
    return {UnderConstructionWorkArea()->HardCurrencyCost(), CurrencyType::Hard};
}

void UnderConstructionWorkAreaUI::AttachToPayload() {
    const auto anchor = Get<WorldAnchor>();
    Engine::SceneObject& payload = Payload().Object();
    // The offset keeps its x and y and takes the payload's depth with the sign turned: a payload
    // at z 4 gives an offset of -4. It holds only for the depth at the time of the call, so it is
    // taken again on arrival.
    anchor->SetOffset({Engine::Vec2(anchor->Offset()), -payload.Position().z});
    anchor->SetPivot(payload);
}

// Runs once per arrival: it drops its own subscription, measures the payload's final depth, and
// only then marks the pivot as no longer moving. When Setup calls it directly, there is no
// subscription and the removal changes nothing.
void UnderConstructionWorkAreaUI::HandleTransportDestinationReached() {
    ActiveHangar::Builder().Transport()->OnDestinationReached.RemoveAll(this);
    AttachToPayload();
    Get<WorldAnchor>()->SetIsDynamicPivot(false);
}

void UnderConstructionWorkAreaUI::UpdateCost() {
    priceText->SetText(WorkArea()->UpgradeCost().ToNiceString());
    hardCurrencyText->SetText(SkipCost().ToFormattedString());
    // A new price can change what is affordable even when the coins have not moved.
    OnMoneyChange();
}

void UnderConstructionWorkAreaUI::OnMoneyChange() {
    // The coin event may come while there is no area, which counts as not being able to pay. The
    // hard currency button is left alone here.
    const bool canPay = WorkArea() && Currency(WorkArea()->UpgradeCost(), CurrencyType::Soft).CanSpend();
    unlockButton->SetInteractable(canPay);
    highlightSoft->SetActive(canPay);
}

void UnderConstructionWorkAreaUI::OnClick() {
    WorkAreaUI::OnClick();
    WorkArea()->UpgradeFloor(1);
    PlayParticlePuff();
}

void UnderConstructionWorkAreaUI::ClickHardCurrencyUpgrade() {
    // The cost is captured at the click, so the dialog's price does not follow later changes. The
    // player answers some time afterwards, so the callback is tied to this object's life.
    GameSession::Current()->PersistentUI()->CurrencyConfirmationUI()->ShowConfirmation(
        BuyPayloadTitle.Value(), BuyPayloadBody.Value(), [cost = SkipCost()] { return cost; },
        Engine::WhileAlive(this, [this] { ConfirmHardCurrencyUpgrade(); }));
}

void UnderConstructionWorkAreaUI::ConfirmHardCurrencyUpgrade() {
    const auto button = GameSession::Current()->PersistentUI()->CurrencyConfirmationUI()->ConfirmationButton();
    // The area gets the x and y of the dialog's confirmation button, not of the button on this
    // panel.
    UnderConstructionWorkArea()->UpgradeFloorHardCurrency(Engine::Vec2(button->Object().Position()));
    PlayParticlePuff();
}

void UnderConstructionWorkAreaUI::PlayParticlePuff() const {
    // The particle is an optional field, so a panel without one skips the effect.
    if (payloadParticle) {
        const Engine::Vec3 position = Payload().Object().Position();
        // Placed under the builder and not under this panel, so the puff does not depend on the
        // panel staying. A payload at (1, 5, 0) whose bounds begin at z -2 puts it at (1, 7.7,
        // -2).
        payloadParticle.Instantiate(&ActiveHangar::Builder().Object())
            ->SetPosition({position.x, position.y + PuffHeight, Payload().Bounds().min.z});
    }
}
