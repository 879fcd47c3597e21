#pragma once

#include "ui/popups/ConfirmationPopup.h"

/// Asks before two leaders swap hangars.
class ConfirmWorkerReplacePopupUI final : public ConfirmationPopup {
public:
    void Setup(const std::string& currentWorkerName, const std::string& newWorkerName, std::function<void()> onConfirm);
};
