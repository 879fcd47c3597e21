#pragma once

#include "ui/bars/ContinuousFillBarUI.h"

class SuperWorkerView;

/// The cards that a leader holds, against those that its next level needs.
class WorkerCardFillBar final : public TextContinuousFillBarUI {
public:
    void ShowCardsOf(const SuperWorkerView& leader);

    void SetAsComplete() override;
    void SetAsInProgress() override;
    void SetAsMaxLevel();

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SceneObject> upgradeReadyBadge;
    Engine::Ref<Engine::SceneObject> highlight;
    const Engine::Sprite* progressBarMaxLevel = nullptr;
    const Engine::TextStyle* fontMaxLevelMaterial = nullptr;
};
