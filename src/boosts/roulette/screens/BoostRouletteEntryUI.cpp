/*
 * Draws the wheel's sectors and tells which directions each one covers. Setup stores the angle and
 * the slice and then shows the prize, while selection and blinking switch between the highlight
 * and the colours saved at the first Setup. The angle test serves both kinds of sector, because
 * each supplies its own beginning through MinAngle.
 */
#include "boosts/roulette/screens/BoostRouletteEntryUI.h"

#include "app/GameSession.h"
#include "boosts/IncomeBoostManager.h"
#include "boosts/instant/InstantBoostManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "inventory/feedback/ItemSpriteContainerManager.h"
#include "ui/audio/SoundEffectsManager.h"

ENGINE_REGISTER(BaseBoostRouletteEntryUI);
ENGINE_REGISTER(BoostRouletteEntryUI);

namespace {

constexpr Engine::Color BlinkColor{226 / 255.0f, 246 / 255.0f, 1};

} // namespace

float WrapAngle360(float degrees) {
    // Rounding down also lifts negative angles into range: -30 becomes -30 + 360 = 330, and 725
    // becomes 5.
    return degrees - 360 * std::floor(degrees / 360);
}

void BaseBoostRouletteEntryUI::Describe(Engine::Fields& fields) {
    fields("prizeText", prizeText);
    fields("background", background);
    fields("highlightedBackgroundColor", highlightedBackgroundColor);
}

void BaseBoostRouletteEntryUI::Setup(RouletteSlice slice, float sectorAngle) {
    // No slice is held before the first Setup, so this runs once. A second run would add the boost
    // handlers again and could save a highlight as the resting colour.
    if (!balance) {
        Initialize();
    }
    angle = sectorAngle;
    SetBalance(std::move(slice));
}

void BaseBoostRouletteEntryUI::Initialize() {
    initialTextColor = prizeText->GetColor();
    initialBackgroundColor = background->GetColor();
    const auto instantBoost = GameSession::Current()->InstantBoostManager();
    instantBoost->OnBoostStart.Add(this, &BaseBoostRouletteEntryUI::OnInstantBoostStateChange);
    instantBoost->OnBoostExpire.Add(this, &BaseBoostRouletteEntryUI::OnInstantBoostStateChange);
}

void BaseBoostRouletteEntryUI::SetBalance(RouletteSlice slice) {
    balance = std::move(slice);
    SetupPrize();
}

void BaseBoostRouletteEntryUI::SetupPrize() {
    const auto instantBoost = GameSession::Current()->InstantBoostManager();
    // Runs at the start and at the end of an instant boost, so the prize's own text returns once
    // the boost is over.
    prizeText->SetText(instantBoost->IsActive() ? MultiplierText(instantBoost->ActiveMultiplier())
                                                : balance->Prize()->GetAmountText());
}

float BaseBoostRouletteEntryUI::LocalAngle() const {
    return WrapAngle360(Object().LocalEuler().z);
}

float BaseBoostRouletteEntryUI::WorldAngle() const {
    return Engine::ToEuler(Object().Rotation()).z;
}

bool BaseBoostRouletteEntryUI::ContainsAngle(float worldAngle) const {
    // Measures anticlockwise from the sector's beginning, which also works across 0. A sector of
    // 40 degrees that begins at 350 covers 10, as 10 - 350 wraps to 20, but not 340, which wraps
    // to 350. Both edges count as inside.
    return WrapAngle360(worldAngle - MinAngle()) <= angle;
}

void BaseBoostRouletteEntryUI::SetSelected(bool selected) {
    // The exchange stores the new state and returns the old one, so repeating the same state
    // neither recolours nor ticks again.
    if (std::exchange(isSelected, selected) == selected) {
        return;
    }
    background->SetColor(selected ? highlightedBackgroundColor : initialBackgroundColor);
    prizeText->SetColor(selected ? Engine::Color::White() : initialTextColor);
    if (selected) {
        PlaySound(&SoundEffectsManager::RouletteTic);
    }
}

void BoostRouletteEntryUI::Describe(Engine::Fields& fields) {
    BaseBoostRouletteEntryUI::Describe(fields);
    fields("prizeContainer", prizeContainer);
    fields("prizeIconContainer", prizeIconContainer);
    fields("prizeDescription", prizeDescription);
    fields("maxOutline", maxOutline);
}

void BoostRouletteEntryUI::Setup(RouletteSlice slice, float sectorAngle) {
    // Must come before the base Setup, whose first run saves the current background colour as the
    // resting one, and before the slice is moved away.
    background->SetColor(slice->BackgroundColor());
    BaseBoostRouletteEntryUI::Setup(std::move(slice), sectorAngle);
    SetAngle(sectorAngle);
}

void BoostRouletteEntryUI::SetAngle(float sectorAngle) {
    angle = sectorAngle;
    // For a sector of 45 degrees the fill is 0.125 of the circle, the prize sits at 22.5 and the
    // end line at 45.
    background->SetFill(angle / 360);
    prizeContainer->SetLocalEuler({0, 0, angle / 2});
    maxOutline->SetLocalEuler({0, 0, angle});
}

void BoostRouletteEntryUI::SetupPrize() {
    const IRoulettePrize& prize = *Balance()->Prize();
    // A multiplier must take the text branch, since asking it for a sprite container throws.
    const auto* multiplier = dynamic_cast<const RouletteMultiplier*>(&prize);
    prizeText->SetActive(multiplier != nullptr);
    prizeIconContainer->SetActive(multiplier == nullptr);
    if (multiplier) {
        prizeText->SetText(multiplier->GetAmountText());
        prizeDescription->SetText(multiplier->DurationText());
    } else {
        ItemSpriteContainerManager::Current().SetContainerSprite(prize.GetSpriteContainer(), *prizeIconContainer);
        prizeDescription->SetText(prize.GetAmountText());
    }
}

void BoostRouletteEntryUI::Blink(bool on) {
    // Looks up the selection at each call, so ending a blink gives the right colour even if the
    // sector was selected or left meanwhile.
    const Engine::Color restingColor = IsSelected() ? highlightedBackgroundColor : initialBackgroundColor;
    background->SetColor(on ? BlinkColor : restingColor);
    prizeDescription->SetColor(on ? Engine::Color::White() : initialTextColor);
}
