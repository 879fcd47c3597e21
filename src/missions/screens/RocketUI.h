#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class RectTransform;
}

class BaseWorkArea;
class IncomeBoostFloor;
class IncomeBoostUIPopup;
class InstantBoostPopupUI;
class MissionBuilder;
class PayloadResourcesIndicatorUI;
class SuperWorkerUI;
class UnderConstructionWorkAreaUI;
class UpgradeUI;
class WorkAreaUI;

/// The layer of buttons that scrolls with the hangar for one mission: one element for each work area, the payload's
/// purchase panel, the leader's button and the hint of what the launch will bring.
class RocketUI final : public Engine::Component {
public:
    /// In the order in which the elements were made.
    using AreaElements = std::vector<std::pair<Engine::Ref<BaseWorkArea>, Engine::Ref<WorkAreaUI>>>;

    void Setup(MissionBuilder& builder);
    /// Shows or hides the elements of all work areas.
    void SetWorkAreaActive(bool active);
    void ShowUpgradeUI(BaseWorkArea& area) const;
    void ShowIncomeBoostPopupUI() const;

    const AreaElements& AreaUiDictionary() const { return areaUiDictionary; }
    /// Null when the area has no element.
    Engine::Ref<WorkAreaUI> ElementOf(const BaseWorkArea& area) const;
    Engine::Ref<Engine::RectTransform> ScrollContent() const { return scrollContent; }
    /// Null when the hangar has no leader avatar.
    Engine::Ref<::SuperWorkerUI> SuperWorkerUI() const { return superWorkerUI; }
    Engine::Ref<::PayloadResourcesIndicatorUI> PayloadResourcesIndicatorUI() const { return payloadResourcesUI; }
    Engine::Ref<::IncomeBoostFloor> IncomeBoostFloor() const { return incomeBoostFloor; }

    /// The HUD's popups; null without a session.
    Engine::Ref<::UpgradeUI> UpgradeUI() const;
    Engine::Ref<::IncomeBoostUIPopup> IncomeBoostUIPopup() const;
    Engine::Ref<::InstantBoostPopupUI> InstantBoostPopupUI() const;

private:
    void Describe(Engine::Fields& fields) override;

    void CreateWorkAreaUI(BaseWorkArea& area);
    void RemoveWorkAreaUI(WorkAreaUI& element);
    void CreateSuperWorkerUI();

    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Prototype<UnderConstructionWorkAreaUI> underConstructionWorkAreaUITemplate;
    Engine::Prototype<::PayloadResourcesIndicatorUI> payloadResourcesUITemplate;

    AreaElements areaUiDictionary;
    Engine::Ref<::SuperWorkerUI> superWorkerUI;
    Engine::Ref<::PayloadResourcesIndicatorUI> payloadResourcesUI;
    Engine::Ref<::IncomeBoostFloor> incomeBoostFloor;
};
