/*
 * Builds the ranking of the player and their friends and fills a row for each place shown. Refresh
 * is the way in: it runs on activation, when the local social user connects and when the friend
 * list changes. It has Standings sort everyone by rockets launched, and passes the result to
 * ShowRows, which gets a callback to set up each row. A row in turn hands its place and its score
 * to two smaller widgets.
 */
#include "accounts/screens/social/SocialLeaderboardUI.h"

#include "accounts/User.h"
#include "accounts/screens/social/SocialPopupUI.h"
#include "accounts/screens/social/SocialUserPictureUI.h"
#include "accounts/social/LocalSocialUser.h"
#include "app/ApplicationSession.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/text/NumberFormatter.h"
#include "ui/layout/RowList.h"
#include "ui/widgets/RowColors.h"

ENGINE_REGISTER(LeaderboardPositionUI);
ENGINE_REGISTER(SocialScoreSingleStatUI);
ENGINE_REGISTER(SocialUserEntryUI);
ENGINE_REGISTER(SocialLeaderboardUI);

namespace {

// The position is the place in the whole ranking, counted from 0, and not the number of the row.
struct Standing {
    std::shared_ptr<const ISocialUser> user;
    std::size_t position;
};

std::vector<Standing> Standings(const std::shared_ptr<LocalSocialUser>& player) {
    // Equals keep the order in which they are added, so the player comes last among them.
    std::multimap<int, std::shared_ptr<const ISocialUser>, std::greater<>> byRockets;
    for (const auto& user : player->FriendList()) {
        byRockets.emplace(user->Stats().rocketsLaunched, user);
    }
    // With a friend and the player both on 40 launches, and nobody above them, the friend gets
    // position 0 and the player 1.
    byRockets.emplace(player->Stats().rocketsLaunched, player);

    std::vector<Standing> standings;
    // Counting goes on past the limit so that the player keeps their true place. Among 31 people
    // with the player in 25th place, positions 0 to 19 are listed and then position 24, which
    // makes 21 rows.
    for (std::size_t position = 0; const auto& [rockets, user] : byRockets) {
        if (position < SocialLeaderboardUI::MAX_USERS || user->IsLocal()) {
            standings.push_back({user, position});
        }
        ++position;
    }
    return standings;
}

} // namespace

void LeaderboardPositionUI::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("topPositions", topPositions);
    fields("positionText", positionText);
}

void LeaderboardPositionUI::Setup(std::size_t position, std::optional<Engine::Color> backgroundColor) {
    if (backgroundColor) {
        background->SetColor(*backgroundColor);
    }
    // Medal and number exclude each other. With three medals, position 1 shows only the second
    // medal, while position 3 shows none of them and the number 4.
    for (std::size_t index = 0; index < topPositions.size(); ++index) {
        topPositions[index]->SetActive(index == position);
    }
    positionText->SetActive(position >= topPositions.size());
    positionText->SetText(std::to_string(position + 1));
}

void SocialScoreSingleStatUI::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("scoreText", scoreText);
}

void SocialScoreSingleStatUI::Setup(int score, Engine::Color color) {
    background->SetColor(color);
    scoreText->SetText(NumberFormatter::ToSpacedThousandString(score));
}

void SocialUserEntryUI::Describe(Engine::Fields& fields) {
    fields("background", background);
    fields("localPlayerBackgroundDetail", localPlayerBackgroundDetail);
    fields("userName", userName);
    fields("location", location);
    fields("picture", picture);
    fields("stat", stat);
    fields("positionUI", positionUI);
    fields("backgroundColors", backgroundColors);
    fields("positionBackgroundColors", positionBackgroundColors);
    fields("statsColor", statsColor);
    fields("localPlayerBgColor", localPlayerBgColor);
    fields("localPlayerPositionBgColor", localPlayerPositionBgColor);
    fields("localPlayerStatsBgColor", localPlayerStatsBgColor);
}

void SocialUserEntryUI::OnCreate() {
    // The search includes inactive children, so the button is found even if it is hidden at
    // creation. The callback reads user at the time of the tap, and so opens the profile of
    // whoever Setup was last given.
    GetInChildren<Engine::Button>(Engine::Search::IncludeInactive)->OnClick.Add(this, [this] {
        SocialPopupUI::Current().OpenProfileUI(user);
    });
}

void SocialUserEntryUI::Setup(std::shared_ptr<const ISocialUser> newUser, std::size_t position) {
    user = std::move(newUser);
    const SocialUserStats stats = user->Stats();
    const bool isLocal = user->IsLocal();

    userName->SetText(user->Name());
    location->SetText(stats.Location());
    // The player's row has a colour of its own wherever it stands. A friend's colour can be
    // missing, and the background then stays as it is.
    if (const auto color = isLocal ? localPlayerBgColor : ColorInTurn(backgroundColors, position)) {
        background->SetColor(*color);
    }
    localPlayerBackgroundDetail->SetActive(isLocal);
    picture->Setup(user->Picture());
    positionUI->Setup(position, isLocal ? localPlayerPositionBgColor : ColorInTurn(positionBackgroundColors, position));
    stat->Setup(stats.rocketsLaunched, isLocal ? localPlayerStatsBgColor : statsColor);
}

void SocialLeaderboardUI::Describe(Engine::Fields& fields) {
    fields("entryTemplate", entryTemplate);
    fields("content", content);
}

void SocialLeaderboardUI::OnCreate() {
    User& user = ApplicationSession::User();
    user.OnLocalSocialUserConnected.Add(this, &SocialLeaderboardUI::Refresh);
    // The social user must exist by now, as its event is subscribed to directly.
    user.SocialUser()->OnFriendListUpdated.Add(this, &SocialLeaderboardUI::Refresh);
}

void SocialLeaderboardUI::Refresh() {
    // The events can arrive while the leaderboard is hidden. Skipping them loses nothing, because
    // OnActivate refreshes it when it is next shown.
    if (!IsActiveInHierarchy()) {
        return;
    }
    ShowRows(entries, entryTemplate, *content, Standings(ApplicationSession::User().SocialUser()),
             [](SocialUserEntryUI& row, const Standing& standing) { row.Setup(standing.user, standing.position); });
}
