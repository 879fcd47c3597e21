#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

enum class RoundingBehaviour { Floor, Round, Ceil };

inline Engine::EnumTable<RoundingBehaviour> NamesOf(RoundingBehaviour) {
    using enum RoundingBehaviour;
    return {{Floor, "Floor"}, {Round, "Round"}, {Ceil, "Ceil"}};
}

/// A row of steps, each of them full, previewed or empty.
class SegmentedFillBarUI final : public Engine::Component {
public:
    int StepCount() const { return static_cast<int>(steps.size()); }
    int CurrentFill() const { return currentFill; }
    int PreviewFill() const { return previewFill; }
    /// How many steps a ratio fills.
    int GetFill(float ratio) const;

    void UpdateFillBar(float ratio);
    /// Marks the steps beyond the full ones that this ratio would reach.
    void UpdatePreviewFillBar(float ratio);
    /// Previews one step more, when the ratio is more than a tenth into a step.
    void UpdatePreviewFillBarToNextSegment(float ratio);

private:
    void Describe(Engine::Fields& fields) override;
    void Paint(int step, Engine::Color color, bool glows) const;

    std::vector<Engine::Ref<Engine::Image>> steps;
    Engine::Color fillColor{0, 1, 0, 1};
    Engine::Color fillPreviewColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Engine::Color emptyColor = Engine::Color::Black();
    bool useGlow = false;
    const Engine::Sprite* glowBar = nullptr;
    RoundingBehaviour fillRoundingBehaviour = RoundingBehaviour::Floor;

    int currentFill = 0;
    int previewFill = 0;
};
