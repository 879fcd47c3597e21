#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

/// An overlay that tells what is new. While it is up, the header is hidden and the back key is off.
class ReleaseNotesUI final : public Engine::Component {
public:
    void Close() { SetActive(false); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Engine::Ref<Engine::Button> confirmButton;
};
