#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Image;
class Label;
class Sprite;
struct TextStyle;
} // namespace Engine

/// One row of the language list: a button that bears its language's own name.
class LanguageEntryUI final : public Engine::Component {
public:
    const std::string& LanguageCode() const { return languageCode; }
    void SetLook(const Engine::Sprite* background, const Engine::TextStyle* fontMaterial);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    std::string languageCode;
    Engine::Ref<Engine::Label> languageText;
    Engine::Ref<Engine::Image> buttonBackground;
};

/// The language list. The active language is marked, and choosing one asks first, because the game then reloads.
class LanguageCollectionUI final : public CloseableUI {
public:
    void PromptUpdateSelectedEntry(const std::string& languageCode);

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;

    const Engine::TextStyle* defaultFontMaterial = nullptr;
    const Engine::TextStyle* selectedFontMaterial = nullptr;
    const Engine::Sprite* defaultBackground = nullptr;
    const Engine::Sprite* selectedBackground = nullptr;
};
