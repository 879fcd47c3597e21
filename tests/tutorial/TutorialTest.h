/*
 * Plays the running game as a player would: it looks at what the tutorial shows and answers with
 * pointer input. View and PointedAt search the live tutorial afresh at each call, and either may
 * be null. FollowTutorial joins them with Tap in a loop that ends once neither finds anything.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenSurvey.h"
#include "persistence/GameSaveFile.h"
#include "support/MissionTest.h"
#include "tutorial/Stage.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/companion/CompanionViews.h"
#include "ui/stack/CloseableUIManager.h"

/// The whole game, with a player who reads the companion and follows the hand.
class TutorialTest : public MissionTest {
protected:
    using CompanionView = Kestrune::Tutorial::BaseTutorialCompanion;

    static TutorialManager& Tutorial() { return *Session().Tutorial(); }
    static bool BackKeyWorks() { return Stage::Hud().CloseableUIManager()->HandleBackButton(); }

    /// Null while the companion is silent.
    static Engine::Ref<CompanionView> View() {
        const auto view = Tutorial().GetInChildren<CompanionView>();
        return view && view->IsSpeaking() ? view : nullptr;
    }

    // A label must hold the whole page exactly. While the companion speaks, a page past the term's
    // last one throws from at() instead of giving false.
    static bool IsSaying(std::string_view term, std::size_t page = 0) {
        return View() && std::ranges::count(View()->GetAllInChildren<Engine::Label>(),
                                            CompanionView::PagesOf(term).at(page), &Engine::Label::Text) > 0;
    }

    static bool AwaitSpeech(std::string_view term, float seconds = 30) {
        return PlayUntil([term] { return IsSaying(term); }, seconds);
    }

    /// Null while no hand shows.
    static Engine::Ref<Engine::SceneObject> PointedAt() {
        const auto hands = Tutorial().GetAllInChildren<TutorialHand>();
        const auto shown = std::ranges::find_if(hands, &TutorialHand::IsShown);
        return shown == hands.end() ? nullptr : (*shown)->Target();
    }

    static void Tap(const Engine::SceneObject& object) {
        const Engine::Vec2 middle = Engine::ScreenSurvey::VisibleArea(object).value().Center();
        // Press and release get a step each, so the game sees the pointer down before it goes up.
        Engine::Input::FeedPointerDown(middle);
        Step();
        Engine::Input::FeedPointerUp(middle);
        Step();
    }

    // Needs a speaking companion: View must not be null here.
    static void TapCompanion() { Tap(View()->GetAllInChildren<Engine::Button>().back()->Object()); }

    /// Until nothing more is said or pointed at.
    static void FollowTutorial() {
        // Speech is tapped away before the hand is followed. Forty turns of 1.3 seconds allow
        // about 52 seconds of play; FAIL then leaves only this helper, and the calling test runs
        // on.
        for (int turns = 0; turns < 40; ++turns) {
            Play(1.3f);
            if (View()) {
                TapCompanion();
            } else if (PointedAt()) {
                Tap(*PointedAt());
            } else {
                return;
            }
        }
        FAIL() << "The tutorial does not let go.";
    }
};
