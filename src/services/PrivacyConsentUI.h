#pragma once

#include "engine/text/Label.h"

/// Tells a new player that playing means accepting the privacy policy and the terms. There is at most one.
class PrivacyConsentUI final : public Engine::Component {
public:
    static void Show();
    /// Fades the notice out, if there is one.
    static void Hide();

private:
    void Describe(Engine::Fields& fields) override { fields("consentDescription", consentDescription); }
    void OnStart() override;
    Engine::Routine HideRoutine();

    inline static Engine::Ref<PrivacyConsentUI> instance;
    Engine::Ref<Engine::Label> consentDescription;
    bool hiding = false;
};
