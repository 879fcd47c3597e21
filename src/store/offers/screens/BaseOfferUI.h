#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Label;
}

/// The screen that an offer's badge opens. It is made for the one showing, and destroys itself when it closes.
class BaseOfferUI : public CloseableUI {
public:
    /// The player has bought something here.
    Engine::Event<> OnUserAccept;

protected:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnClosed() override;

    virtual void Setup() = 0;
    void HandleOfferAccepted();

    Engine::Ref<Engine::Label> offerNameText;
    Engine::Ref<Engine::Label> offerDescriptionText;
};
