/*
 * Gives read access to the support address and page links through Instance(), which asks the asset
 * loader on each call.
 */
#pragma once

#include "engine/assets/Asset.h"

/// Where players reach the studio: assets/UI/SupportSettings.yaml.
class SupportSettings final : public Engine::Asset {
public:
    static const SupportSettings& Instance() { return Engine::Load<SupportSettings>("UI/SupportSettings"); }
    void Describe(Engine::Fields& fields) override;

    std::string supportAddress;
    std::string privacyPolicyPage;
    std::string termsPage;
};
