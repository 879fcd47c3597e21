#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

/// A tab of the command table. It opens and closes one centre, and reports when that centre opens or closes by any
/// means.
class ICommandTableTab {
public:
    Engine::Event<ICommandTableTab&> OnClick;
    Engine::Event<ICommandTableTab&> OnTabOpen;
    Engine::Event<ICommandTableTab&> OnTabClose;

    virtual ~ICommandTableTab() = default;

    /// Runs to its end before the tab is selected.
    virtual Engine::Routine PrepareToSelect() = 0;
    /// Opens the tab's centre.
    virtual void OnSelect() = 0;
    /// Closes the tab's centre.
    virtual void OnDeselect() = 0;

    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};
