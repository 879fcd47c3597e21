#pragma once

#include "engine/scene/Component.h"
#include "missions/launch/MinigameCompanionText.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine

/// Picks the companion's lines for one launch. No target's line is used twice until all have been; in the tutorial
/// every target gets the line that explains the game.
class MinigameScript {
public:
    static constexpr std::string_view TutorialTerm = "Main/minigame_29_message";

    explicit MinigameScript(bool isFirstLaunch) : isTutorial(isFirstLaunch) {}

    /// These give terms. A reaction belongs to the latest target's line.
    std::string NextLine(MinigameCompanionPhase phase);
    std::string Reaction(MinigameTargetOutcome outcome) const;

private:
    MinigameCompanionText TakeTargetLine();

    bool isTutorial;
    /// The targets' lines that are not used up yet.
    std::vector<MinigameCompanionText> minigameTexts;
    MinigameCompanionText currentCompanionText;
};

/// The companion who pops up beside the launch with a speech bubble, which stays until the next line replaces it.
class MinigameCompanion final : public Engine::Component {
public:
    using Phase = MinigameCompanionPhase;

    /// Appears in an area with a line for the phase; given a target's outcome, it reacts to that instead.
    void Show(Phase phase, Engine::RectTransform& area, std::optional<MinigameTargetOutcome> outcome);
    void HideReaction();

private:
    struct Mood {
        void Describe(Engine::Fields& fields);

        std::vector<const Engine::Sprite*> poses;
        const Engine::Sprite* background = nullptr;
    };

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void ShowReaction(std::string_view term, const Mood& mood);

    Mood positive;
    Mood negative;
    Mood neutral;
    Engine::Ref<Engine::Image> activeBackground;
    Engine::Ref<Engine::Image> activeCharacter;
    Engine::Ref<Engine::SceneObject> companionObject;
    Engine::Ref<Engine::SceneObject> speechBubble;

    Engine::Ref<Engine::Label> speechText;
    std::optional<MinigameScript> script;
};
