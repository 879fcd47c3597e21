#include "services/PrivacyConsentUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "foundation/text/Strings.h"
#include "gamedata/Settings.h"

ENGINE_REGISTER(PrivacyConsentUI);

void PrivacyConsentUI::Show() {
    if (!instance) {
        instance = Engine::Instantiate<PrivacyConsentUI>("UI/PrivacyConsentUI");
    }
}

void PrivacyConsentUI::Hide() {
    if (instance) {
        instance->StartRoutine(instance->HideRoutine());
    }
}

void PrivacyConsentUI::OnStart() {
    using namespace Settings::SupportSettings;
    const std::string pattern = Engine::Localization::Translate("Main/privacy_policy_playing_description");
    consentDescription->SetText(StringUtils::SanitizeQuotes(Engine::Format(pattern, PRIVACY_POLICY_PAGE, TERMS_PAGE)));
}

Engine::Routine PrivacyConsentUI::HideRoutine() {
    while (consentDescription->Alpha() > 0) {
        consentDescription->SetAlpha(Engine::MoveTowards(consentDescription->Alpha(), 0, Engine::Time::Delta()));
        co_await Engine::NextFrame();
    }
    Object().Destroy();
}
