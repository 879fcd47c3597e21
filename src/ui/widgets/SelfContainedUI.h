#pragma once

#include "engine/scene/Component.h"

/// A widget that wires itself up: it listens from its first frame on, for as long as it is shown.
class SelfContainedUI : public Engine::Component {
public:
    /// Runs at the start and at every later activation.
    virtual void Setup() { AddListeners(); }

protected:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override { RemoveListeners(); }
    void OnRemove() override { RemoveListeners(); }

    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;

    bool started = false;
};
