#pragma once

#include "leaders/collection/WorkerCollectionCardStates.h"

/// One leader in the collection. Each of its looks is a state on a child object, of which exactly one is shown.
class WorkerCollectionCard final : public Engine::Component {
public:
    Engine::Event<const std::string&> OnCardSelected;

    const ISuperWorkerInfo& WorkerInfo() const { return *workerInfo; }
    /// Null before the first set-up.
    Engine::Ref<WorkerCollectionCardState> CurrentState() const;
    bool IsCurrentStateSelected() const;

    /// An unfolded card stays unfolded. The view must outlive the card.
    void Setup(const ISuperWorkerInfo& info);
    void UpdateCard() { Setup(*workerInfo); }
    void SelectCard();
    void DeselectCard();

private:
    void OnCreate() override;

    template <class Folded, class Unfolded = Folded>
    void ChangeState();

    std::vector<Engine::Ref<WorkerCollectionCardState>> states;
    const ISuperWorkerInfo* workerInfo = nullptr;
};
