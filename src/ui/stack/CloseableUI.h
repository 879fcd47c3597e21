#pragma once

#include "engine/scene/Component.h"
#include "ui/stack/ICloseable.h"

/// The base of every screen and popup that the player can close. Activating its object opens it and puts it on the
/// session's screen stack; closing always goes through that stack.
class CloseableUI : public Engine::Component, public ICloseable {
public:
    Engine::Event<> OnOpen;

    bool CanClose() const override { return canClose; }
    bool IsOpen() const override { return IsActiveSelf(); }
    /// Closes this screen and those above it, with the close sound.
    void Close() override;
    virtual void SilentClose();

protected:
    void SetCanClose(bool value) { canClose = value; }
    void RaiseOnClose() { OnClose.Raise(*this); }

    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnRemove() override;
    /// Hides the object and raises OnClose.
    void OnClosed() override;
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();

private:
    bool canClose = true;
};
