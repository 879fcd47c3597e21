#pragma once

#include "foundation/states/ManualStateMachine.h"
#include "production/screens/world/WorkAreaButtonStates.h"

/// The button that floats over a work area: first its price, then its level. That of a floor stays away while the
/// floor below is locked.
class WorkAreaUIUpgradeButton final : public Engine::Component {
public:
    void Setup(BaseWorkArea& area);

    Engine::Ref<WorkAreaUpgradeButtonBaseStateUI> ActiveState() const { return stateMachine.ActiveState(); }
    Engine::Ref<WorkAreaUIBottleneckIndicator> BottleneckIndicator() const;
    /// Whether holding the button buys levels.
    bool RepeatUpgradeEnabled() const;
    void SetRepeatUpgradeEnabled(bool enabled);

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override { HideAboveLockedFloor(); }
    void HideAboveLockedFloor();
    void OnWorkAreaUnlock();

    Engine::Ref<ButtonClickRepeater> repeater;
    ManualStateMachine<WorkAreaUpgradeButtonBaseStateUI> stateMachine;
    Engine::Ref<BaseWorkArea> workArea;
    Engine::Ref<BaseWorkArea> previousWorkArea;
};
