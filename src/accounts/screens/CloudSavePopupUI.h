#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

class ConfirmationPopup;
class GameSaveFile;

/// One save of the conflict popup, as a card that can be picked.
class CloudSaveInfoUI final : public Engine::Component {
public:
    Engine::Event<> OnClick;

    void Setup(std::shared_ptr<::GameSaveFile> save);
    const std::shared_ptr<::GameSaveFile>& GameSaveFile() const { return gameSaveFile; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Label> date;
    Engine::Ref<Engine::Label> rocketsLaunched;
    Engine::Ref<Engine::Label> softCurrency;
    Engine::Ref<Engine::Button> button;

    std::shared_ptr<::GameSaveFile> gameSaveFile;
};

/// Makes the player choose between this device's save and the cloud's. Only a confirmed choice ends it, and until then
/// nothing is uploaded.
class CloudSavePopupUI final : public CloseableUI {
public:
    /// Opens a new one over the HUD.
    static void Show(std::shared_ptr<GameSaveFile> local, std::shared_ptr<GameSaveFile> cloud);

    /// Replaces any other that is open.
    void Setup(std::shared_ptr<GameSaveFile> local, std::shared_ptr<GameSaveFile> cloud);
    bool CanClose() const override { return false; }

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    void OnCloudSelected();
    void OnLocalSelected();
    void OpenConfirmation(const std::string& body);
    void OnConfirmationPopupConfirmed();

    inline static Engine::Ref<CloudSavePopupUI> ui;

    Engine::Ref<CloudSaveInfoUI> cloudSaveInfo;
    Engine::Ref<CloudSaveInfoUI> localSaveInfo;
    Engine::Ref<ConfirmationPopup> confirmationPopup;
    bool usingCloudSave = false;
};
