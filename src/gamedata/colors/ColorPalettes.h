/*
 * Plain value types that hold the colours, materials and sprites of one look, each with a Describe
 * that names its members for the asset. The collections store them by value and hand out
 * references or pointers to them. The engine pointers are not owned: copying a palette shares
 * them, and destroying it frees nothing.
 */
#pragma once

#include "engine/core/Fields.h"
#include "gamedata/ids/IncomeBoostColor.h"

namespace Engine {
// Declarations are enough because the palettes hold only pointers to these types. Code that uses
// what they point to has to include the engine headers itself.
class Material;
class Sprite;
struct TextStyle;
} // namespace Engine

// The colours in which screens frame one kind of thing. An asset may leave out materials and text styles.

struct RarityUIColorPalette {
    Engine::Color rarityColor;
    Engine::Color frameColor;
    Engine::Color backgroundColor;
    Engine::Color glowColor;
    Engine::Color detailColor;
    const Engine::Material* frameMaterial = nullptr;

    void Describe(Engine::Fields& fields);
};

struct CurrencyUIColorPalette {
    Engine::Color innerFrameColor;
    Engine::Color outerFrameColor;
    Engine::Color backgroundColor;
    Engine::Color glowColor;
    const Engine::Material* frameMaterial = nullptr;
    Engine::Color shopTextBoxColor;
    Engine::Color shopOutlineColor;
    Engine::Color shopBackgroundColor;
    Engine::Color shopRaysColor;
    // Null when the asset gives no style for the shop text.
    const Engine::TextStyle* shopFontMaterial = nullptr;

    void Describe(Engine::Fields& fields);
};

struct BatteryUIColorPalette {
    // The kind of battery, and the same type that keys the collection's map.
    IncomeBoostColor color = IncomeBoostColor::White;
    Engine::Color innerFrameColor;
    Engine::Color outerFrameColor;
    Engine::Color backgroundColor;
    Engine::Color glowColor;
    Engine::Color shopTextBoxColor;
    Engine::Color shopOutlineColor;
    Engine::Color shopBackgroundColor;
    Engine::Color shopRaysColor;
    // Null until the palette has been described.
    const Engine::Sprite* incomeBoostSprite = nullptr;

    void Describe(Engine::Fields& fields);
};

struct DailyMissionColorPalette {
    Engine::Color iconBackground;
    Engine::Color fontColor;
    Engine::Color notificationBackground;

    void Describe(Engine::Fields& fields);
};

struct ArtifactResourceColorPalette {
    Engine::Color endGameInnerBackgroundColor;
    Engine::Color endGameOuterBackgroundColor;
    Engine::Color endGameGlowBackgroundColor;

    void Describe(Engine::Fields& fields);
};

struct ObjectiveColorPalette {
    Engine::Color color;
    const Engine::Sprite* fillBar = nullptr;

    void Describe(Engine::Fields& fields);
};

struct GalaxyRegionColorPalette {
    Engine::Color headerDivider;
    Engine::Color fogColor;

    void Describe(Engine::Fields& fields);
};
