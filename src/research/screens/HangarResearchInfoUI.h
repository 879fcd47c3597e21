#pragma once

#include "foundation/HangarId.h"
#include "ui/widgets/SelfContainedUI.h"

class HangarSelectionUI;

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// The head of the research page: which hangar is selected, and what it produces.
class HangarResearchInfoUI final : public SelfContainedUI {
public:
    Engine::Event<HangarId> OnHangarChanged;

    void Setup() override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;

    void HandleTargetChanged(HangarId hangar);
    void RefreshProductionPerSecond();

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> hangarName;
    Engine::Ref<Engine::Label> productionPerSecond;
    Engine::Ref<HangarSelectionUI> hangarSelection;
};
