/*
 * Plays a mission on the hangar on screen through the game's own objects: coins go into the
 * wallet, the payload is bought, the launch button is clicked and the results are tapped away. The
 * moves build on one another, so a launch first finishes the rocket, and that first buys a payload
 * if one is due. They need a booted game with a hangar open, because the mission is looked up anew
 * at each call.
 */
#include "support/MissionTest.h"

#include "app/SpaceCenterSession.h"
#include "engine/input/Input.h"
#include "engine/system/Device.h"
#include "engine/ui/Button.h"
#include "missions/results/EndGameUI.h"
#include "missions/screens/LaunchRocketUI.h"
#include "missions/screens/ObjectiveManagerUI.h"
#include "persistence/GameSaveFile.h"
#include "production/Player.h"
#include "production/areas/UnderConstructionWorkArea.h"
#include "production/hangar/GameInfo.h"
#include "ui/hud/PersistentUI.h"

std::shared_ptr<GameSaveFile> MissionTest::QuietSave() {
    const auto save = SampleSave("AfterTutorial");
    GameInfoModel& earth = save->Model().GetGameInfo(HangarId::FirstHangar);
    earth.deliver.locked = true;
    return save;
}

void MissionTest::Crash() {
    Step();
    Session().StopSaving();
    Restart();
}

MissionManager& MissionTest::Mission() {
    return *SpaceCenterSession::Current()->Mission();
}

GameInfo& MissionTest::Hangar() {
    return SpaceCenterSession::Current()->GameInfo();
}

RocketBuildObjective& MissionTest::Build() {
    return *Hangar().CurrentRocketBuildObjective();
}

void MissionTest::Earn(Number coins, CurrencyEarnSource source) {
    Session().Player().SoftCurrencyWallet().EarnSilent(coins, source);
}

void MissionTest::BuyPayload() {
    const auto payload = Mission().EngineerWorkAreas().back().As<UnderConstructionWorkArea>();
    Earn(payload->UpgradeCost() * 2.0, CurrencyEarnSource::Tutorial);
    ASSERT_TRUE(payload->UpgradeFloor(1));
}

void MissionTest::FinishRocket() {
    // The payload comes first, and the build is looked up again afterwards, so the goal that is
    // earned belongs to the state after the purchase.
    if (IsPayloadState(Build().state)) {
        BuyPayload();
    }
    Earn(Build().goal);
    Step();
}

void MissionTest::Launch() {
    FinishRocket();
    Session().PersistentUI()->ObjectiveManagerUI()->LaunchRocketUI()->RocketLaunchButton()->Click();
    ASSERT_TRUE(Mission().Minigame());
}

void MissionTest::AwaitResults() {
    ASSERT_TRUE(PlayUntil([] { return Session().EndGameUI()->IsOpen(); }));
}

void MissionTest::CollectResults() {
    const Engine::Vec2 middle = Engine::Vec2(Engine::Screen::Size()) * 0.5f;
    // At most 200 taps, 0.3 seconds apart, make 60 seconds of play, so a screen that stays open
    // fails the check below instead of hanging the test.
    for (int taps = 0; taps < 200 && Session().EndGameUI()->IsOpen(); ++taps) {
        Engine::Input::FeedPointerDown(middle);
        Engine::Input::FeedPointerUp(middle);
        Play(0.3f);
    }
    ASSERT_FALSE(Session().EndGameUI()->IsOpen());
}
