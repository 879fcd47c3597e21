#pragma once

#include "ui/hud/BadgedCommandTableTab.h"

/// The command table's tab that opens the challenge centre.
class ChallengeCenterTab final : public BadgedCommandTableTab {
public:
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnCreate() override;
};
