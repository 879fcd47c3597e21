#pragma once

#include "ui/stack/CloseableUI.h"

/// A screen that ends in either a confirmation or a cancellation.
class ConfirmationUI : public CloseableUI {
public:
    virtual void Confirm() = 0;
    virtual void Cancel() = 0;
    virtual void Open() { SetActive(true); }
};
