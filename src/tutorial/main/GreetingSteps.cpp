/*
 * Opens the game on the universe map, first with a greeting over an empty galaxy and then with the
 * purchase of the first hangar. The greeting ends from the companion's callback. The purchase step
 * removes the hangar from the session's list, makes sure its price can be paid, and follows the
 * galaxy's cinematic events until the map closes. Its saved substep tells a restart whether the
 * hangar has been bought. On leaving, it restores the list and the back key and pays out the coins
 * that the hiring steps will ask for.
 */
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "persistence/GameSessionModel.h"
#include "services/PrivacyConsentUI.h"
#include "services/analytics/AnalyticsManager.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/UniverseMapTutorialStep.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "universe/Galaxy.h"
#include "universe/Planet.h"
#include "universe/UniverseCameraDrag.h"
#include "universe/screens/HangarUI.h"
#include "universe/screens/UniverseUI.h"

using namespace Stage;

namespace {

void SetFirstHangarAvailable(bool isAvailable) {
    std::vector<HangarId>& hangars = Session().Model().availableHangars;
    // Erasing first keeps the entry unique. A list of the first hangar and another loses the first
    // on false and has it back in front on true, and a second true changes nothing.
    std::erase(hangars, HangarId::FirstHangar);
    if (isAvailable) {
        hangars.insert(hangars.begin(), HangarId::FirstHangar);
    }
}

void ShowOnlyMarkerOf(HangarId hangar) {
    for (const auto& marker : Map().UniverseUI()->Hangars()) {
        // Passing HangarId::Invalid is how the greeting hides the markers altogether, since it
        // matches none of the hangars on show.
        marker->SetActive(marker->Id() == hangar);
    }
}

} // namespace

/// The first thing that a new player sees: the bare galaxy, and the companion saying hello.
class GreetPlayerGalaxyTutorialStep final : public UniverseMapTutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::GreetPlayerGalaxy; }

    void OnStepStart(int savedSubstep, TutorialSequenceId owner) override {
        // The start is reported before the base class begins the step, so it precedes whatever the
        // step itself sets off.
        AnalyticsManager::FirebaseTutorialStart();
        AnalyticsManager::TutorialStep(TutorialStepId::Start, TutorialSequenceId::Start);
        UniverseMapTutorialStep::OnStepStart(savedSubstep, owner);
    }

    void OnStartInUniverseMap() override {
        // The back key is not given back in this step; that happens when the step that sells the
        // hangar is left.
        SetBackKeyEnabled(false);
        ShowOnly({});
        Map().Galaxy()->ActivePlanet().ForceState(HangarState::Locked);
        ShowOnlyMarkerOf(HangarId::Invalid);
        PrivacyConsentUI::Show();
        HoldCompanion([this](TutorialCompanion& companion) {
            companion.ShowBig(
                "Main/tutorial_companion_name_01", "Main/tutorial_greet_player_galaxy_01", [this] { End(); }, true);
        });
    }
};

/// Has the player buy the first hangar, with money that it gives, and enter it. Every game has that hangar from the
/// start, so the step takes it away until it is paid for.
class EnterFirstSpaceCenterTutorialStep final : public UniverseMapTutorialStep {
    enum Progress { BEFORE_BUY_HANGAR, AFTER_BUY_HANGAR };

    TutorialStepId StepId() const override { return TutorialStepId::EnterFirstSpaceCenter; }
    void Describe(Engine::Fields& fields) override { fields("tutorialHand", tutorialHand); }

    void OnStartInUniverseMap() override {
        ShowOnly({HudPart::SoftCurrency});
        Map().CameraDrag()->SetEnabled(false);
        // Closing the map is the one way this step ends by itself, which is why a skip closes the
        // map too.
        listen.Once(Map().OnUniverseMapClose, [this] { End(); });
        // After the purchase a restart only marks the planet as new and points at it. Offering the
        // hangar again would take it away and ask for its price a second time.
        if (Substep() == AFTER_BUY_HANGAR) {
            Map().Galaxy()->ActivePlanet().ForceState(HangarState::New);
        } else {
            OfferHangar();
        }
        PointAtHangar();
    }

    /// The next step plays in the hangar.
    void OnSkipInUniverseMap() override { Map().Close(); }

    void OfferHangar() {
        PrivacyConsentUI::Show();
        SetBackKeyEnabled(false);
        const Number price = BalanceDatabase::Instance().GetHangarBalance(HangarId::FirstHangar)->UnlockCost();
        // A player who is short gets the whole price, not the difference: with 30 coins and a
        // price of 100, the grant is 100. With 100 or more nothing is given.
        if (Coins().Current() < price) {
            GiveCoins(price);
        }
        SetFirstHangarAvailable(false);

        Galaxy& galaxy = *Map().Galaxy();
        galaxy.ActivePlanet().ForceState(HangarState::Locked);
        // The start of the cinematic is taken as the sign that the hangar is paid for. Saving here
        // and not at its end means that a restart while it plays counts as bought.
        listen.Once(galaxy.OnCinematicStart, [this] {
            SetSubstep(AFTER_BUY_HANGAR);
            tutorialHand->Hide();
            PrivacyConsentUI::Hide();
        });
        // The same marker is pointed at again, this time for the player to enter the hangar.
        listen.Once(galaxy.OnCinematicEnd, [this] { PointAtHangar(); });
    }

    void PointAtHangar() {
        ShowOnlyMarkerOf(HangarId::FirstHangar);
        tutorialHand->PointAt(*Map().UniverseUI()->GetHangarUI(HangarId::FirstHangar));
    }

    void OnLeave() override {
        using namespace Settings::TutorialSettings;
        PrivacyConsentUI::Hide();
        SetFirstHangarAvailable(true);
        SetBackKeyEnabled(true);
        // This is the sum of the three prices that the hiring steps set, so prices of 10, 20 and
        // 30 would make a grant of 60. The player can then buy the whole chain without having to
        // earn in between.
        GiveCoins(DELIVERER_FLOOR_COST + ELEVATOR_FLOOR_COST + PLATFORM_FLOOR_COST);
    }

    Engine::Ref<TutorialHand> tutorialHand;
};

ENGINE_REGISTER(GreetPlayerGalaxyTutorialStep);
ENGINE_REGISTER(EnterFirstSpaceCenterTutorialStep);
