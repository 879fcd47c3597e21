#include "accounts/User.h"
#include "accounts/screens/FacebookLoginPopupUI.h"
#include "accounts/signin/FacebookAuthHandler.h"
#include "app/ApplicationSession.h"
#include "engine/scene/Template.h"
#include "engine/system/Preferences.h"
#include "tutorial/SpaceCenterTutorialStep.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialSequenceDynamic.h"
#include "tutorial/dynamic/ResourceMissionTutorialStep.h"
#include "tutorial/leaders/LeaderTutorialSteps.h"

using namespace Stage;

/// Invites the player to connect Facebook: once after the main tutorial, and then at every fourth launch, four times
/// in all. The count is kept on the device, not in the save.
class FacebookInviteTutorialStep final : public SpaceCenterTutorialStep {
    static constexpr std::string_view PLAYER_PREFS_KEY = "FacebookTutorialRequests";
    static constexpr int ROCKETS_INTERVAl = 4;
    static constexpr int MAX_REQUESTS = 3;

    TutorialStepId StepId() const override { return TutorialStepId::FacebookInvite; }
    int RequiredRockets() const override { return 4; }

    void Describe(Engine::Fields& fields) override { fields("facebookLoginPopupTemplate", facebookLoginPopupTemplate); }

    void OnStartInSpaceCenter() override {
        if (RocketsLaunched() == RequiredRockets()) {
            Engine::Preferences::SetInt(PLAYER_PREFS_KEY, 0);
        }
        // Not in this visit to a hangar, which may be the one that the main tutorial is about to lead away from.
        listen.Once(Session().OnSpaceCenterInitialized,
                    [this] { listen.On(Session().OnMissionStart, [this] { OnMissionStart(); }); });
    }

    template <class Step>
    bool IsGuiding() const {
        const Engine::Ref<Step> step = GetInParents<TutorialSequenceDynamic>()->GetStep<Step>();
        return step && step->IsActive();
    }

    static bool IsFacebookConnected() {
        return ApplicationSession::User().AuthHandler().FacebookAuth().State() == AuthState::Connected;
    }

    void OnMissionStart() {
        if (IsGuiding<ResourceMissionTutorialStep>() || IsGuiding<UpgradeLeaderTutorialStep>()) {
            return;
        }
        const int requests = Engine::Preferences::GetInt(PLAYER_PREFS_KEY);
        if (requests > MAX_REQUESTS || IsFacebookConnected()) {
            End();
        } else if (requests == 0 || (RocketsLaunched() - RequiredRockets()) % ROCKETS_INTERVAl == 0) {
            if (!facebookLoginPopup) {
                facebookLoginPopup =
                    facebookLoginPopupTemplate.Instantiate(Hud().PopupsContainer(), Engine::Start::Inactive);
            }
            facebookLoginPopup->Open();
            Engine::Preferences::SetInt(PLAYER_PREFS_KEY, requests + 1);
        }
    }

    void OnLeave() override {
        if (facebookLoginPopup) {
            facebookLoginPopup->Object().Destroy();
        }
    }

    Engine::Prototype<FacebookLoginPopupUI> facebookLoginPopupTemplate;
    Engine::Ref<FacebookLoginPopupUI> facebookLoginPopup;
};

ENGINE_REGISTER(FacebookInviteTutorialStep);
