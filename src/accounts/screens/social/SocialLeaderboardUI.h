#pragma once

#include "engine/scene/Template.h"

#include <optional>

namespace Engine {
class Image;
class Label;
} // namespace Engine

class ISocialUser;
class SocialUserPictureUI;

/// A place in a ranking: a medal for the first few, a number for the rest.
class LeaderboardPositionUI final : public Engine::Component {
public:
    /// Counted from 0. Without a colour the background keeps its own.
    void Setup(std::size_t position, std::optional<Engine::Color> backgroundColor);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> background;
    std::vector<Engine::Ref<Engine::Image>> topPositions;
    Engine::Ref<Engine::Label> positionText;
};

class SocialScoreSingleStatUI final : public Engine::Component {
public:
    void Setup(int score, Engine::Color color);

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Label> scoreText;
};

/// One row of the leaderboard. A tap opens that player's profile.
class SocialUserEntryUI final : public Engine::Component {
public:
    void Setup(std::shared_ptr<const ISocialUser> newUser, std::size_t position);

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::SceneObject> localPlayerBackgroundDetail;
    Engine::Ref<Engine::Label> userName;
    Engine::Ref<Engine::Label> location;
    Engine::Ref<SocialUserPictureUI> picture;
    Engine::Ref<SocialScoreSingleStatUI> stat;
    Engine::Ref<LeaderboardPositionUI> positionUI;
    /// Friends' rows take these in turn.
    std::vector<Engine::Color> backgroundColors;
    std::vector<Engine::Color> positionBackgroundColors;
    Engine::Color statsColor;
    Engine::Color localPlayerBgColor;
    Engine::Color localPlayerPositionBgColor;
    Engine::Color localPlayerStatsBgColor;

    std::shared_ptr<const ISocialUser> user;
};

/// Ranks the player and their friends by rockets launched. It lists the best twenty, and the player in any case.
class SocialLeaderboardUI final : public Engine::Component {
public:
    static constexpr std::size_t MAX_USERS = 20;

private:
    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnActivate() override { Refresh(); }
    void Refresh();

    Engine::Prototype<SocialUserEntryUI> entryTemplate;
    Engine::Ref<Engine::SceneObject> content;

    std::vector<Engine::Ref<SocialUserEntryUI>> entries;
};
