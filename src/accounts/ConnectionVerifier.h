#pragma once

#include "foundation/routines/UniqueCoroutine.h"
#include "ui/localization/LocalizedText.h"

/// Tells whether the device can reach the network. It asks the platform once a second, and sends nothing.
class ConnectionVerifier final : public Engine::Tracked {
public:
    inline static const StaticLocalizedText NoInternetText{"Main/generic_no_internet"};
    inline static const StaticLocalizedText NoFillText{"Main/generic_ad_no_fill"};
    inline static const StaticLocalizedText LoadingText{"Main/loading_text"};

    /// Raised for a change, never for the first value.
    Engine::Event<bool> OnConnectionStatusChanged;

    explicit ConnectionVerifier(Engine::Component& runner) : connectionVerifierRoutine(runner) {}

    void Initialize();
    bool HasConnection() const { return hasConnection; }

private:
    Engine::Routine Poll();

    UniqueCoroutine connectionVerifierRoutine;
    bool hasConnection = false;
};
