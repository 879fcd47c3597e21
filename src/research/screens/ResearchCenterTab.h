/*
 * Ties the selection of a tab to the research centre.
 */
#pragma once

#include "ui/hud/BadgedCommandTableTab.h"

class ResearchCenterTab final : public BadgedCommandTableTab {
public:
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnCreate() override;
};
