#pragma once

#include "engine/scene/Component.h"
#include "foundation/HangarId.h"
#include "foundation/Number.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "universe/screens/HangarObjectiveUI.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Label;
} // namespace Engine

class HangarBalance;

/// One look of a hangar's panel on the map.
class HangarUIState : public Engine::Component {
public:
    virtual void Show(HangarId hangar) = 0;
};

class HiddenHangarUI final : public HangarUIState {
public:
    void Show(HangarId /*hangar*/) override { SetActive(false); }
};

/// A hangar that is bought, and waits for its first visit.
class NewHangarUI final : public HangarUIState {
public:
    void Show(HangarId hangar) override;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Label> hangarName;
};

/// The next hangar: first the launches that it still needs, and then its price.
class LockedHangarUI final : public HangarUIState {
public:
    void Show(HangarId hangar) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;

    bool EvaluateMissingRockets();
    void OnMoneyChange(Number coins);
    void OnClick();

    Engine::Ref<Engine::Label> hangarName;
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Label> unlockRequirements;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> buySubstate;
    Engine::Ref<Engine::SceneObject> waitingForLaunchSubstate;
    /// Tinted while the price is out of reach.
    std::vector<Engine::Ref<Engine::Graphic>> hideableElements;
    Engine::Color notEnoughMoneyTint;

    const HangarBalance* balance = nullptr;
};

/// A working hangar: its rocket's progress, its idle income and, unless the player is in it, what that has come to.
class UnlockedHangarUI final : public HangarUIState {
public:
    void Show(HangarId hangar) override;

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// What the hangar earns a second while away, at the batteries that run now: what its pot grows by.
    void ShowRate();
    void Refresh();
    bool IsOnScreen() const;
    Engine::Routine RefreshEverySecond();

    Engine::Ref<Engine::SceneObject> selectedHeader;
    Engine::Ref<Engine::SceneObject> deselectedHeader;
    Engine::Ref<Engine::SceneObject> idleRewardContainer;
    Engine::Ref<Engine::Label> hangarName;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Label> idleRewardText;
    Engine::Ref<Engine::Image> cullingReferenceImage;
    HangarObjectiveUI hangarObjectiveUI;

    UniqueCoroutine refreshRoutine{*this};
};
