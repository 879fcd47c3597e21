#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Slider;
class Sprite;
struct TextStyle;
} // namespace Engine

/// A progress bar that takes on a look of its own once full. It shows what it is given at once; callers animate it.
class ContinuousFillBarUI : public Engine::Component {
public:
    void UpdateSlider(float ratio);
    /// A goal of zero counts as reached.
    virtual void UpdateSlider(float current, float goal);
    bool IsComplete() const { return isComplete; }

    virtual void SetAsComplete();
    virtual void SetAsInProgress();

    /// These replace the template's sprites from the next update on.
    void OverrideDefaultSprite(const Engine::Sprite* sprite) { defaultSpriteOverride = sprite; }
    void OverrideCompleteSprite(const Engine::Sprite* sprite) { completeSpriteOverride = sprite; }
    void UpdateSliderSprite(const Engine::Sprite* sprite);
    void UpdateGlowColor(Engine::Color color);

protected:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Image> glow;
    Engine::Ref<Engine::Image> fillRect;

private:
    const Engine::Sprite* progressBarDefault = nullptr;
    const Engine::Sprite* progressBarComplete = nullptr;
    bool changeStates = false;

    bool isComplete = false;
    const Engine::Sprite* defaultSpriteOverride = nullptr;
    const Engine::Sprite* completeSpriteOverride = nullptr;
};

/// A bar with a second fill behind the first, which shows where the next step would take it.
class PreviewableContinuousFillBarUI : public ContinuousFillBarUI {
public:
    void UpdatePreviewSlider(float ratio);
    void UpdatePreviewSliderSprite(const Engine::Sprite* sprite);

protected:
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::Slider> previewSlider;
    Engine::Ref<Engine::Image> previewFill;
};

/// A bar that also reads "3/10".
class TextContinuousFillBarUI : public ContinuousFillBarUI {
public:
    using ContinuousFillBarUI::UpdateSlider;
    void UpdateSlider(float current, float goal) override;
    /// Shows another text until the next update.
    void OverrideText(const std::string& text);

    void SetAsComplete() override;
    void SetAsInProgress() override;

protected:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> progressText;

private:
    const Engine::TextStyle* fontDefaultMaterial = nullptr;
    const Engine::TextStyle* fontCompleteMaterial = nullptr;
};
