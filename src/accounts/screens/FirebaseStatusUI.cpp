/*
 * Colours an image by the Firebase sign-in state, once on creation and again on each change.
 */
#include "accounts/User.h"
#include "app/ApplicationSession.h"
#include "engine/ui/Image.h"

namespace {

/// Tints its object's image by the state of the cloud identity.
class FirebaseStatusUI final : public Engine::Component {
    void Describe(Engine::Fields& fields) override {
        fields("disconnected", colors[AuthState::Disconnected]);
        fields("connecting", colors[AuthState::Connecting]);
        fields("connected", colors[AuthState::Connected]);
    }

    void OnCreate() override {
        ApplicationSession::User().OnFirebaseAuthStateChange.Add(this, &FirebaseStatusUI::OnAuthStateChange);
        // The event tells only of later changes, so the present state is applied by hand.
        OnAuthStateChange(ApplicationSession::User().FirebaseAuthState());
    }

    // A state without an entry makes at throw, so each AuthState needs its field in Describe.
    void OnAuthStateChange(AuthState state) { Get<Engine::Image>()->SetColor(colors.at(state)); }

    std::map<AuthState, Engine::Color> colors;
};

} // namespace

ENGINE_REGISTER(FirebaseStatusUI);
