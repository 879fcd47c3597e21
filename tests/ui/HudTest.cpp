/*
 * Exercises the HUD of a running game: the back key, quitting, language, feedback links, settings,
 * music, the scene fade and a held button. The Hud fixture boots a save with four launches and
 * enters the hangar, so its tests start from the same progress. They act through keys, touches or
 * direct calls, and let frames or time pass where the result does not come at once. A change of
 * language replaces the game session, so tests that make one wait for the new session before they
 * go on. The last test uses the engine's fixture and boots no game.
 */
#include "app/ApplicationSession.h"
#include "app/GameSettings.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "persistence/GameSaveFile.h"
#include "support/GameTest.h"
#include "ui/audio/AudioManager.h"
#include "ui/cameras/HangarCameraManager.h"
#include "ui/hud/PersistentUI.h"
#include "ui/layout/CanvasSortingOrder.h"
#include "ui/localization/LocalizedText.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/QuitGameUI.h"
#include "ui/popups/SimplePopup.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/settings/SettingsUI.h"
#include "ui/stack/CloseableUIManager.h"
#include "ui/transitions/SceneTransitionsUI.h"
#include "ui/widgets/ButtonClickRepeater.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// A game past its tutorial, in the hangar, with no screen open.
class Hud : public GameTest {
public:
    Hud() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
        Play(1);
    }

    static void PressBack() {
        Engine::Input::FeedKey(Engine::Key::Back);
        Step(2);
    }

    static void Click(const Engine::Component& screen, std::string_view path) {
        // Calls the button directly instead of feeding a touch, so its place on the screen does
        // not matter. The path must lead to an object with a button, as the result is used at
        // once.
        screen.Object().Find(path)->Get<Engine::Button>()->Click();
    }

    static int OpenScreens() { return CloseableUIManager::Current()->OpenCloseableCount(); }
};

TEST_F(Hud, BackKeyAnswersNoQuestionButRunsADialogsAction) {
    std::string calls;
    PopupManager::DisplayDialog("", "", [&] { calls += "dialog "; });
    PopupManager::DisplayConfirmation("", "", [&] { calls += "no "; }, [&] { calls += "yes "; }, "", "");
    // Opened last, so it lies on top of the other two and meets the back key first.
    const auto modal = PopupManager::DisplayRewardedModal("", "", "5", nullptr, [&] { calls += "reward "; });
    PressBack();
    // The modal does not yield to the key and shields the confirmation and the dialog beneath it,
    // so all three stay open.
    EXPECT_EQ(OpenScreens(), 3);

    modal->GetInChildren<Engine::Button>()->Click();
    Step();
    PressBack();
    PressBack();
    // Once the modal's button has closed it, the first back key closes the confirmation with
    // neither answer called, and the second runs the dialog's action.
    EXPECT_EQ(calls, "reward dialog ");
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_FALSE(Engine::Scenes::FindFirst<ConfirmationPopup>());
}

TEST_F(Hud, QuittingSavesBeforeTheGameGoesToTheBackground) {
    Session().LaunchRockets(3);
    int savedLaunches = 0;
    // The save is read inside the event, so one written only afterwards would leave the count too
    // low.
    Engine::Application::OnMoveToBackground().Add(
        this, [&] { savedLaunches = SavedGame()->Model().gameSessionModel.totalRocketsLaunched; });
    PressBack();
    const auto quit = Session().PersistentUI()->QuitGameUI();
    Click(*quit, "//Leave");
    Step(3);
    // The fixture's save has 4 launches and the test adds 3.
    EXPECT_EQ(savedLaunches, 7);
    EXPECT_FALSE(quit->IsOpen());
}

TEST_F(Hud, LanguageChangeReloadsWithProgressIntact) {
    const StaticLocalizedText yes("Main/generic_yes");
    EXPECT_EQ(yes.Value(), "Yes");
    Session().LaunchRockets(3);
    // This reference turns empty once the old session is destroyed. The wait below therefore ends
    // when the old session is gone and a new one stands in its place, not on the first frame.
    const Engine::Ref<GameSession> before = Session();

    ApplicationSession::Settings().ChangeLanguage("ja");
    ASSERT_TRUE(PlayUntil([&] { return !before && GameSession::Current(); }));
    EXPECT_EQ(Session().TotalRocketsLaunched(), 7);
    // The text object was made before the change and now gives the new language's word, so it must
    // not keep the first one it found.
    EXPECT_EQ(yes.Value(), "はい");

    // The language has to be stored to outlive the restart.
    Restart();
    EXPECT_EQ(ApplicationSession::Settings().ActiveLanguage(), "ja");
}

TEST_F(Hud, FeedbackMailCarriesTheFactsOfTheGame) {
    std::string link;
    Engine::Application::OnOpenUrl().Add(this, [&](const std::string& url) { link = url; });
    Session().PersistentUI()->SettingsUI()->GetSettingsElement<SettingsFeedbackButton>()->SendFeedback();
    // %5B and %5D are square brackets and %0A is a line break, so the body opens with two line
    // breaks.
    EXPECT_THAT(link, testing::StartsWith("mailto:support@example.com?subject=%5BNovaquill%5D%20Feedback&body=%0A%0A"));
    EXPECT_THAT(link, HasSubstr("Screen%20Width%3A%20540%0A"));
    EXPECT_THAT(link, HasSubstr("Language%3A%20en%0ARockets%20Launched%3A%204%0A"));
}

TEST_F(Hud, ALinkThatNothingOpensIsToldWithTheAddressToType) {
    // Returns the bodies of the popups now open and closes them, so each call tells only of those
    // that appeared since the one before.
    const auto shownBodies = [] {
        Step(2);
        std::vector<std::string> bodies;
        for (const Engine::Ref<SimplePopup>& popup : Engine::Scenes::FindAll<SimplePopup>()) {
            bodies.push_back(popup->Object().Find("//Body")->Get<Engine::Label>()->Text());
            popup->Close();
        }
        Step(2);
        return bodies;
    };
    // Raised by hand, in place of a report that nothing could open the link.
    Engine::Application::OnUrlNotOpened().Raise("https://example.com/novaquill/privacy");
    EXPECT_THAT(shownBodies(), testing::ElementsAre(HasSubstr("<b>https://example.com/novaquill/privacy</b>")));
    Session().PersistentUI()->SettingsUI()->GetSettingsElement<SettingsFeedbackButton>()->SendFeedback();
    EXPECT_TRUE(shownBodies().empty()) << "a host that opened it says nothing";

    Engine::Application::OnUrlNotOpened().Raise("mailto:support@example.com?subject=Hi&body=There");
    // For a mail link the popup shows the bare address, without the scheme in front or the query
    // from the question mark on.
    EXPECT_THAT(shownBodies(), testing::ElementsAre(HasSubstr("<b>support@example.com</b>")));
}

TEST_F(Hud, TheSettingsTellTheIdVersionAndBuildInThePlayersLanguage) {
    const Engine::Ref<GameSession> before = Session();
    ApplicationSession::Settings().ChangeLanguage("es");
    ASSERT_TRUE(PlayUntil([&] { return !before && GameSession::Current(); }));
    const auto settings = Session().PersistentUI()->SettingsUI();
    settings->Object().SetActive(true);
    Step();
    const auto text = [&](std::string_view path) {
        return settings->Object().Find(path)->Get<Engine::Label>()->Text();
    };
    EXPECT_THAT(text("//About/PlayerId"), testing::StartsWith("ID de jugador: "));
    // The text is compared whole, so a new version number of the game has to be entered here too.
    EXPECT_EQ(text("//About/Version"), "Versión 1.31.0");
    EXPECT_THAT(text("//About/Build"), testing::StartsWith("Compilación "));
}

TEST_F(Hud, MusicPlaysTheFirstTrackThriceAndAlwaysStartsAtFullVolume) {
    const auto music = Session().AudioManager()->MusicManager();
    const auto source = music->Get<Engine::AudioSource>();
    std::vector<std::string_view> tracks{source->Clip()->Name()};
    music->FadeVolumeOut(1);
    EXPECT_EQ(source->Volume(), 0);
    Step();

    for (int restart = 0; restart < 3; ++restart) {
        ApplicationSession::Settings().ToggleMusic(false);
        EXPECT_FALSE(source->IsPlaying());
        ApplicationSession::Settings().ToggleMusic(true);
        tracks.push_back(source->Clip()->Name());
    }
    // The first entry is the clip found at the start, and each restart adds one. The first track
    // therefore spans two restarts, and the third brings the second track.
    EXPECT_THAT(tracks, testing::ElementsAre("Track1", "Track1", "Track1", "Track2"));
    // The source stood at volume 0 before the restarts, so this shows that starting again restores
    // the manager's own volume.
    EXPECT_EQ(source->Volume(), music->Volume());
}

TEST_F(Hud, FadeUncoversFromAnyStateAndTakesNoTouch) {
    const auto fade = Session().SceneTransition();
    const auto image = fade->GetInChildren<Engine::Image>();
    // A disabled image covers nothing whatever its alpha, so it counts as 0.
    const auto cover = [&] { return image->IsEnabled() ? image->Alpha() : 0; };
    // The fade out begins from no cover, from a partial one and from a full one, which takes a
    // second to reach.
    for (const float headStart : {0.0f, 0.1f, 1.0f}) {
        fade->FadeIn();
        Play(headStart);
        EXPECT_EQ(cover() == 1, headStart == 1);
        fade->FadeOut();
        Play(0.5f);
        EXPECT_EQ(cover(), 0) << headStart;
        // This point is the middle of a 540 by 960 screen, where an image over the whole screen
        // would catch the touch.
        EXPECT_NE(Engine::EventSystem::ObjectAt({270, 480}), &image->Object());
    }
}

TEST_F(Hud, HidingAHeldRepeatButtonGivesTheCameraBack) {
    const auto screen = Make("{use: Kit/Screen, canvas: PersistentUIOverlays, Button: {}, ButtonClickRepeater: {}}");
    const auto drag = HangarCameraManager::Current()->CameraDrag();
    Engine::Input::FeedPointerDown({270, 480});
    Play(1);
    EXPECT_FALSE(drag->IsEnabled());
    screen->SetActive(false);
    // No frame runs after the hiding and the finger is still down, so the button must release the
    // camera as it is hidden and not wait for the lift.
    EXPECT_TRUE(drag->IsEnabled());
    Engine::Input::FeedPointerUp({270, 480});
    Step(2);
}

using ContentHud = EngineTest;

TEST_F(ContentHud, EveryCanvasIdHasAnOrderOfItsOwn) {
    std::set<int> orders;
    for (const auto& [id, name] : Engine::EnumEntries<CanvasId>()) {
        orders.insert(CanvasSortingOrderSettings::Instance().GetSortingOrder(id));
    }
    // The set drops duplicates, so two ids with the same order would leave fewer than 24. A new
    // canvas id needs an unused order and a higher count here.
    EXPECT_EQ(orders.size(), 24u);
}

} // namespace
