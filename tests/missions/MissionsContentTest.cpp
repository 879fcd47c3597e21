/*
 * Holds the game's content to what a mission needs of it, by walking the databases and asset names
 * and asking for what a hangar, a rocket or the companion would ask for. Where the range is fixed,
 * as with rocket sizes 2 to 15, the test goes through the numbers and inspects what it gets for
 * each. The checks are expectations, not assertions, so a run goes on past the first gap and can
 * report several at once.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localization.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/HangarDatabases.h"
#include "inventory/catalog/CatalogDatabase.h"
#include "missions/launch/MinigameCompanionText.h"
#include "missions/rockets/PayloadPart.h"
#include "missions/rockets/Rocket.h"
#include "rewards/Rewards.h"
#include "support/EngineTest.h"

namespace {

using ContentMissions = EngineTest;

TEST_F(ContentMissions, EveryHangarHasALevelAResultsPlanetAndABackground) {
    for (const HangarBalance& hangar : BalanceDatabase::GenerateDefault().GetAllHangarsBalance()) {
        EXPECT_TRUE(Engine::TryLoad<Engine::Template>("SpaceCenters/" + hangar.HangarId().ToString()))
            << hangar.HangarId();
        EXPECT_TRUE(PlanetObjectDatabase::Instance().GetPlanetTemplate(hangar.HangarId()));
        EXPECT_TRUE(HangarBackgroundDatabase::Instance().GetById(hangar.HangarId()).background);
    }
    // The invalid id must find a planet too, so the lookup can't rest on the hangar being a real
    // one.
    EXPECT_TRUE(PlanetObjectDatabase::Instance().GetPlanetTemplate(HangarId::Invalid));
}

TEST_F(ContentMissions, EveryRocketIsBuiltInStepsOutgrowsTheOneBeforeAndShowsItsPayload) {
    float previousHeight = 0;
    for (int size = 2; size <= 15; ++size) {
        SCOPED_TRACE(size);
        const auto rocket = Engine::Instantiate<Rocket>(fmt::format("Rockets/Size{:02}", size));
        // Holds pointers without repeats, so two ratios that show the same step leave fewer than 3
        // entries and fail the count below.
        std::set<const Engine::SceneObject*> steps;
        for (const float ratio : {0.0f, 0.5f, 1.0f}) {
            rocket->SetProgresRatio(ratio, false);
            steps.insert(rocket->ActiveStep());
        }
        EXPECT_EQ(steps.size(), 3u);
        // Strictly taller, starting from 0: a rocket of the same height as the one before fails
        // too.
        EXPECT_GT(rocket->Bounds().max.y, previousHeight);
        previousHeight = rocket->Bounds().max.y;

        rocket->Payload()->Setup(ArtifactResource::Metal);
        rocket->Payload()->SetPreviewActive(false, true);
        const Engine::Texture* metal = PayloadTextureDatabase::Instance().GetByResource(ArtifactResource::Metal);
        const auto shown = rocket->Payload()->GetAllInChildren<Engine::MeshRenderer>();
        // One renderer with the metal texture is enough, as other parts of the payload may show
        // something else.
        EXPECT_GT(std::ranges::count(shown, metal, &Engine::MeshRenderer::ShownTexture), 0);
    }
}

TEST_F(ContentMissions, TheCompanionHasLinesForEveryPhaseAndReactionsForEveryTarget) {
    const auto& database = MinigameCompanionTextDatabase::Instance();
    EXPECT_FALSE(database.GetTexts(MinigameCompanionPhase::PreLaunch).empty());
    EXPECT_FALSE(database.GetTexts(MinigameCompanionPhase::Preparation).empty());
    EXPECT_GE(database.GetTexts(MinigameCompanionPhase::Minigame).size(), 5u);

    for (const MinigameCompanionText& line : database.Collection().texts) {
        // The line's own message is wrapped in a vector so that it goes through the same checks as
        // the reactions. An empty list passes all_of, hence the separate check for emptiness,
        // which applies to the minigame phase alone.
        for (const auto& terms :
             {std::vector{line.message}, line.PositiveMessages(), line.NegativeMessages(), line.UntouchedMessages()}) {
            EXPECT_TRUE(std::ranges::all_of(terms, Engine::Localization::HasTerm)) << line.message;
            EXPECT_FALSE(terms.empty() && line.launchPhase == MinigameCompanionPhase::Minigame) << line.message;
        }
    }
}

// The results screen opens the inventory's last box, which a stack would not be.
TEST_F(ContentMissions, LaunchChestsDoNotStack) {
    for (int launch = 1; launch <= 20; ++launch) {
        // value() also fails the test if one of these launches has no reward.
        EXPECT_FALSE(
            CatalogDatabase::Instance().GetCatalogItem(Rewards::GetLaunchReward(launch, false).value()).isStackable);
    }
}

} // namespace
