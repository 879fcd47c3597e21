/*
 * Checks the shipped data and prefabs that boosts depend on, rather than their behaviour: roulette
 * presets, the dog, the HUD and the hangars. The tests load the real assets, booting a sample save
 * where they need a session, and look for the parts that game code expects to find. Conditions
 * that later lines rely on are asserted, so that a test stops there.
 */
#include "app/SpaceCenterSession.h"
#include "boosts/batteries/screens/IncomeBoostFloor.h"
#include "boosts/instant/InstantBoostActorInstance.h"
#include "boosts/roulette/BoostRoulette.h"
#include "boosts/roulette/screens/BaseBoostRouletteUI.h"
#include "engine/animation/Animator.h"
#include "engine/render/Collider.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "gamedata/Settings.h"
#include "gamedata/balance/BalanceDatabase.h"
#include "missions/MissionBuilder.h"
#include "missions/MissionManager.h"
#include "services/remote/RemoteVariantDatabase.h"
#include "support/GameTest.h"
#include "ui/hud/PersistentUI.h"

class ContentBoosts : public GameTest {};

TEST_F(ContentBoosts, RoulettePresetsAgreeAndEveryPrizeCanBePaid) {
    Boot(SampleSave("AfterTutorial"));
    const auto presets =
        DatabaseAssetCollection::FromJson<BoostRouletteSettingsVariant>("BoostRouletteSettings").presets;
    // One preset for each spin. Asserted, since the next line takes the first of them.
    ASSERT_EQ(presets.size(), Settings::BoostRouletteSettings::MAX_SPINS);
    const auto& first = presets.front().rewards;
    EXPECT_TRUE(first.size() >= 6 && first.size() <= 8);

    for (const BoostRouletteSettings& preset : presets) {
        // Presets are compared slice by slice with the first one, so equal sizes must hold before
        // first is indexed.
        ASSERT_EQ(preset.rewards.size(), first.size());
        for (std::size_t index = 0; index < first.size(); ++index) {
            const BoostRouletteBalance& slice = *preset.rewards[index];
            SCOPED_TRACE(slice.sliceId);
            // A sector keeps its colour when it is given the next preset's prize.
            EXPECT_EQ(Engine::Color::Parse(slice.backgroundColor), first[index]->BackgroundColor());
            // A slice with chance 0 would show a prize that its own weight never lets the wheel
            // pick.
            EXPECT_GT(slice.baseSpinChance, 0);
            EXPECT_TRUE(slice.reward.Reward().HasValue());
            // Naming the prize and creating it are tried for each slice, so a reward that either
            // step cannot handle fails here and not when a player wins it.
            EXPECT_NO_THROW(slice.Prize()->AnalyticsId());
            EXPECT_NO_THROW(RoulettePrizeInstanceFactory::CreateInstance(slice.Prize()));
            // A drop table is optional, but SuperWorker is the one type accepted.
            if (slice.reward.DropTable().HasValue()) {
                EXPECT_EQ(slice.reward.DropTable().Type(), DropTableType::SuperWorker);
            }
            // HasValue comes first, so the type is read only where the slice has a currency. Skill
            // is refused as a prize.
            EXPECT_FALSE(slice.reward.Currency().HasValue() && slice.reward.Currency().Type() == CurrencyType::Skill);
        }
    }
}

TEST_F(ContentBoosts, DogHasEveryAnimationThatItMayPickAndCanBeTappedAndPointedAt) {
    const auto dog = Engine::Instantiate<Engine::Animator>("Hangar/SpaceDog", nullptr, Engine::Start::Inactive);
    for (const char* name : {"walk", "sitwalk", "circlewalk", "idle", "sit"}) {
        // States are looked up by name, so renaming one in the animator fails here, with the
        // missing name in the message.
        EXPECT_TRUE(dog->HasState(name)) << name;
    }
    EXPECT_TRUE(dog->Get<Engine::Collider>());
    const auto& body = *dog->Get<InstantBoostActorInstance>();
    EXPECT_TRUE(body.LowerPivot() && body.ReferencePivot() && body.UpperPivot());
    // It is placed by its pivot, so its own origin must be where it stands.
    EXPECT_NEAR(dog->Object().LocalPosition().x, 0, 0.5f);
}

TEST_F(ContentBoosts, TheHudHoldsTheBoostHubAndTheWheelIsTheDefaultVariant) {
    Boot(SampleSave("AfterTutorial"));
    EXPECT_TRUE(Session().PersistentUI()->IncomeBoostUIPopup());
    EXPECT_NO_THROW(RemoteVariantDatabase::Instance().GetVariant<BaseBoostRouletteUI>(0));
}

TEST_F(ContentBoosts, EveryHangarHasABatteryFloorAtItsTopAndPlacesForTheDog) {
    Boot(SampleSave("LateGame"));
    EnterHangar();
    // The loop below visits only hangars that the save has opened. Equal counts make sure that it
    // leaves out none that the balance lists.
    ASSERT_EQ(Session().AvailableHangars().size(), BalanceDatabase::Instance().GetAllHangarsBalance().size());
    for (const HangarId hangar : Session().AvailableHangars()) {
        SCOPED_TRACE(hangar.ToString());
        Session().ChangeGameContext(hangar);
        // The switch is given two steps to finish; the check on the id then proves that the
        // builder below belongs to this hangar and not to the one before.
        Step(2);
        ASSERT_EQ(SpaceCenterSession::Current()->Id(), hangar);
        const MissionBuilder& builder = *SpaceCenterSession::Current()->Mission()->MissionBuilder();
        ASSERT_TRUE(builder.IncomeBoostFloor());
        // Searching from the tower's top and getting the very floor that the builder knows shows
        // that the floor sits there. Inactive objects count, as the floor may still be hidden.
        EXPECT_EQ(builder.TowerTop()->GetInChildren<IncomeBoostFloor>(Engine::Search::IncludeInactive),
                  builder.IncomeBoostFloor());
        ASSERT_TRUE(builder.LaikaPivots());
        EXPECT_GT(builder.LaikaPivots()->ChildCount(), 0);
    }
}
