#include "boosts/batteries/IncomeBoostItem.h"
#include "inventory/Inventory.h"
#include "production/hangar/GameInfo.h"
#include "research/ResearchDatabase.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/companion/TutorialCompanion.h"

using namespace Stage;

/// Reminds a player who has kept a battery for two launches without using any. The substep is the launch count at
/// which the player last used one, or got one while having none.
class BatteriesUnusedTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr float TRIGGER_RATIO = 0.3f;
    static constexpr int ROCKETS_WITHOUT_USING_BATTERY = 2;

    TutorialStepId StepId() const override { return TutorialStepId::BatteriesUnused; }
    int RequiredRockets() const override { return 5; }

    static bool HasBattery() { return !Inventory::Current().IncomeBoosts().empty(); }

    void OnStartInSpaceCenter() override {
        hadBattery = HasBattery();
        listen.On(Inventory::Current().OnIncomeBoostConsumed, [this] { RestartCount(); });
        listen.On(Inventory::Current().OnIncomeBoostObtained, [this] {
            if (!hadBattery) {
                RestartCount();
            }
        });
        StartRoutine(Watch());
    }

    void RestartCount() {
        SetSubstep(RocketsLaunched());
        hadBattery = HasBattery();
    }

    bool IsDue() const {
        return RocketsLaunched() - Substep() >= ROCKETS_WITHOUT_USING_BATTERY && HasBattery() &&
               BuildRatio() >= TRIGGER_RATIO;
    }

    Engine::Routine Watch() {
        do {
            co_await Engine::Seconds(1);
        } while (!IsDue());
        SpeakInHangar([this](TutorialCompanion& companion) {
            companion.ShowSmall(CompanionAnchor::MidLeft, "Main/tutorial_batteries_unused_01", [this] { End(); });
        });
    }

    bool hadBattery = false;
};

/// Suggests a visit to Earth to a player who has only launched from the Moon since buying it.
class ReturnToEarthTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr HangarId Moon{0, 1};
    /// In floors, since every launch adds one.
    static constexpr int MOON_LAUNCH_STREAK_TRIGGER = 3;

    TutorialStepId StepId() const override { return TutorialStepId::ReturnToEarth; }
    int RequiredRockets() const override { return 4; }

    void OnStartInSpaceCenter() override {
        listen.On(Session().OnRocketLaunched, [this] {
            if (Hangar().Id() != Moon) {
                End();
            } else if (Hangar().GameInfo().FloorCount() >= MOON_LAUNCH_STREAK_TRIGGER) {
                listen.Once(Mission().OnMissionStart, [this] { Suggest(); });
            }
        });
    }

    void Suggest() {
        listen.Stop();
        BorrowCompanion([this](TutorialCompanion& companion) {
            SetAsEnded();
            companion.ShowSmall(CompanionAnchor::MidRight, "Main/tutorial_return_to_earth_01", [this] { End(); });
        });
    }
};

/// After each new hangar, mentions the research that has come with it. It never ends, but is not made again once the
/// last research is on offer.
class NewResearchesTutorialStep final : public TutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::NewResearches; }

    void OnStepStart(int savedSubstep, TutorialSequenceId owner) override {
        TutorialStep::OnStepStart(savedSubstep, owner);
        listen.On(Session().OnHangarUnlocked, [this](HangarId hangar) { OnHangarUnlocked(hangar); });
    }

    void OnHangarUnlocked(HangarId hangar) {
        if (hangar > HangarId::FirstHangar && !std::exchange(isHintDue, true)) {
            listen.Once(Session().OnSpaceCenterInitialized, [this] {
                isHintDue = false;
                Hint(CompanionAnchor::MidRight, "Main/tutorial_new_researches_01");
            });
        }
        const auto isOnOffer = [hangar](const ResearchModel& research) { return research.UnlockAt() <= hangar; };
        if (std::ranges::all_of(ResearchDatabase::Instance().Collection().Researches(), isOnOffer)) {
            SetAsEnded();
        }
    }

    bool isHintDue = false;
};

ENGINE_REGISTER(BatteriesUnusedTutorialStep);
ENGINE_REGISTER(ReturnToEarthTutorialStep);
ENGINE_REGISTER(NewResearchesTutorialStep);
