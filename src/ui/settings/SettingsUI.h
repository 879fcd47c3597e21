#pragma once

#include "ui/settings/ISettingsElement.h"
#include "ui/stack/CloseableUI.h"

namespace Engine {
class Canvas;
class Label;
} // namespace Engine

/// The settings screen. It shows the player's id and the version; each of its switches and buttons wires itself.
class SettingsUI final : public CloseableUI {
public:
    Engine::Ref<Engine::Canvas> Canvas() const { return canvas; }

    template <std::derived_from<ISettingsElement> T>
    Engine::Ref<T> GetSettingsElement() const {
        return GetInChildren<T>(Engine::Search::IncludeInactive);
    }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override;
    void ShowPlayerId();

    Engine::Ref<Engine::Label> userIdText;
    Engine::Ref<Engine::Label> versionText;
    Engine::Ref<Engine::Label> buildNumberText;
    Engine::Ref<Engine::Canvas> canvas;
};
