/*
 * Fills the row of one active skill and handles buying its next step. The public Setup stores the
 * leader, the skill and the trained step count, then calls the base's two-number Setup; the
 * overrides here supply the bar text and either the offer or the finished look. A confirmed
 * purchase upgrades the active worker's skill and runs Setup again to show the new step.
 */
#include "leaders/detail/ActiveSkillInfoUI.h"

#include "app/GameSession.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "production/boosts/WorkerBoostTexts.h"
#include "production/screens/currency/CurrencyConfirmationUI.h"
#include "production/wallets/Currency.h"
#include "ui/bars/ContinuousFillBarUI.h"
#include "ui/hud/PersistentUI.h"
#include "ui/widgets/ButtonBehaviourUI.h"

ENGINE_REGISTER(ActiveSkillInfoUI);

namespace Texts = WorkerBoostEffectUnitExtensions;

void ActiveSkillInfoUI::Setup(const ISuperWorkerInfo& leader, const ActiveAbilityInfo& skill) {
    superWorker = &leader;
    skillBalance = &skill;
    const SkillUpgradeInfoList* trained = leader.ActiveSkills();
    // A leader without a skill list counts as untrained, at step 0. The count is set before the
    // texts below, since CurrentBonus depends on it.
    upgradeCount = trained ? trained->UpgradeCountOf(SkillId()) : 0;

    icon->SetSprite(WorkerBoostIconDatabase::Instance().GetIcon(SkillId()));
    titleText->SetText(Texts::ToLocalizedTitle(SkillId()));
    descriptionText->SetText(Texts::ToLocalizedDescription(SkillId(), CurrentBonus()));
    // The bonus list includes the untrained step 0, so six entries mean five upgrades, and a count
    // of 5 fills the bar.
    Setup(static_cast<float>(upgradeCount), static_cast<float>(skill.AllUpgradeBonuses().size() - 1));
    actionButton->SetInteractable(leader.IsUnlocked());
}

void ActiveSkillInfoUI::Describe(Engine::Fields& fields) {
    ProgressableElementUI::Describe(fields);
    fields("statIncreaseIcon", statIncreaseIcon);
    fields("upgradeCostText", upgradeCostText);
    fields("nextBonusText", nextBonusText);
}

void ActiveSkillInfoUI::SetupActionButton() {
    actionButton->OnClick.Add(this, &ActiveSkillInfoUI::PromptUpgradeSkill);
}

void ActiveSkillInfoUI::SetupComplete() {
    nextBonusText->SetText(maxString.Value());
    ShowOffer(false);
}

void ActiveSkillInfoUI::SetupInProgress() {
    // Reads one step ahead, which exists only below the last step: with six entries, a count of 4
    // reads index 5. Values are converted for display before subtracting. A drop from 10 to 8.5
    // gives -1.5 and shows as 1.5 with the suffix.
    const float gain = Texts::ToVisualValue(SkillId(), skillBalance->GetUpgradeBonus(upgradeCount + 1)) -
                       Texts::ToVisualValue(SkillId(), CurrentBonus());
    upgradeCostText->SetText(NumberFormatter::ToSpacedThousandString(NextCost()));
    nextBonusText->SetText(Engine::ToText(std::abs(gain), "0.##") + Texts::GetSuffix(SkillId()));
    ShowOffer(true);
}

void ActiveSkillInfoUI::SetupFillBar(float current, float max) {
    ProgressableElementUI::SetupFillBar(current, max);
    // Follows the base call so that the bar ends up showing the current bonus.
    fillBar->OverrideText(Texts::ToSuffixedValueString(SkillId(), CurrentBonus()));
}

void ActiveSkillInfoUI::ShowOffer(bool hasOffer) {
    actionButtonComplete->SetActive(!hasOffer);
    statIncreaseIcon->SetActive(hasOffer);
    actionButton->SetActive(hasOffer);
}

void ActiveSkillInfoUI::PromptUpgradeSkill() {
    using Engine::Localization::Translate;
    // The price is worked out when the prompt opens, and the lambda returns that copy, so it stays
    // the same while the player decides.
    GameSession::Current()->PersistentUI()->CurrencyConfirmationUI()->ShowConfirmation(
        Translate("Main/collection_leaders_skill_confirmation_title"),
        Engine::Format(Translate("Main/collection_leaders_skill_confirmation_description"), superWorker->Name(),
                       Texts::ToLocalizedTitle(SkillId())),
        [price = Currency(NextCost(), CurrencyType::Skill)] { return price; },
        Engine::WhileAlive(this, [this] { UpgradeSkill(); }));
}

void ActiveSkillInfoUI::UpgradeSkill() {
    superWorker->ActiveWorker()->UpgradeSkill(SkillId(), 1);
    Setup(*superWorker, *skillBalance);
}
