/*
 * Turns a ratio into a whole number of steps and paints the row to match. UpdateFillBar stores the
 * number of full steps and repaints all of them, preview colours included; a preview starts from
 * that stored number, so it has to come after the fill.
 */
#include "ui/bars/SegmentedFillBarUI.h"

#include "engine/ui/Image.h"

ENGINE_REGISTER(SegmentedFillBarUI);

void SegmentedFillBarUI::Describe(Engine::Fields& fields) {
    fields("steps", steps);
    fields.Optional("fillColor", fillColor);
    fields.Optional("fillPreviewColor", fillPreviewColor);
    fields.Optional("emptyColor", emptyColor);
    fields.Optional("useGlow", useGlow);
    fields.Optional("glowBar", glowBar);
    fields.Optional("fillRoundingBehaviour", fillRoundingBehaviour);
}

int SegmentedFillBarUI::GetFill(float ratio) const {
    // With 5 steps a ratio of 0.45 gives 2.25, which is 2 steps for Floor and Round and 3 for
    // Ceil.
    const float filled = Engine::Clamp01(ratio) * static_cast<float>(StepCount());
    switch (fillRoundingBehaviour) {
    case RoundingBehaviour::Round: return Engine::RoundToInt(filled);
    case RoundingBehaviour::Ceil: return Engine::CeilToInt(filled);
    default: return Engine::FloorToInt(filled);
    }
}

void SegmentedFillBarUI::UpdateFillBar(float ratio) {
    currentFill = GetFill(ratio);
    for (int step = 0; step < StepCount(); ++step) {
        Paint(step, step < currentFill ? fillColor : emptyColor, step < currentFill);
    }
}

void SegmentedFillBarUI::UpdatePreviewFillBar(float ratio) {
    previewFill = GetFill(ratio);
    for (int step = currentFill; step < StepCount(); ++step) {
        Paint(step, step < previewFill ? fillPreviewColor : emptyColor, false);
    }
}

void SegmentedFillBarUI::UpdatePreviewFillBarToNextSegment(float ratio) {
    const float clamped = Engine::Clamp01(ratio);
    const auto count = static_cast<float>(StepCount());
    // With 5 steps, 0.5 lies halfway into the third, so 0.7 is previewed and Floor makes that 3
    // steps. At 0.4 nothing is repainted. Without steps the test fails, which keeps 1 / count from
    // dividing by zero.
    if (std::fmod(clamped * count, 1.0f) > 0.1f) {
        UpdatePreviewFillBar(clamped + 1 / count);
    }
}

void SegmentedFillBarUI::Paint(int step, Engine::Color color, bool glows) const {
    Engine::Image& image = *steps.at(static_cast<std::size_t>(step));
    image.SetColor(color);
    image.SetOverrideSprite(useGlow && glows ? glowBar : nullptr);
}
