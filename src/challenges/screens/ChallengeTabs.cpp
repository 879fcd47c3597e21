#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsManager.h"

/// The contents of one tab of the challenge centre. Its header stands outside the list that scrolls, and shows with it.
class BaseChallengeCenterTab : public Engine::Component {
protected:
    void Describe(Engine::Fields& fields) override { fields("header", header); }
    void OnActivate() override { header->SetActive(true); }

    void OnDeactivate() override {
        if (header) {
            header->SetActive(false);
        }
    }

private:
    Engine::Ref<Engine::SceneObject> header;
};

/// The tab of the daily missions.
class DailyMissionTab final : public BaseChallengeCenterTab {
    void OnActivate() override {
        BaseChallengeCenterTab::OnActivate();
        AnalyticsManager::DailyMissionsEnter();
    }
};

/// The tab of the resource goals.
class ChallengeTab final : public BaseChallengeCenterTab {
    void OnActivate() override {
        BaseChallengeCenterTab::OnActivate();
        AnalyticsManager::ArtifactResourceEnter();
    }
};

ENGINE_REGISTER(DailyMissionTab);
ENGINE_REGISTER(ChallengeTab);
