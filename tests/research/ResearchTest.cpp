/*
 * Checks research from its price to its effect: levels are bought with coins, raise a hangar's or
 * the whole game's modifiers, and survive a restart. Most tests boot a sample save, enter a hangar
 * and make Earth the current one, then look a research up by its id and act on it through the
 * session. Others build a research from plain models, or walk the database to hold the shipped
 * content to rules that the formulas depend on. The badge and the row colours are checked on real
 * screen objects.
 */
#include "app/SpaceCenterSession.h"
#include "engine/ui/Image.h"
#include "gamedata/databases/HangarDatabases.h"
#include "production/Player.h"
#include "production/hangar/GameInfo.h"
#include "production/hangar/GameInfoCache.h"
#include "research/ResearchCenter.h"
#include "research/ResearchDatabase.h"
#include "research/ResearchInfo.h"
#include "research/screens/ResearchCenterNotification.h"
#include "research/screens/ResearchElementUI.h"
#include "support/GameTest.h"
#include "ui/hud/PersistentUI.h"

namespace {

constexpr HangarId Earth{0, 0};
constexpr HangarId Moon{0, 1};

// Gives null for an id that is not in the list, which the tests use to check that a research is
// not there yet. The list is kept in a local so that the search and its end come from the same
// call.
Engine::Ref<ActiveResearch> Find(const BaseResearchInfo& researches, ResearchId id) {
    const auto all = researches.ActiveResearches();
    const auto found = std::ranges::find(all, id, &ActiveResearch::Id);
    return found != all.end() ? *found : nullptr;
}

class ResearchTest : public GameTest {
protected:
    ResearchTest() {
        Boot(SampleSave("AfterTutorial"));
        EnterHangar();
        Session().ChangeGameContext(Earth);
    }

    static GameInfo& Hangar(HangarId id) { return *Session().GameInfoCache().Get(id); }
    static SoftCurrencyManager& Coins() { return Session().Player().SoftCurrencyWallet(); }
};

TEST(ResearchPrice, CoinsGrowByAFactorAndOtherCurrenciesByAStep) {
    ActiveResearchModel saved;
    ResearchModel definition;
    definition.baseCost = 100;
    definition.costIncreasePerLevel = 1.5;
    // The research refers to both models, so the changes made to them below reach it. The last
    // argument scales the coin price: 100 * 2 = 200 for one level.
    const ActiveResearch research(saved, definition, 2);
    EXPECT_EQ(research.EvaluateUpgradeCost(1), Number(200));
    // Two levels cost 200 * 1.5 = 300, the price of the last one, and not the sum of both.
    EXPECT_EQ(research.EvaluateUpgradeCost(2), Number(300));

    definition.currencyType = CurrencyType::Hard;
    saved.currentResearchAmount = 4;
    // Four levels are owned, so the price is 100 + 4 * 1.5 = 106. The factor of 2 does not touch
    // this currency.
    EXPECT_EQ(research.EvaluateUpgradeCost(1), Number(106));
}

TEST_F(ResearchTest, PurchaseChangesOneHangarAndIsSaved) {
    const auto tools = Find(Hangar(Earth).HangarResearches(), ResearchId::BetterTools);
    const float step = tools->BonusIncreasePerLevel();
    // The coins cover exactly one level, so the second purchase finds an empty wallet and must
    // change nothing.
    Coins().SetCurrent(tools->EvaluateUpgradeCost(1));
    tools->UpgradeResearch(1);
    tools->UpgradeResearch(1);
    EXPECT_EQ(Coins().Current(), Number::Zero);
    EXPECT_EQ(Hangar(Earth).ModifiersManager().PlatformProductionModifier(), 1 + step);

    Restart();
    EXPECT_EQ(Hangar(Earth).ModifiersManager().PlatformProductionModifier(), 1 + step);
    EXPECT_EQ(Hangar(Moon).ModifiersManager().PlatformProductionModifier(), 1);
}

TEST_F(ResearchTest, GlobalResearchRaisesWhatTheWorkersEarn) {
    const auto measureIncome = [] {
        // Half a minute is played first so that the measured two minutes start from work already
        // under way. The lifetime total is used because spending does not lower it.
        Play(30);
        const Number before = Coins().TotalEarned();
        Play(120);
        return (Coins().TotalEarned() - before).ToDouble();
    };
    const double plainIncome = measureIncome();

    const auto crunch = Find(Session().GlobalResearches(), ResearchId::CrunchHours);
    Coins().SetCurrent(crunch->EvaluateUpgradeCost(20));
    crunch->UpgradeResearch(20);
    EXPECT_NEAR(measureIncome() / plainIncome, 1 + 20 * crunch->BonusIncreasePerLevel(), 0.2);
}

TEST_F(ResearchTest, OldLevelsAreCappedAndUnknownIdsSkipped) {
    GlobalResearchModel saved{{{ResearchId{7}, 3}, {ResearchId::HighTorque, 99}}};
    const GlobalResearchInfo researches(saved);
    EXPECT_FALSE(Find(researches, ResearchId{7}));
    // An entry with an unknown id gives no research but stays in the save with its level.
    EXPECT_EQ(saved.researches.front().currentResearchAmount, 3);
    // The saved 99 counts only up to the maximum. This modifier grows by 1 a level and starts from
    // 0, so it equals the level itself.
    EXPECT_EQ(researches.GearOfFortuneModifier(), Find(researches, ResearchId::HighTorque)->MaximumResearchAmount());
}

TEST_F(ResearchTest, NewHangarBringsItsResearchEverywhere) {
    const auto heldByARow = Find(Hangar(Earth).HangarResearches(), ResearchId::Teamwork);
    EXPECT_FALSE(Find(Hangar(Earth).HangarResearches(), ResearchId::CheaperMaterials));
    Session().LaunchRockets(50);
    Coins().SetCurrent(Number(1e30));
    ASSERT_TRUE(Session().UnlockHangar({0, 2}));

    EXPECT_TRUE(Find(Hangar(Earth).HangarResearches(), ResearchId::CheaperMaterials));
    EXPECT_TRUE(Find(Session().GlobalResearches(), ResearchId::DogTricks));
    // A row on the screen keeps its reference while hangars are unlocked, so the list may gain
    // entries but must not replace those it has.
    EXPECT_EQ(Find(Hangar(Earth).HangarResearches(), ResearchId::Teamwork), heldByARow);
}

TEST_F(ResearchTest, ClosingGoesToTheSelectedHangar) {
    Session().ResearchCenter()->Open();
    Step(2);
    Session().ResearchCenter()->ChangeSelectedHangar(Moon);
    Session().ResearchCenter()->Close();
    EXPECT_EQ(SpaceCenterSession::Current()->Id(), Moon);
    EXPECT_FALSE(Session().ResearchCenter()->IsOpen());
}

// The checks come once a second, and the one that lands on the tenth second is not yet later than the badge's end.
TEST_F(ResearchTest, BadgeStaysOnForElevenChecksAndOffForTwentySeconds) {
    const auto badge = Session().PersistentUI()->GetInChildren<ResearchCenterNotification>();
    const auto secondsUntil = [&](bool isLit, Number coins) {
        const double start = Engine::Time::Now();
        PlayUntil([&] {
            // Set again before every check, because the hangars go on earning and could otherwise
            // make a research affordable in between. Time is taken from the game clock, which
            // moving the wall clock does not disturb.
            Coins().SetCurrent(coins);
            return badge->NotificationActive() == isLit;
        });
        return Engine::Time::Now() - start;
    };
    // These two calls measure nothing. They bring the badge to the moment at which it has just lit
    // up, so that the next wait covers a whole lit period.
    secondsUntil(false, Number(-1e30));
    secondsUntil(true, Number(1e30));
    EXPECT_NEAR(secondsUntil(false, Number(-1e30)), 11, 0.05);
    EXPECT_NEAR(secondsUntil(true, Number(1e30)), 20, 0.05);

    // A clock set back while the badge is lit, or while it stays off, changes nothing.
    const Engine::TimeSpan twoYearsBack = Engine::TimeSpan::FromDays(-2 * 365);
    Engine::WallClock::Move(twoYearsBack);
    EXPECT_NEAR(secondsUntil(false, Number(-1e30)), 11, 0.05);
    Engine::WallClock::Move(twoYearsBack);
    EXPECT_NEAR(secondsUntil(true, Number(1e30)), 20, 0.05);

    Session().ResearchCenter()->Open();
    // The badge has only just lit up again, so it is the opening of the centre that puts it out,
    // not the end of its time.
    EXPECT_FALSE(badge->NotificationActive());
}

TEST_F(ResearchTest, RowsTakeTheirColoursInTurnOrKeepTheirOwnWithoutAny) {
    const auto tools = Find(Hangar(Earth).HangarResearches(), ResearchId::BetterTools);
    const auto list = Make("position: [0, 0, 0]");
    const auto rowWith = [&](std::string_view colors) {
        const auto row =
            Make(fmt::format("use: UI/Research/Row\nResearchElementUI: {{backgroundColors: {}}}", colors), list.Get());
        row->Get<ResearchElementUI>()->Setup(*tools);
        return row->Get<Engine::Image>()->GetColor();
    };
    const Engine::Color own = rowWith("[]");
    // The colour follows the row's place in the list: this is the second row, so it takes the
    // second colour, and the third row wraps round to the first.
    EXPECT_EQ(rowWith(R"(["#ff0000", "#00ff00"])"), (Engine::Color{0, 1, 0}));
    EXPECT_EQ(rowWith(R"(["#ff0000", "#00ff00"])"), (Engine::Color{1, 0, 0}));
    EXPECT_EQ(rowWith("[]"), own);
}

using ContentResearch = EngineTest;

TEST_F(ContentResearch, EveryResearchIsThereAndStaysSound) {
    const ResearchList& list = ResearchDatabase::Instance().Collection();
    int levels = 0;
    for (const auto& [id, name] : Engine::EnumEntries<ResearchId>()) {
        SCOPED_TRACE(name);
        const ResearchModel* research = list.GetById(id);
        ASSERT_TRUE(research);
        EXPECT_TRUE(HangarResearchIconDatabase::Instance().GetById(id));
        EXPECT_FALSE(research->Title().empty());
        EXPECT_NE(research->EffectDescription().find("{0}"), std::string::npos);
        levels += research->maximumResearchAmount;

        using enum ResearchId;
        // Within a hangar modifiers add, so those that leaders change too must be global.
        const bool mustBeGlobal = id == ProjectOptimization || id == CrunchHours || id >= DogTricks;
        EXPECT_EQ(research->researchType, mustBeGlobal ? ResearchType::Global : ResearchType::Local);
        // Local research is paid for in coins only; global research may use another currency.
        EXPECT_TRUE(mustBeGlobal || research->currencyType == CurrencyType::Soft);

        const float step = research->bonusIncreasePerLevel;
        const bool reduces = id <= WorkSync || id == ProjectOptimization || id == CheaperMaterials || id == Sponsoring;
        // A reduction must stay below the whole even at the top level: 20 levels of 0.05 would
        // make 1 and bring the reduced value to nothing.
        EXPECT_TRUE(!reduces || step * static_cast<float>(research->maximumResearchAmount) < 1);
        EXPECT_TRUE(id < DogTreats || step == std::floor(step));
    }
    EXPECT_GE(levels, 400);
    // At least one research has to wait for a hangar later than the Moon, or an unlock would bring
    // nothing new.
    EXPECT_GT(std::ranges::max(list.Researches(), {}, &ResearchModel::UnlockAt).UnlockAt(), Moon);
}

} // namespace
