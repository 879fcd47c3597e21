/*
 * Chooses what the companion says and puts it on screen. Show moves the companion into an area,
 * asks the script for a term and passes it with a mood to ShowReaction, which swaps text, pose and
 * background. The script remembers the line it last gave for a target, and Reaction draws from
 * that line, so NextLine for the Minigame phase has to come before Reaction.
 */
#include "missions/launch/MinigameCompanion.h"

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "foundation/Collections.h"
#include "missions/launch/RocketLaunchMinigame.h"

ENGINE_REGISTER(MinigameCompanion);

std::string MinigameScript::NextLine(MinigameCompanionPhase phase) {
    // Lines of the other phases are drawn afresh each time, so they may repeat, and they leave the
    // remembered target line alone.
    if (phase != MinigameCompanionPhase::Minigame) {
        return EnumerableExtensions::Random(MinigameCompanionTextDatabase::Instance().GetTexts(phase)).message;
    }
    currentCompanionText = TakeTargetLine();
    return currentCompanionText.message;
}

std::string MinigameScript::Reaction(MinigameTargetOutcome outcome) const {
    return EnumerableExtensions::Random(currentCompanionText.Reactions(outcome));
}

MinigameCompanionText MinigameScript::TakeTargetLine() {
    // Fills the pool on the first call and again once it is used up. The last line of one round
    // may therefore also be the first of the next.
    if (minigameTexts.empty()) {
        minigameTexts = MinigameCompanionTextDatabase::Instance().GetTexts(MinigameCompanionPhase::Minigame);
    }
    const auto tutorialLine = std::ranges::find(minigameTexts, TutorialTerm, &MinigameCompanionText::message);
    // The tutorial line is returned without being taken out of the pool, which is why every
    // tutorial target gets it. Outside the tutorial it is drawn like the others.
    if (isTutorial && tutorialLine != minigameTexts.end()) {
        return *tutorialLine;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(minigameTexts.size()));
    // Moved out first and erased after, since erasing shifts the later lines down. The database
    // needs at least one Minigame text, because at() throws on an empty list.
    MinigameCompanionText line = std::move(minigameTexts.at(static_cast<std::size_t>(index)));
    minigameTexts.erase(minigameTexts.begin() + index);
    return line;
}

void MinigameCompanion::Mood::Describe(Engine::Fields& fields) {
    fields("poses", poses);
    fields("background", background);
}

void MinigameCompanion::Describe(Engine::Fields& fields) {
    fields("positive", positive);
    fields("negative", negative);
    fields("neutral", neutral);
    fields("activeBackground", activeBackground);
    fields("activeCharacter", activeCharacter);
    fields("companionObject", companionObject);
    fields("speechBubble", speechBubble);
    fields.Action("HideReaction", this, &MinigameCompanion::HideReaction);
}

void MinigameCompanion::OnCreate() {
    // The bubble may be hidden at this point, so inactive children are searched too.
    speechText = speechBubble->GetInChildren<Engine::Label>(Engine::Search::IncludeInactive);
    // Show uses the script without a check, so this has to run before the first Show.
    script.emplace(RocketLaunchMinigame::IsTutorialLaunch());
}

void MinigameCompanion::Show(Phase phase, Engine::RectTransform& area, std::optional<MinigameTargetOutcome> outcome) {
    SetActive(true);
    Object().SetParent(&area.Object(), Engine::Keep::Local);
    // The center is in the area's own coordinates, so the companion has to be its child by now.
    Get<Engine::RectTransform>()->SetAnchoredPosition(area.LocalRect().Center());

    // An outcome counts only in the Minigame phase. Missed and Untouched share the negative mood
    // and differ only in their words.
    if (phase == Phase::Minigame && outcome) {
        ShowReaction(script->Reaction(*outcome), *outcome == MinigameTargetOutcome::Completed ? positive : negative);
    } else {
        ShowReaction(script->NextLine(phase), neutral);
    }
}

void MinigameCompanion::ShowReaction(std::string_view term, const Mood& mood) {
    // Hidden first, so that both pop in again for every line.
    HideReaction();
    speechText->SetTerm(term);
    activeCharacter->SetSprite(EnumerableExtensions::Random(mood.poses));
    activeBackground->SetSprite(mood.background);
    speechBubble->SetActive(true);
    companionObject->SetActive(true);
}

void MinigameCompanion::HideReaction() {
    speechBubble->SetActive(false);
    companionObject->SetActive(false);
}
