/*
 * Shows the selectable languages and passes a choice on to the settings. Each row reports a click
 * to the collection above it, which asks for confirmation before anything changes. The rows' looks
 * are set only when the list is activated, by comparing their codes with the active language.
 */
#include "ui/localization/LanguageCollectionUI.h"

#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/localization/ScriptLocalization.h"
#include "ui/popups/PopupManager.h"

ENGINE_REGISTER(LanguageEntryUI);
ENGINE_REGISTER(LanguageCollectionUI);

void LanguageEntryUI::Describe(Engine::Fields& fields) {
    fields("languageCode", languageCode);
    fields("languageText", languageText);
    fields("buttonBackground", buttonBackground);
}

void LanguageEntryUI::OnCreate() {
    languageText->SetText(Engine::Localization::LanguageName(languageCode));
    // The collection is looked up at the time of the click, so a row must sit below a
    // LanguageCollectionUI when it is tapped.
    Get<Engine::Button>()->OnClick.Add(
        this, [this] { GetInParents<LanguageCollectionUI>()->PromptUpdateSelectedEntry(languageCode); });
}

void LanguageEntryUI::SetLook(const Engine::Sprite* background, const Engine::TextStyle* fontMaterial) {
    buttonBackground->SetSprite(background);
    languageText->SetStyle(fontMaterial);
}

void LanguageCollectionUI::Describe(Engine::Fields& fields) {
    CloseableUI::Describe(fields);
    fields("defaultFontMaterial", defaultFontMaterial);
    fields("selectedFontMaterial", selectedFontMaterial);
    fields("defaultBackground", defaultBackground);
    fields("selectedBackground", selectedBackground);
}

void LanguageCollectionUI::OnActivate() {
    CloseableUI::OnActivate();
    const std::string activeLanguage = ApplicationSession::Settings().ActiveLanguage();
    // Inactive rows are styled too, so that one shown later does not carry an outdated mark.
    for (const auto& entry : GetAllInChildren<LanguageEntryUI>(Engine::Search::IncludeInactive)) {
        if (entry->LanguageCode() == activeLanguage) {
            entry->SetLook(selectedBackground, selectedFontMaterial);
        } else {
            entry->SetLook(defaultBackground, defaultFontMaterial);
        }
    }
}

// Nothing is stored or re-marked here; the change happens only in the confirm action. Cancelling
// has no action of its own, so the popup just closes.
void LanguageCollectionUI::PromptUpdateSelectedEntry(const std::string& languageCode) {
    namespace Terms = ScriptLocalization::Main;
    PopupManager::DisplayConfirmation(
        Terms::generic_attention(), Terms::language_confirmation_description(), nullptr,
        [languageCode] { ApplicationSession::Settings().ChangeLanguage(languageCode); }, Terms::generic_cancel(),
        Terms::generic_confirm());
}
