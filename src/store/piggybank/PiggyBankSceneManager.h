#pragma once

#include "app/StandaloneSceneManager.h"
#include "ui/stack/ICloseable.h"

/// The root of the piggy bank's scene. It lies on the screen stack above the shop, which stays open but unseen.
class PiggyBankSceneManager final : public StandaloneSceneManager, public ICloseable {
public:
    static constexpr const char* SceneName = "PiggyBank";

    inline static Engine::Event<> OnSceneStart;
    inline static Engine::Event<> OnSceneExit;

    void StartScene(std::string newSceneName, bool storeOpenTab) override;
    /// Celebrates a purchase.
    void PurchasePiggyBank();

    bool CanClose() const override { return true; }
    bool IsOpen() const override { return isOpen; }
    void Close() override;
    void OnClosed() override;

private:
    void Describe(Engine::Fields& fields) override { fields.Action("Close", this, &PiggyBankSceneManager::Close); }
    void OnActivate() override;

    void DisableElements() override { SetShopVisible(false); }
    void RestoreElements() override { SetShopVisible(true); }
    void RaiseSceneStart() override { OnSceneStart.Raise(); }
    void RaiseSceneExit() override { OnSceneExit.Raise(); }

    static void SetShopVisible(bool visible);
    void RemoveListeners();

    bool isOpen = false;
};
