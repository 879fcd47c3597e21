/*
 * Keeps a panel on the map in step with the planet that it follows. Setup ties the panel to a
 * planet's state event, anchors it to the map's camera and picks a look; later state changes and
 * activations pick the look again through the state machine. The friends stack is filled
 * separately, because friend data arrives on its own events. A tap goes to the map, which changes
 * the hangar and closes itself.
 */
#include "universe/screens/HangarUI.h"

#include "accounts/User.h"
#include "accounts/screens/social/SocialUserPictureStackUI.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "app/GameSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mathfx.h"
#include "foundation/StableSort.h"
#include "foundation/routines/ComponentExtensions.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "ui/audio/SoundEffectsManager.h"
#include "ui/world/WorldAnchor.h"
#include "universe/Planet.h"
#include "universe/UniverseMap.h"

ENGINE_REGISTER(HangarUI);

namespace {
constexpr float TweenSeconds = 0.5f;
}

void HangarUI::Describe(Engine::Fields& fields) {
    fields("hangarResourceIcon", hangarResourceIcon);
}

void HangarUI::OnCreate() {
    Get<Engine::Button>()->OnClick.Add(this, &HangarUI::OnClickHandler);
    User& user = ApplicationSession::User();
    user.OnLocalSocialUserConnected.Add(this, &HangarUI::EvaluateFriendsStack);
    user.SocialUser()->OnFriendListUpdated.Add(this, &HangarUI::EvaluateFriendsStack);
}

void HangarUI::OnActivate() {
    // The object can be activated before it has a planet. Setup evaluates the state itself, so
    // nothing is lost by leaving here.
    if (!planet) {
        return;
    }
    EvaluateState();
    ComponentExtensions::DelayCall(*this, Engine::NextFrame(), [this] { EvaluateFriendsStack(); });
}

void HangarUI::Setup(Planet& newPlanet) {
    // The states are gathered from this object once, while Setup may be called again with another
    // planet.
    if (!hangarStates.Initialized()) {
        hangarStates.Setup(Object());
    }
    if (planet) {
        // A reused panel would otherwise go on reacting to its former planet, and a repeated Setup
        // with the same planet would subscribe twice.
        planet->OnStateChange.RemoveAll(this);
    }
    planet = newPlanet;
    planet->OnStateChange.Add(this, &HangarUI::EvaluateState);

    // The map's camera is null until its scene has loaded, so panels have to be set up after that.
    Anchor()->SetCamera(GameSession::Current()->UniverseMap()->Camera());
    Anchor()->SetPivot(planet->UIPivot());
    UpdatePivot();
    EvaluateState();
    Object().SetLocalScale(Engine::Vec3(1));
}

HangarId HangarUI::Id() const {
    return planet->HangarId();
}

Engine::Ref<WorldAnchor> HangarUI::Anchor() const {
    return Get<WorldAnchor>();
}

void HangarUI::UpdatePivot() {
    // The panel grows away from its planet.
    const float side = planet->Object().LocalPosition().x - planet->UIPivot()->LocalPosition().x;
    const auto rectangle = Get<Engine::RectTransform>();
    // A planet level with its pivot gives 0.5, which centres the panel. One that lies 0.3 to the
    // right gives 0.8, and from 0.5 on the value is clamped to 1, so the panel extends fully to
    // the left.
    rectangle->SetPivot({Engine::Clamp01(side + 0.5f), rectangle->Pivot().y});
}

void HangarUI::EvaluateState() {
    ChangeLook()->Show(Id());
    EvaluateResourceIcon();
    // A hidden hangar must not catch the touches that drag the map.
    Get<Engine::Button>()->SetEnabled(planet->State() != HangarState::Hidden);
}

Engine::Ref<HangarUIState> HangarUI::ChangeLook() {
    // The tutorial can force a state that the session does not bear out.
    const bool isAvailable = GameSession::Current()->CanTransitionToHangar(Id());
    switch (planet->State()) {
    case HangarState::Hidden: return hangarStates.ChangeState<HiddenHangarUI>();
    case HangarState::New: return hangarStates.ChangeState<NewHangarUI>();
    case HangarState::Unlocked:
        // An unlocked planet that the session does not let the player enter gets the locked look
        // instead. The hidden and new looks do not depend on the session.
        if (isAvailable) {
            return hangarStates.ChangeState<UnlockedHangarUI>();
        }
        [[fallthrough]];
    default: return hangarStates.ChangeState<LockedHangarUI>();
    }
}

void HangarUI::EvaluateResourceIcon() {
    const ArtifactResource resource = BalanceDatabase::Instance().GetHangarBalance(Id())->GeneratedResource();
    hangarResourceIcon->SetSprite(ArtifactResourceIconDatabase::Instance().GetIcon(resource));
    // The parent is switched rather than the icon, so that no empty frame is left over a hidden
    // hangar.
    hangarResourceIcon->Object().Parent()->SetActive(planet->State() != HangarState::Hidden);
}

void HangarUI::EvaluateFriendsStack() {
    // The friend events and the delayed call can arrive before Setup or after the panel was
    // hidden. OnActivate schedules another evaluation when it is shown again.
    if (!planet || !IsActiveInHierarchy()) {
        return;
    }
    SocialUsers friendsHere;
    // For a hidden hangar the list stays empty but is still handed to the stack below.
    if (planet->State() != HangarState::Hidden) {
        // Comparing with the furthest hangar places a friend at one hangar instead of at each one
        // reached.
        std::ranges::copy_if(ApplicationSession::User().SocialUser()->FriendList(), std::back_inserter(friendsHere),
                             [this](const auto& user) { return user->Stats().hangarMax == Id(); });
    }
    // The negated key puts the highest earners first: 900 and 500 are compared as -900 and -500.
    // Friends with equal earnings keep their order.
    StableSort(friendsHere, [](const auto& user) { return -user->Stats().lifetimeSoftCurrency; });
    GetInChildren<SocialUserPictureStackUI>(Engine::Search::IncludeInactive)->Setup(friendsHere);
}

void HangarUI::OnClickHandler() {
    GameSession& session = *GameSession::Current();
    // Taps on a hangar that cannot be entered do nothing here; buying goes through the locked
    // look's own button.
    if (session.CanTransitionToHangar(Id())) {
        PlaySound(&SoundEffectsManager::ShowPopup);
        session.UniverseMap()->ChangeHangar(Id());
    }
}

void HangarUI::TweenIn() {
    if (tweenInRoutine.CanStart()) {
        tweenInRoutine.Start(TweenInRoutine());
    }
}

Engine::Routine HangarUI::TweenInRoutine() {
    // Progress depends on elapsed time and not on frames: at 60 frames a second each step adds
    // about 0.033, so the bounce takes some 30 frames.
    for (float t = 0; t < 1; t += Engine::Time::Delta() / TweenSeconds) {
        Object().SetLocalScale(Engine::Vec3(Mathfx::Berp(0.0f, 1.0f, t)));
        co_await Engine::NextFrame();
    }
}
