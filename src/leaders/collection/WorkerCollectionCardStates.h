#pragma once

#include "engine/scene/Component.h"
#include "leaders/SuperWorkerView.h"

class SuperWorkerFaceUI;
class WorkerCardFillBar;

namespace Engine {
class Button;
class Label;
} // namespace Engine

/// One look of a leader's card. Most come in pairs: a tap unfolds the folded one into the one that has the buttons, and
/// folds that again.
class WorkerCollectionCardState : public Engine::Component {
public:
    /// While set, no card folds or unfolds. The tutorial holds the player to one card with it.
    inline static bool SelectionLocked = false;

    /// Raised with the leader's id just before the card unfolds.
    Engine::Event<const std::string&> OnCardSelected;

    virtual bool IsSelected() const { return false; }
    virtual void Setup(const ISuperWorkerInfo& info);
    virtual void SelectCard();
    void DeselectCard();

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    const ISuperWorkerInfo* workerInfo = nullptr;
    Engine::Ref<SuperWorkerFaceUI> face;

private:
    void ChangeState(WorkerCollectionCardState& newState);

    /// The other state of the pair.
    Engine::Ref<WorkerCollectionCardState> partner;
    /// Not every look has these two.
    Engine::Ref<WorkerCardFillBar> fillBar;
    Engine::Ref<Engine::Label> hangarNameText;
};

class WorkerCollectionCardStateAssigned final : public WorkerCollectionCardState {};

class WorkerCollectionCardStateLocked final : public WorkerCollectionCardState {};

class WorkerCollectionCardStateUnassigned final : public WorkerCollectionCardState {
public:
    void Setup(const ISuperWorkerInfo& info) override;
    void SelectCard() override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> badge;
};

/// A leader from a hangar that is still out of reach: a silhouette, unless that hangar is the next one.
class WorkerCollectionCardStateUnavailable final : public WorkerCollectionCardState {
public:
    void Setup(const ISuperWorkerInfo& info) override;
    void SelectCard() override {}

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> hiddenQuestionMark;
};

/// The base of the unfolded looks.
class SelectedCardState : public WorkerCollectionCardState {
public:
    Engine::Ref<Engine::Button> InfoButton() const { return infoButton; }

    bool IsSelected() const override { return true; }
    void SelectCard() override { DeselectCard(); }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void GoToWorkerInfo();

    Engine::Ref<Engine::Button> infoButton;
};

class WorkerCollectionCardStateLockedSelected final : public SelectedCardState {
public:
    Engine::Ref<Engine::Button> UnlockButton() const { return unlockButton; }
    void Setup(const ISuperWorkerInfo& info) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Button> unlockButton;
};

/// The unfolded card of an unlocked leader. Its info button turns into an upgrade button once the cards are there; both
/// lead to the detail screen.
class IInfoBrowsableSelectedCardState : public SelectedCardState {
public:
    Engine::Ref<Engine::Button> UpgradeButton() const { return upgradeButton; }
    Engine::Ref<Engine::Button> AssignButton() const { return assignButton; }
    /// The card's main action.
    virtual Engine::Ref<Engine::Button> ContextualButton() const = 0;

    void Setup(const ISuperWorkerInfo& info) override;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    virtual void PromptAssign() { Assign(); }
    void Assign();

private:
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> assignButton;
};

class WorkerCollectionCardStateUnassignedSelected final : public IInfoBrowsableSelectedCardState {
public:
    Engine::Ref<Engine::Button> ContextualButton() const override { return AssignButton(); }
};

class WorkerCollectionCardStateAssignedSelected final : public IInfoBrowsableSelectedCardState {
public:
    Engine::Ref<Engine::Button> UnassignButton() const { return unassignButton; }
    Engine::Ref<Engine::Button> ContextualButton() const override { return unassignButton; }
    void Setup(const ISuperWorkerInfo& info) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    /// Asks first when the selected hangar has a leader.
    void PromptAssign() override;
    void Unassign();

    Engine::Ref<Engine::Button> unassignButton;
};
