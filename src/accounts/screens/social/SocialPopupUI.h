#pragma once

#include "ui/stack/CloseableUI.h"

namespace Engine {
class Label;
}

class ISocialUser;
class SocialLeaderboardUI;
class SocialUserDetailedProfileUI;

/// The friends' leaderboard and one player's profile, as two views of one popup. After going from one view to the
/// other, the first close goes back.
class SocialPopupUI final : public CloseableUI {
public:
    /// The HUD's.
    static SocialPopupUI& Current();

    void OpenLeaderboardUI();
    void OpenProfileUI(std::shared_ptr<const ISocialUser> user);
    void Open() { SetActive(true); }

private:
    void Describe(Engine::Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnClosed() override;

    void RestoreLeaderboardUI();
    void RestoreProfileUI(std::shared_ptr<const ISocialUser> user);

    Engine::Ref<Engine::Label> title;
    Engine::Ref<SocialLeaderboardUI> leaderboardUI;
    Engine::Ref<SocialUserDetailedProfileUI> socialUserDetailedProfileUI;

    /// What closing does in place of closing.
    std::function<void()> returnAction;
};
