#pragma once

#include "leaders/detail/SuperWorkerDetailStates.h"
#include "ui/stack/CloseableUI.h"

class SuperWorkerDetailActiveSkillUI;
class SuperWorkerDetailPassiveSkillUI;
class SuperWorkerDetailTeamUI;
class SuperWorkerSelectedHangar;

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

/// One leader in full, with skills and crew; this is also where a leader is levelled up. It covers the collection.
class SuperWorkerDetailUI final : public CloseableUI {
public:
    const ISuperWorkerInfo& WorkerInfo() const { return *workerInfo; }

    /// The view must outlive this screen.
    void Open(const ISuperWorkerInfo& info);
    void ResetScrollPosition();

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    SuperWorkerDetailState& ShowStateFor(const ISuperWorkerInfo& info);

    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Image> hangarBackground;
    Engine::Ref<SuperWorkerSelectedHangar> hangarName;
    Engine::Ref<SuperWorkerDetailActiveSkillUI> activeSkillUI;
    Engine::Ref<SuperWorkerDetailPassiveSkillUI> passiveSkillUI;
    Engine::Ref<SuperWorkerDetailTeamUI> teamUI;
    const ISuperWorkerInfo* workerInfo = nullptr;
};
