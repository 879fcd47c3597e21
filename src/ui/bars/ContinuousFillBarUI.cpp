/*
 * Fills a progress bar and switches its look between in progress and complete. Every update ends
 * in the one-argument UpdateSlider, which sets the slider, decides on completeness and from that
 * sets the glow and the sprite. The preview variant drives a second slider of its own, and the
 * text variant adds a label with the two numbers and its own text styles.
 */
#include "ui/bars/ContinuousFillBarUI.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

ENGINE_REGISTER(ContinuousFillBarUI);
ENGINE_REGISTER(PreviewableContinuousFillBarUI);
ENGINE_REGISTER(TextContinuousFillBarUI);

void ContinuousFillBarUI::Describe(Engine::Fields& fields) {
    fields("slider", slider);
    fields("fillRect", fillRect);
    fields.Optional("glow", glow);
    fields.Optional("progressBarDefault", progressBarDefault);
    fields.Optional("progressBarComplete", progressBarComplete);
    fields.Optional("changeStates", changeStates);
}

void ContinuousFillBarUI::UpdateSlider(float ratio) {
    slider->SetRatio(ratio);
    // Measured against the slider's maximum: if that is 1, then 0.99 is in progress while 1 and
    // 1.2 are complete.
    isComplete = ratio >= slider->MaxValue();
    if (glow) {
        glow->SetActive(isComplete);
    }
    if (isComplete) {
        SetAsComplete();
    } else {
        SetAsInProgress();
    }
}

void ContinuousFillBarUI::UpdateSlider(float current, float goal) {
    // A goal of zero counts as reached. Dividing would give NaN for 0 of 0, which no comparison
    // takes for complete. Otherwise 5 of 20 gives 0.25.
    UpdateSlider(goal == 0 ? 1 : current / goal);
}

void ContinuousFillBarUI::SetAsComplete() {
    // Without changeStates the fill keeps its sprite, though the glow still follows completeness.
    if (changeStates) {
        // An override wins over the described sprite. It is read on each update, so one set in
        // between shows only from the next update.
        UpdateSliderSprite(completeSpriteOverride ? completeSpriteOverride : progressBarComplete);
    }
}

void ContinuousFillBarUI::SetAsInProgress() {
    if (changeStates) {
        UpdateSliderSprite(defaultSpriteOverride ? defaultSpriteOverride : progressBarDefault);
    }
}

void ContinuousFillBarUI::UpdateSliderSprite(const Engine::Sprite* sprite) {
    fillRect->SetSprite(sprite);
}

void ContinuousFillBarUI::UpdateGlowColor(Engine::Color color) {
    if (glow) {
        glow->SetColor(color);
    }
}

void PreviewableContinuousFillBarUI::Describe(Engine::Fields& fields) {
    ContinuousFillBarUI::Describe(fields);
    fields("previewSlider", previewSlider);
    fields("previewFill", previewFill);
}

void PreviewableContinuousFillBarUI::UpdatePreviewSlider(float ratio) {
    // Touches neither the main slider nor isComplete, so a preview that reaches the end does not
    // light the glow.
    previewSlider->SetRatio(ratio);
}

void PreviewableContinuousFillBarUI::UpdatePreviewSliderSprite(const Engine::Sprite* sprite) {
    previewFill->SetSprite(sprite);
}

void TextContinuousFillBarUI::Describe(Engine::Fields& fields) {
    ContinuousFillBarUI::Describe(fields);
    fields("progressText", progressText);
    fields.Optional("fontDefaultMaterial", fontDefaultMaterial);
    fields.Optional("fontCompleteMaterial", fontCompleteMaterial);
}

void TextContinuousFillBarUI::UpdateSlider(float current, float goal) {
    ContinuousFillBarUI::UpdateSlider(current, goal);
    // The label gets the raw numbers, not the ratio, so a current value beyond the goal shows as
    // it is.
    progressText->SetText(Engine::Format("{0}/{1}", current, goal));
}

void TextContinuousFillBarUI::OverrideText(const std::string& text) {
    // Lasts until the next update with a current value and a goal, which writes the numbers again.
    progressText->SetText(text);
}

void TextContinuousFillBarUI::SetAsComplete() {
    ContinuousFillBarUI::SetAsComplete();
    // Each material is optional by itself. With only one of them set, the label takes that style
    // and nothing here changes it back.
    if (fontCompleteMaterial) {
        progressText->SetStyle(fontCompleteMaterial);
    }
}

void TextContinuousFillBarUI::SetAsInProgress() {
    ContinuousFillBarUI::SetAsInProgress();
    if (fontDefaultMaterial) {
        progressText->SetStyle(fontDefaultMaterial);
    }
}
