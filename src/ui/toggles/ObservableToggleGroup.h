#pragma once

#include "ui/toggles/KestToggle.h"

/// Keeps exactly one of the toggles below it selected: the one that the template marks, or else the first.
class ObservableToggleGroup final : public Engine::Component {
public:
    Engine::Event<KestValuedToggle&> OnToggleChange;

    const std::vector<Engine::Ref<KestValuedToggle>>& Toggles() const { return toggles; }
    Engine::Ref<KestValuedToggle> ActiveToggle() const { return activeToggle; }

private:
    void OnCreate() override;
    void OnStart() override { activeToggle->SetSelected(true); }
    void HandleSelect(KestValuedToggle& toggle);

    std::vector<Engine::Ref<KestValuedToggle>> toggles;
    Engine::Ref<KestValuedToggle> activeToggle;
};
