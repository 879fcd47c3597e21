/*
 * Checks the leaders that ship with the game against what the screens need: art, crews, bonuses,
 * active skills, clip events and trivia. The fixture initializes the default balance, then
 * collects the level 0 balance of each leader that is not a default worker, and most tests walk
 * that list. One test goes further and plays the stat row's counting routine to compare its
 * labels. Content may grow freely where a lower bound is checked, while exact sets and costs have
 * to be changed along with it.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "leaders/LeaderBalances.h"
#include "leaders/SuperWorkerCatalog.h"
#include "leaders/avatar/SuperWorkerActor.h"
#include "leaders/avatar/SuperWorkerActorTextDatabase.h"
#include "leaders/detail/SuperWorkerStatsUpgradeInfoUI.h"
#include "leaders/detail/UpgradeSuperWorkerUI.h"
#include "support/EngineTest.h"

namespace {

// The level test walks this list, so a passive that is not entered here goes unchecked.
constexpr std::array Passives{PassiveAbilityId::Production, PassiveAbilityId::UpgradeCost, PassiveAbilityId::WorkCycle};

class ContentLeaders : public EngineTest {
protected:
    ContentLeaders() {
        // Must come before the loop, which reads leader balances.
        BalanceDatabase::Initialize(BalanceDatabase::GenerateDefault());
        for (const auto& [id, leader] : SuperWorkerCatalog::Instance().AllWorkers()) {
            if (!leader.IsDefaultWorker()) {
                // Keeps addresses, not copies, so the balances have to stay in place for as long
                // as a test uses them.
                collectible.push_back(&LeaderBalances::At(id, 0));
            }
        }
    }

    std::vector<const SuperWorkerBalance*> collectible;
};

TEST_F(ContentLeaders, EveryLeaderHasLooksAndACrew) {
    EXPECT_GE(collectible.size(), 16u);
    std::set<HangarId> homes;
    std::set<Tier> rarities;
    std::set<std::string> names;
    // One avatar is created inactive and dressed anew for each leader. The search has to include
    // inactive objects, or it would not find the component.
    const auto avatar = Engine::Instantiate("Hangar/Leader", nullptr, Engine::Start::Inactive)
                            ->GetInChildren<SuperWorkerActor>(Engine::Search::IncludeInactive);
    for (const auto& [id, leader] : SuperWorkerCatalog::Instance().AllWorkers()) {
        SCOPED_TRACE(id);
        // Ids of equal length sort as text in the order of their numbers: super_worker_09 comes
        // before super_worker_10.
        EXPECT_EQ(id.size(), SuperWorkerItemReference::DefaultId.size());
        EXPECT_TRUE(leader.isStackable);
        EXPECT_TRUE(leader.Sprite() && SuperWorkerPortraitDatabase::Instance().GetBigPortrait(id));

        const SuperWorkerBalance& balance = LeaderBalances::At(id, 0);
        EXPECT_TRUE(BalanceDatabase::Instance().GetHangarBalance(balance.HangarId()));
        const SuperWorkerTeam& team = BalanceDatabase::Instance().GetSuperWorkerTeam(balance.TeamId());
        // A crew needs at least one member in each of the three roles.
        EXPECT_FALSE(team.Engineers().empty() || team.Elevators().empty() || team.Deliverers().empty());
        for (const WorkerInfo& member : team.AllWorkers()) {
            EXPECT_TRUE(WorkerTextureDatabase::Instance().GetByName(member.id));
            // Crew portraits are required for collectible leaders; a default worker's crew may
            // lack them.
            EXPECT_TRUE(leader.IsDefaultWorker() || WorkerPortraitSpriteDatabase::Instance().GetByName(member.id));
        }
        if (!leader.IsDefaultWorker()) {
            // A proper name, the same in every language.
            EXPECT_TRUE(names.insert(leader.LocalizedName()).second && !leader.LocalizedName().empty());
            EXPECT_TRUE(SuperWorkerTextureDatabase::Instance().GetByName(id));
            EXPECT_NO_THROW(avatar->DressAs(id));
            homes.insert(balance.HangarId());
            rarities.insert(leader.Rarity());
        }
    }
    EXPECT_GE(homes.size(), 8u);
    // An exact match: each of the four rarities has a leader, and a leader of any other tier
    // fails.
    EXPECT_EQ(rarities, (std::set{Tier::Common, Tier::Rare, Tier::Epic, Tier::Legendary}));
}

TEST_F(ContentLeaders, EachLevelAfterTheUnlockAddsAPercentagePoint) {
    for (const PassiveAbilityId passive : Passives) {
        EXPECT_EQ(LeaderBalances::PassiveBonus(LeaderBalances::At("super_worker_00", 0), passive), 0);
        for (const SuperWorkerBalance* leader : collectible) {
            SCOPED_TRACE(leader->Id());
            const auto bonusAt = [&](int level) {
                return LeaderBalances::PassiveBonus(LeaderBalances::At(leader->Id(), level), passive);
            };
            EXPECT_GE(leader->MaxLevel(), 10);
            // Level 0 and level 1 give the same bonus, so the unlock itself adds nothing and the
            // growth below starts at level 2.
            EXPECT_EQ(bonusAt(0), bonusAt(1));
            for (int level = 2; level <= leader->MaxLevel(); ++level) {
                // Just under 0.01, because the difference of two floats can fall slightly short of
                // a full percentage point.
                EXPECT_GT(bonusAt(level) - bonusAt(level - 1), 0.00999f);
            }
            // Production may more than double, but the other two must stay below 100% even at the
            // top level; a cost cut by 100% would leave nothing to pay.
            EXPECT_TRUE(passive == PassiveAbilityId::Production || bonusAt(leader->MaxLevel()) < 1);
        }
    }
}

TEST_F(ContentLeaders, ActiveSkillsAreThoseThatTheScreensCanShow) {
    for (const SuperWorkerBalance* leader : collectible) {
        SCOPED_TRACE(leader->Id());
        EXPECT_NO_THROW(LeaderBalances::Active(*leader, leader->MainActiveSkill()));
        for (const ActiveAbilityInfo& skill : leader->Actives()) {
            using enum WorkerBoostEffect;
            // A new kind of active skill fails here until it is added to this list, a reminder
            // that the screens have to be able to show it.
            EXPECT_TRUE(skill.Id() == SoftCurrencyGeneration || skill.Id() == MultiplyOutput ||
                        skill.Id() == MixedSpeeds || skill.Id() == SuperDrops)
                << static_cast<int>(skill.Id());
            EXPECT_TRUE(WorkerBoostIconDatabase::Instance().GetIcon(skill.Id()));
            // Costs and bonuses are parallel lists with one entry of each per upgrade.
            EXPECT_EQ(skill.AllUpgradeCosts().size(), skill.AllUpgradeBonuses().size());
            if (skill.Id() == WorkerBoostEffect::MixedSpeeds) {
                const auto [least, most] = std::ranges::minmax(skill.AllUpgradeBonuses());
                // These bonuses are fractions strictly between 0 and 1; either end is ruled out.
                EXPECT_TRUE(least > 0 && most < 1);
            }
        }
    }
}

TEST_F(ContentLeaders, TheCelebrationsClipsTellEachStepEvenWhenSkippedToTheirEnd) {
    const auto sends = [](std::string_view clip, std::string_view state, std::string_view action) {
        const Engine::AnimatorState* found = Engine::Load<Engine::AnimatorController>(clip).FindState(state);
        // A jump to the end fires every event up to the clip's length.
        return found && std::ranges::any_of(found->events, [&](const Engine::ClipEvent& event) {
                   return event.action == action && event.time <= found->length;
               });
    };
    // Events name their handlers as text, so renaming a handler in the code without touching the
    // clip is noticed here rather than by the compiler.
    EXPECT_TRUE(
        sends("Clips/Leaders/LevelUp", UpgradeSuperWorkerUI::ANIM_STATE_NAME, "HandleProgressAnimationBarStart"));
    EXPECT_TRUE(
        sends("Clips/Leaders/LevelUp", UpgradeSuperWorkerUI::ANIM_STATE_NAME, "HandleInitialAnimationPhaseComplete"));
    EXPECT_TRUE(
        sends("Clips/Leaders/StatRow", SuperWorkerStatsUpgradeInfoUI::ANIM_STATE_NAME_MOVE, "HandleShowAnimationEnd"));
    // The constant is named as a trigger, but it has to be the name of a state in the clip as
    // well.
    EXPECT_TRUE(
        sends("Clips/Leaders/StatRow", SuperWorkerStatsUpgradeInfoUI::BOUNCE_TRIGGER, "HandleAnimationBounceEnd"));
}

TEST_F(ContentLeaders, StatRowsCountTheValuesAsTheyWereWritten) {
    struct Case {
        const char* kind;
        float from;
        float to;
        bool hideIncrease;
        int steps;
        const char* increase;
        const char* end;
    };
    // Steps are counted in whole seconds or whole percents: 0.07 to 0.29 is 29 - 7 = 22, although
    // neither value is exact as a float. 12.3 to 27.3 takes 15 steps and ends as 27s. The last
    // case hides the increase, so nothing is counted and the row stays at its starting 10%.
    const std::vector<Case> cases{
        {"StatsUpgradeInfoDuration", 30, 45, false, 15, "15s", "45s"},
        {"StatsUpgradeInfoDuration", 12.3f, 27.3f, false, 15, "15s", "27s"},
        {"StatsUpgradeInfoProduction", 0.10f, 0.13f, false, 3, "3%", "13%"},
        {"StatsUpgradeInfoCost", 0.10f, 0.13f, false, 3, "-3%", "-13%"},
        {"StatsUpgradeInfoWorkCycle", 0.07f, 0.29f, false, 22, "22%", "29%"},
        {"StatsUpgradeInfoProduction", 0.10f, 0.13f, true, 0, "", "10%"},
    };
    for (const auto& [kind, from, to, hideIncrease, steps, increase, end] : cases) {
        SCOPED_TRACE(fmt::format("{} from {} to {}", kind, from, to));
        const auto slot =
            Make(fmt::format("use: UI/Leaders/LevelUpRow\nkind: {}\nterm: collection_stat_duration", kind));
        const auto row = slot->GetInChildren<SuperWorkerStatsUpgradeInfoUI>(Engine::Search::IncludeInactive);
        const auto text = [&](std::string_view path) { return slot->Find(path)->Get<Engine::Label>()->Text(); };
        const Engine::RoutineHandle counting = row->StartRoutine(row->StartStatsBounceRoutine(from, to, hideIncrease));
        // The routine runs on game time, so it is played to its end before the labels are read; 30
        // is the limit for one that never stops.
        ASSERT_TRUE(PlayUntil([&] { return !counting.IsRunning(); }, 30));

        EXPECT_EQ(row->TimesIncreased(), steps);
        // An empty text in the case stands for a hidden gain, whose label is then not compared.
        EXPECT_EQ(slot->Find("Row/Gain")->IsActiveSelf(), *increase != 0);
        if (*increase != 0) {
            EXPECT_EQ(text("Row/Gain/Label"), increase);
        }
        EXPECT_EQ(text("Row/Value"), end);
    }
}

TEST_F(ContentLeaders, TheTutorialsLeaderComesFirstAndFree) {
    // Depends on the order of the catalogue: the first worker that is not a default one has to be
    // the tutorial's leader.
    const SuperWorkerBalance& first = *collectible.at(0);
    EXPECT_EQ(first.Id(), "super_worker_01");
    EXPECT_EQ(first.HangarId(), HangarId::FirstHangar);
    EXPECT_EQ(first.CurrencyUpgradeCost(), 0);
}

TEST_F(ContentLeaders, TriviaRepeatsOnlyAfterEveryLine) {
    const auto& trivia = SuperWorkerActorTextDatabase::Instance();
    const std::size_t count = trivia.Collection().companionTexts.size();
    std::set<std::string> heard;
    for (std::size_t talk = 0; talk < count; ++talk) {
        heard.insert(trivia.GetRandomCompanionText().LongText());
    }
    // As many talks as lines, and no line heard twice, means that a round goes through them all
    // before one returns. This needs lines with different texts and a first talk that opens a new
    // round.
    EXPECT_EQ(heard.size(), count);
    EXPECT_GE(count, collectible.size());
}

} // namespace
