/*
 * Builds the simulated games service's screens from templates. Each view opens its sheet with
 * ShowList(), which also starts the routine that destroys the sheet once the player has answered,
 * so callers have nothing to close. The two lists then add rows in their final order, because
 * nothing sorts them afterwards.
 */
#include "platform/accounts/local/GamesServiceViews.h"

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "platform/SimulatedSheet.h"

#include <algorithm>

using Engine::Localization::Translate;

namespace {

// An entry of the achievements file. AddAchievement() fills one by position, so the order of the
// fields matters.
struct Achievement {
    void Describe(Engine::Fields& fields) {
        fields("id", serviceId);
        fields("name", nameTerm);
        fields("description", descriptionTerm);
        fields("goal", goal);
        fields("icon", icon);
        fields("hidden", isHidden);
    }

    std::string serviceId;
    std::string nameTerm;
    std::string descriptionTerm;
    /// Goes into the description: a term, or a text as it stands.
    std::string goal;
    std::string icon;
    bool isHidden = false;
};

std::vector<Achievement> ReadAchievements() {
    return Engine::Assets::ReadJson<std::vector<Achievement>>("GameData/Achievements.json");
}

// Takes the reference by value, because the coroutine goes on after ShowList() has returned.
Engine::Routine RemoveWhenAnswered(Engine::Ref<SimulatedSheet> sheet) {
    co_await Engine::Until([sheet] { return sheet->GivenAnswer() != SimulatedSheet::Answer::None; });
    sheet->Object().Destroy();
}

SimulatedSheet& ShowList(std::string_view titleTerm, std::string_view caption) {
    const auto sheet = SimulatedSheet::Show("UI/Platform/GamesServiceSheet");
    sheet->SetText("Title", Translate(titleTerm));
    sheet->SetText("Caption", caption);
    sheet->StartRoutine(RemoveWhenAnswered(sheet));
    return *sheet;
}

// Each key of textsByLabel has to name an object in the row's template that carries a Label. The
// template also needs an object called "Highlight".
Engine::SceneObject& AddRow(SimulatedSheet& sheet, std::string_view templatePath, bool isHighlighted,
                            const std::map<std::string_view, std::string>& textsByLabel) {
    Engine::SceneObject& row = *Engine::Instantiate(templatePath, sheet.Object().Find("//Content"));
    row.Find("Highlight")->SetActive(isHighlighted);
    for (const auto& [label, text] : textsByLabel) {
        row.Find(label)->Get<Engine::Label>()->SetText(text);
    }
    return row;
}

// Takes a copy, since a secret achievement is overwritten with neutral texts before its row is
// built.
void AddAchievement(SimulatedSheet& sheet, Achievement achievement, bool isEarned) {
    if (achievement.isHidden && !isEarned) {
        achievement = {"", "games_service_secret_name", "games_service_secret_description", "", "Icons/Question"};
    }
    const std::string& goal = achievement.goal;
    // A goal such as "50" that is no term goes into the description unchanged, while a goal that
    // is a term is translated first.
    const std::string description = Engine::Format(Translate(achievement.descriptionTerm),
                                                   Engine::Localization::HasTerm(goal) ? Translate(goal) : goal);
    Engine::SceneObject& row = AddRow(sheet, "UI/Platform/AchievementRow", isEarned,
                                      {{"Name", Translate(achievement.nameTerm)}, {"Description", description}});
    const auto icon = row.Find("Icon")->Get<Engine::Image>();
    icon->SetSprite(&Engine::Load<Engine::Sprite>(achievement.icon));
    icon->SetGreyscale(!isEarned);
}

} // namespace

void GamesServiceViews::ShowAchievements(const std::function<bool(const std::string&)>& isEarned) {
    const std::vector<Achievement> achievements = ReadAchievements();
    // The projection hands isEarned the service id of each entry. Hidden achievements count
    // towards the total as well.
    const auto earnedCount = std::ranges::count_if(achievements, isEarned, &Achievement::serviceId);
    SimulatedSheet& sheet = ShowList(
        "settings_achievements", Engine::Format(Translate("games_service_earned"), earnedCount, achievements.size()));
    // Earned entries come first (0), then open ones (1), then hidden ones not yet earned (2). A
    // hidden entry that has been earned belongs to section 0.
    const auto section = [&](const Achievement& entry) {
        return isEarned(entry.serviceId) ? 0 : entry.isHidden ? 2 : 1;
    };
    // A multimap keeps entries with equal keys in the order of insertion, so each section follows
    // the file. Hidden A, earned B and open C come out as B, C, A.
    std::multimap<int, Achievement> bySection;
    for (const Achievement& achievement : achievements) {
        bySection.emplace(section(achievement), achievement);
    }
    for (const Achievement& achievement : bySection | std::views::values) {
        AddAchievement(sheet, achievement, isEarned(achievement.serviceId));
    }
}

void GamesServiceViews::ShowLeaderboard(std::map<std::string, std::int64_t> scoresByPlayer, const std::string& player) {
    // Inserting leaves existing keys alone, so a player who shares a rival's name keeps their own
    // score.
    scoresByPlayer.insert(
        {{"orbit_olly", 48210}, {"moonmoth", 20375}, {"captain_kale", 7940}, {"dusty42", 1660}, {"pebble", 215}});
    // Equal scores need a multimap, or one of the players would vanish. Ties stay in the order of
    // names, and each still gets a place of its own. A score of 9000 ranks third, between 20375
    // and 7940.
    std::multimap<std::int64_t, std::string, std::greater<>> ranking;
    for (const auto& [name, score] : scoresByPlayer) {
        ranking.emplace(score, name);
    }
    SimulatedSheet& sheet = ShowList("settings_leaderboards", Translate("games_service_leaderboard_caption"));
    for (int place = 0; const auto& [score, name] : ranking) {
        // Thousands apart by a space, as the game writes them.
        std::string scoreText = Engine::ToText(score, "N0");
        std::ranges::replace(scoreText, ',', ' ');
        AddRow(sheet, "UI/Platform/ScoreRow", name == player,
               {{"Place", std::to_string(++place)}, {"Name", name}, {"Score", scoreText}});
    }
}

void GamesServiceViews::ShowSignedOut() {
    ShowList("settings_save_title_android", Translate("games_service_signed_out"));
}
