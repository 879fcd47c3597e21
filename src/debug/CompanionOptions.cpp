/*
 * Adds one button for each look of the tutorial companion, so that its placement can be checked
 * outside a tutorial. A press finds or adds a borrowing step on the session's object, borrows the
 * companion in its name, shows the test text and ends the loan.
 */
#include "app/GameSession.h"
#include "debug/DebugOptions.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/companion/TutorialCompanion.h"
#include "tutorial/companion/TutorialCompanionController.h"

namespace {

constexpr std::string_view TestTerm = "Main/debug_companion_test";

/// The companion is only lent to steps. This one is never started.
class CompanionBorrower final : public TutorialStep {
    TutorialStepId StepId() const override { return TutorialStepId::HireDeliverer; }
};

/// Without an anchor, the dialogue.
void ShowCompanion(std::optional<CompanionAnchor> anchor) {
    GameSession& session = *GameSession::Current();
    // The step from an earlier press is used again, so repeated presses don't pile up components
    // on the session's object.
    Engine::Ref<CompanionBorrower> step = session.SceneObject().Get<CompanionBorrower>();
    if (!step) {
        step = session.SceneObject().Add<CompanionBorrower>();
    }
    TutorialCompanionController& lender = session.Tutorial()->Companion();
    // When the controller lends nothing, the press has no effect.
    if (const Engine::Ref<TutorialCompanion> companion = lender.TryGetInstance(*step)) {
        anchor ? companion->ShowSmall(*anchor, TestTerm) : companion->ShowBig(TestTerm);
        lender.FreeInstance(*step);
    }
}

} // namespace

void AddCompanionOptions(DebugOptions& options) {
    using enum CompanionAnchor;
    const std::pair<std::string_view, std::optional<CompanionAnchor>> looks[]{
        {"TopRight", TopRight}, {"MidRight", MidRight}, {"BotRight", BotRight}, {"TopLeft", TopLeft},
        {"MidLeft", MidLeft},   {"BotLeft", BotLeft},   {"Big", std::nullopt}};
    for (const auto& [name, anchor] : looks) {
        // The anchor is copied into the button because the table ends with this function. The
        // entry "Big" holds no anchor and so leads to the dialogue.
        options.AddButton(fmt::format("Show{}Vexil", name), [anchor] { ShowCompanion(anchor); });
    }
}
