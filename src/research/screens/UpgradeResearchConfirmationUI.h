#pragma once

#include "ui/popups/DetailedConfirmationPopup.h"

/// Asks before a research is paid for in hard or ad currency.
class UpgradeResearchConfirmationUI final : public DetailedConfirmationPopup {
public:
    void Setup(const std::string& elementName, std::function<void()> onConfirm, const Currency& confirmCost) override;
};
