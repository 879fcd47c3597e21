/*
 * Fills the screen that lists the possible outcomes of a mystery battery, one row for each drop
 * rate. The screen passes its rates to ShowRows together with a callback, through which each row
 * sets itself up from its own rate.
 */
#include "store/batteries/screens/IncomeBoostMysteryDetailUI.h"

#include "boosts/icons/IncomeBoostElementUI.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "foundation/text/TimeFormatter.h"
#include "ui/layout/RowList.h"
#include "ui/localization/ScriptLocalization.h"

ENGINE_REGISTER(IncomeBoostMysteryDropRateEntry);
ENGINE_REGISTER(IncomeBoostMysteryDetailUI);

void IncomeBoostMysteryDropRateEntry::Setup(const BatteryDropRate& rate) {
    boostElementUI->Setup(rate.itemId);
    boostElementUI->SetPortraitSpriteMaterial(nullptr);
    dropRateText->SetText(Engine::Format(ScriptLocalization::Main::shop_chance(), rate.Percent()));
    // The complement clears the days flag from the units that the formatter is given.
    durationText->SetText(TimeFormatter::Format(rate.duration, ~TimeFormatterUnit::Days));
}

void IncomeBoostMysteryDropRateEntry::Describe(Engine::Fields& fields) {
    fields("boostElementUI", boostElementUI);
    fields("dropRateText", dropRateText);
    fields("durationText", durationText);
}

void IncomeBoostMysteryDetailUI::Setup(const std::vector<BatteryDropRate>& rates) {
    ShowRows(entries, entryTemplate, *entriesContainer, rates,
             [](IncomeBoostMysteryDropRateEntry& entry, const BatteryDropRate& rate) { entry.Setup(rate); });
    // Comes last, so that the rows are filled in before the screen shows.
    SetActive(true);
}

void IncomeBoostMysteryDetailUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("entriesContainer", entriesContainer);
    fields("entryTemplate", entryTemplate);
}
