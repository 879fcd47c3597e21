#pragma once

#include "engine/scene/Component.h"

class BaseWorkArea;
class WorkAreaUIUpgradeButton;

/// A work area's element on the hangar screen. It lives as long as its area.
class WorkAreaUI : public Engine::Component {
public:
    Engine::Event<BaseWorkArea&> OnClickUpgrade;
    Engine::Event<WorkAreaUI&> OnBeingDestroyed;

    virtual void Setup(BaseWorkArea& area);
    virtual void OnClick() { OnClickUpgrade.Raise(*workArea); }

    Engine::Ref<BaseWorkArea> WorkArea() const { return workArea; }
    /// Null for the payload.
    Engine::Ref<WorkAreaUIUpgradeButton> UpgradeButton() const { return upgradeButton; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnRemove() override { OnBeingDestroyed.Raise(*this); }

private:
    Engine::Ref<WorkAreaUIUpgradeButton> upgradeButton;
    Engine::Ref<BaseWorkArea> workArea;
};
