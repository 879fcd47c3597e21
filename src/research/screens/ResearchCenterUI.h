/*
 * Keeps the page's background and the popup that a research row asks for when its price is not in
 * soft currency.
 */
#pragma once

#include "foundation/HangarId.h"
#include "ui/stack/BaseFullscreenUI.h"

class DetailedConfirmationPopupUI;

namespace Engine {
class Image;
}

/// The full-screen page on which research is bought.
class ResearchCenterUI final : public BaseFullscreenUI {
public:
    // Set by InitializeComponents, and empty before that.
    Engine::Ref<DetailedConfirmationPopupUI> UpgradeResearchConfirmation() const { return upgradeResearchConfirmation; }

private:
    void Describe(Engine::Fields& fields) override;
    void InitializeComponents() override;
    void AddListeners() override;
    void OnClosed() override;

    void HandleHangarChanged(HangarId hangar);

    Engine::Ref<Engine::Image> hangarBackground;
    Engine::Ref<DetailedConfirmationPopupUI> upgradeResearchConfirmation;
};
