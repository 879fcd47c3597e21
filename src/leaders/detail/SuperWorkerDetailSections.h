#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "leaders/SuperWorkerView.h"

class ActiveSkillInfoUI;
class WorkAreaInfoElement;

struct WorkerInfo;

namespace Engine {
class Image;
class Label;
} // namespace Engine

/// How long a leader's boost lasts and rests, and what the next level adds to either.
class SuperWorkerSkillDurationUI final : public Engine::Component {
public:
    /// There is no next balance at the highest level.
    void Setup(const SuperWorkerBalance& currentBalance, const SuperWorkerBalance* nextBalance);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> durationText;
    Engine::Ref<Engine::Label> durationIncreaseText;
    Engine::Ref<Engine::Label> cooldownText;
    Engine::Ref<Engine::Label> cooldownIncreaseText;
};

/// The boost's timing, and a row for each of its skills.
class SuperWorkerDetailActiveSkillUI final : public Engine::Component {
public:
    void Setup(const ISuperWorkerInfo& info);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SuperWorkerSkillDurationUI> skillDurations;
    Engine::Prototype<ActiveSkillInfoUI> activeSkillInfoTemplate;
    Engine::Ref<Engine::SceneObject> activeSkillsContainer;
    std::vector<Engine::Ref<ActiveSkillInfoUI>> activeSkillUIs;
};

/// The three passive skills, each with what the next level adds.
class SuperWorkerDetailPassiveSkillUI final : public Engine::Component {
public:
    void Setup(const ISuperWorkerInfo& info);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<WorkAreaInfoElement> productionPerSecondInfo;
    Engine::Ref<WorkAreaInfoElement> upgradeCostInfo;
    Engine::Ref<WorkAreaInfoElement> workCycleInfo;
};

class WorkerCrewCard final : public Engine::Component {
public:
    void Setup(const WorkerInfo& member);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> portrait;
    Engine::Ref<Engine::Label> workstationText;
};

/// The crew that comes with a leader.
class SuperWorkerDetailTeamUI final : public Engine::Component {
public:
    void Setup(const SuperWorkerTeam& team);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Prototype<WorkerCrewCard> crewMemberTemplate;
    Engine::Ref<Engine::SceneObject> crewContainer;
    std::vector<Engine::Ref<WorkerCrewCard>> workerTeamUIs;
};
