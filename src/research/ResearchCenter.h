#pragma once

#include "engine/scene/Template.h"
#include "gamedata/ids/ResearchId.h"
#include "research/ResearchType.h"
#include "ui/hud/BaseHangarCenter.h"

class BaseResearchInfo;
class ResearchCenterUI;

/// Owns the research screen, and tells the rest of the game what is bought there. It also brings new research on offer
/// whenever a hangar is unlocked.
class ResearchCenter final : public BaseHangarCenter {
public:
    /// For global research, and for that of the selected hangar.
    Engine::Event<HangarId, ResearchId, ResearchType> OnResearchUpgraded;
    Engine::Event<> OnResearchCenterOpen;
    Engine::Event<> OnResearchCenterClose;

    /// Null until the first opening.
    Engine::Ref<::ResearchCenterUI> ResearchCenterUI() const { return researchCenterUI; }
    bool IsOpen() const override;

    void Open();
    void Close() { OnResearchCenterClose.Raise(); }
    void ChangeSelectedHangar(HangarId hangarId) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void Relay(BaseResearchInfo& researches);
    void RefreshResearches();

    Engine::Prototype<::ResearchCenterUI> researchCenterUITemplate;
    Engine::Ref<::ResearchCenterUI> researchCenterUI;
};
