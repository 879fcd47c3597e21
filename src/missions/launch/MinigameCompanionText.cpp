/*
 * Holds the companion's texts and answers two questions about them: which lines belong to a phase,
 * and which reactions fit a target's outcome. Empty terms are dropped when reactions are read, not
 * when they are loaded, so the stored lists stay as they were.
 */
#include "missions/launch/MinigameCompanionText.h"

namespace {

// Takes the list by value, so the erasing touches only a copy.
std::vector<std::string> WithoutEmpty(std::vector<std::string> terms) {
    std::erase(terms, "");
    return terms;
}

} // namespace

std::vector<std::string> MinigameCompanionText::PositiveMessages() const {
    return WithoutEmpty(positive);
}

std::vector<std::string> MinigameCompanionText::NegativeMessages() const {
    return WithoutEmpty(negative);
}

std::vector<std::string> MinigameCompanionText::UntouchedMessages() const {
    std::vector<std::string> terms = WithoutEmpty(untouched);
    // Tested after the filtering, so a list that holds nothing but empty terms also falls back to
    // the negative messages.
    return terms.empty() ? NegativeMessages() : terms;
}

std::vector<std::string> MinigameCompanionText::Reactions(MinigameTargetOutcome outcome) const {
    switch (outcome) {
    case MinigameTargetOutcome::Completed: return PositiveMessages();
    case MinigameTargetOutcome::Missed: return NegativeMessages();
    case MinigameTargetOutcome::Untouched: return UntouchedMessages();
    }
    return {};
}

void MinigameCompanionText::Describe(Engine::Fields& fields) {
    fields("LaunchPhase", launchPhase);
    fields("Message", message);
    fields("Positive", positive);
    fields("Negative", negative);
    fields.Optional("Untouched", untouched);
}

std::vector<MinigameCompanionText> MinigameCompanionTextDatabase::GetTexts(MinigameCompanionPhase phase) const {
    std::vector<MinigameCompanionText> texts = Collection().texts;
    // Filters its own copy, so a caller such as the script may use up the result without emptying
    // the database.
    std::erase_if(texts, [phase](const MinigameCompanionText& text) { return text.launchPhase != phase; });
    return texts;
}
