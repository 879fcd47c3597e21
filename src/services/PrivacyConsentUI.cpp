#include "services/PrivacyConsentUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "foundation/routines/Yielder.h"
#include "foundation/text/Strings.h"
#include "gamedata/Settings.h"

ENGINE_REGISTER(PrivacyConsentUI);

void PrivacyConsentUI::Show() {
    if (!instance) {
        instance = Engine::Instantiate<PrivacyConsentUI>("UI/PrivacyConsentUI");
    }
}

void PrivacyConsentUI::Hide() {
    // A second call must not speed the fade up, nor put the end off.
    if (instance && !std::exchange(instance->hiding, true)) {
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
    // It lingers, faded, for a second more, and a call of Show meanwhile brings no second one.
    co_await Yielder::WaitOneSecond;
    Object().Destroy();
}
