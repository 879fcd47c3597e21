#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

class ISocialUser;
class SocialUserPictureUI;

/// A card with someone's picture, name, furthest hangar, launches and income. Its button opens the leaderboard.
class SocialUserProfileSummary : public Engine::Component {
public:
    void Setup(std::shared_ptr<const ISocialUser> newUser);
    const std::shared_ptr<const ISocialUser>& User() const { return user; }

protected:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void UpdateLocalUserInfo();
    virtual void OnButtonClick();

private:
    Engine::Ref<SocialUserPictureUI> picture;
    Engine::Ref<Engine::Button> profileButton;
    Engine::Ref<Engine::Label> nameField;
    Engine::Ref<Engine::Label> locationField;
    Engine::Ref<Engine::Label> rocketsLaunchedField;
    Engine::Ref<Engine::Label> incomeField;

    std::shared_ptr<const ISocialUser> user;
};

/// The player's own card, which follows their sign-in. Its button opens their profile.
class LocalSocialUserProfileSummaryUI final : public SocialUserProfileSummary {
private:
    void OnCreate() override;
    void OnActivate() override { Refresh(); }
    void OnButtonClick() override;
    void Refresh();
};

/// Someone's card with all their statistics below it.
class SocialUserDetailedProfileUI final : public Engine::Component {
public:
    void Setup(std::shared_ptr<const ISocialUser> user);
    const std::shared_ptr<const ISocialUser>& User() const { return summaryUI->User(); }

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<SocialUserProfileSummary> summaryUI;
    Engine::Ref<Engine::Label> lifetimeProfits;
    Engine::Ref<Engine::Label> workstationLevels;
    Engine::Ref<Engine::Label> researchBought;
    Engine::Ref<Engine::Label> cratesOpened;
    Engine::Ref<Engine::Label> leadersObtained;
    Engine::Ref<Engine::Label> missionsCompleted;
};
