#pragma once

#include "boosts/roulette/BoostRouletteSettings.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// One sector of a wheel, which is centred on its own rotation and shows its prize as a text. Angles are degrees,
/// anticlockwise from the pointer at the top.
class BaseBoostRouletteEntryUI : public Engine::Component {
public:
    virtual void Setup(RouletteSlice slice, float sectorAngle);

    const RouletteSlice& Balance() const { return balance; }
    void SetBalance(RouletteSlice slice);

    /// The part of the sector in which the wheel may stop, measured on the wheel and clear of the edges.
    virtual float SafeLocalMinAngle() const { return LocalAngle() - 0.45f * angle; }
    virtual float SafeLocalMaxAngle() const { return LocalAngle() + 0.45f * angle; }
    /// Whether it covers this direction on the screen.
    bool ContainsAngle(float worldAngle) const;

    bool IsSelected() const { return isSelected; }
    /// Lights up and ticks when it comes under the pointer.
    void SetSelected(bool selected);

protected:
    void Describe(Engine::Fields& fields) override;
    virtual void SetupPrize();
    virtual void OnInstantBoostStateChange() { SetupPrize(); }
    /// The direction on the screen in which the sector begins.
    virtual float MinAngle() const { return WorldAngle() - angle / 2; }

    float LocalAngle() const;
    float WorldAngle() const;

    Engine::Ref<Engine::Label> prizeText;
    Engine::Ref<Engine::Image> background;
    float angle = 0;
    Engine::Color highlightedBackgroundColor;
    Engine::Color initialBackgroundColor;
    Engine::Color initialTextColor;

private:
    void Initialize();

    RouletteSlice balance;
    bool isSelected = false;
};

/// A sector that runs anticlockwise from its own rotation, in its slice's colour, with the prize's icon and amount.
class BoostRouletteEntryUI final : public BaseBoostRouletteEntryUI {
public:
    void Setup(RouletteSlice slice, float sectorAngle) override;
    void SetAngle(float sectorAngle);
    /// Off, it shows again whether the sector is under the pointer.
    void Blink(bool on);

    /// The middle half, so that the pointer, which is as wide as a narrow sector's tenth or more, stays clear of
    /// both edges.
    float SafeLocalMinAngle() const override { return LocalAngle() + 0.25f * angle; }
    float SafeLocalMaxAngle() const override { return LocalAngle() + 0.75f * angle; }

private:
    void Describe(Engine::Fields& fields) override;
    void SetupPrize() override;
    void OnInstantBoostStateChange() override {}
    float MinAngle() const override { return WorldAngle(); }

    Engine::Ref<Engine::SceneObject> prizeContainer;
    Engine::Ref<Engine::SceneObject> prizeIconContainer;
    Engine::Ref<Engine::Label> prizeDescription;
    /// The edge line at the sector's end. The one at its beginning never turns.
    Engine::Ref<Engine::SceneObject> maxOutline;
};

/// Brings degrees into [0, 360).
float WrapAngle360(float degrees);
