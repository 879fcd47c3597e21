#pragma once

#include "ui/hud/BadgedCommandTableTab.h"

/// The shop's tab. Its badge counts the daily rewards, which are a page of the shop.
class IAPShopButton final : public BadgedCommandTableTab {
public:
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnCreate() override;
};
