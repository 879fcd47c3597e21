/*
 * Fills profile cards, and the longer list of statistics, from a social user. Setup stores the
 * user and writes the card at once, so a card shows the figures of its last Setup. The player's
 * own card calls Setup again on activation and when the local social user connects, and overrides
 * the tap to open the profile where other cards open the leaderboard. The detailed profile passes
 * its user to the card inside it and asks that card when it needs the user back.
 */
#include "accounts/screens/social/SocialProfiles.h"

#include "accounts/User.h"
#include "accounts/screens/social/SocialPopupUI.h"
#include "accounts/screens/social/SocialUserPictureUI.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "foundation/text/NumberFormatter.h"

ENGINE_REGISTER(SocialUserProfileSummary);
ENGINE_REGISTER(LocalSocialUserProfileSummaryUI);
ENGINE_REGISTER(SocialUserDetailedProfileUI);

void SocialUserProfileSummary::Describe(Engine::Fields& fields) {
    fields("picture", picture);
    fields("profileButton", profileButton);
    fields("nameField", nameField);
    fields("locationField", locationField);
    fields("rocketsLaunchedField", rocketsLaunchedField);
    fields("incomeField", incomeField);
}

void SocialUserProfileSummary::OnCreate() {
    // OnButtonClick is virtual, so this one subscription also reaches the override of the player's
    // own card.
    profileButton->OnClick.Add(this, &SocialUserProfileSummary::OnButtonClick);
}

void SocialUserProfileSummary::Setup(std::shared_ptr<const ISocialUser> newUser) {
    user = std::move(newUser);
    UpdateLocalUserInfo();
}

// Fills the card from whichever user is stored, local or not. It needs a user that is not null, so
// Setup stores one first.
void SocialUserProfileSummary::UpdateLocalUserInfo() {
    const SocialUserStats stats = user->Stats();
    picture->Setup(user->Picture());
    nameField->SetText(user->Name());
    locationField->SetText(stats.Location());
    rocketsLaunchedField->SetText(NumberFormatter::ToSpacedThousandString(stats.rocketsLaunched));
    // Income is a rate, so it gets a suffix that the other figures do without.
    incomeField->SetText(stats.production.ToNiceString(true) + "/s");
}

void SocialUserProfileSummary::OnButtonClick() {
    SocialPopupUI::Current().OpenLeaderboardUI();
}

void LocalSocialUserProfileSummaryUI::OnCreate() {
    SocialUserProfileSummary::OnCreate();
    ApplicationSession::User().OnLocalSocialUserConnected.Add(this, &LocalSocialUserProfileSummaryUI::Refresh);
}

void LocalSocialUserProfileSummaryUI::Refresh() {
    // A hidden card ignores the event and catches up in OnActivate, which calls this too. The user
    // is fetched anew each time.
    if (IsActiveInHierarchy()) {
        Setup(ApplicationSession::User().SocialUser());
    }
}

void LocalSocialUserProfileSummaryUI::OnButtonClick() {
    // Only a card that is showing can be tapped, and OnActivate has given it a user by then.
    SocialPopupUI::Current().OpenProfileUI(User());
}

void SocialUserDetailedProfileUI::Describe(Engine::Fields& fields) {
    fields("summaryUI", summaryUI);
    fields("lifetimeProfits", lifetimeProfits);
    fields("workstationLevels", workstationLevels);
    fields("researchBought", researchBought);
    fields("cratesOpened", cratesOpened);
    fields("leadersObtained", leadersObtained);
    fields("missionsCompleted", missionsCompleted);
}

void SocialUserDetailedProfileUI::Setup(std::shared_ptr<const ISocialUser> user) {
    // Must come before the move in the next line, which leaves user empty. The statistics are held
    // as a copy, so the lines below all describe the same moment.
    const SocialUserStats stats = user->Stats();
    summaryUI->Setup(std::move(user));
    lifetimeProfits->SetText(stats.lifetimeSoftCurrency.ToNiceString(true));
    workstationLevels->SetText(NumberFormatter::ToSpacedThousandString(stats.workstationLevels));
    researchBought->SetText(NumberFormatter::ToSpacedThousandString(stats.researchCount));
    cratesOpened->SetText(NumberFormatter::ToSpacedThousandString(stats.openedLootBoxCount));
    leadersObtained->SetText(NumberFormatter::ToSpacedThousandString(stats.superWorkerCount));
    missionsCompleted->SetText(NumberFormatter::ToSpacedThousandString(stats.missionsCompleted));
}
