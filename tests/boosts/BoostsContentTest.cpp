#include "boosts/roulette/BoostRoulette.h"
#include "engine/animation/Animator.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "gamedata/Settings.h"
#include "support/GameTest.h"

class ContentBoosts : public GameTest {};

TEST_F(ContentBoosts, RoulettePresetsAgreeAndEveryPrizeCanBePaid) {
    Boot(SampleSave("AfterTutorial"));
    const auto presets =
        DatabaseAssetCollection::FromJson<BoostRouletteSettingsVariant>("BoostRouletteSettings").presets;
    ASSERT_EQ(presets.size(), Settings::BoostRouletteSettings::MAX_SPINS);
    const auto& first = presets.front().rewards;
    EXPECT_TRUE(first.size() >= 6 && first.size() <= 8);

    for (const BoostRouletteSettings& preset : presets) {
        ASSERT_EQ(preset.rewards.size(), first.size());
        for (std::size_t index = 0; index < first.size(); ++index) {
            const BoostRouletteBalance& slice = *preset.rewards[index];
            SCOPED_TRACE(slice.sliceId);
            // A sector keeps its colour when it is given the next preset's prize.
            EXPECT_EQ(Engine::Color::Parse(slice.backgroundColor), first[index]->BackgroundColor());
            EXPECT_GT(slice.baseSpinChance, 0);
            EXPECT_TRUE(slice.reward.Reward().HasValue());
            EXPECT_NO_THROW(slice.Prize()->AnalyticsId());
            EXPECT_NO_THROW(RoulettePrizeInstanceFactory::CreateInstance(slice.Prize()));
            if (slice.reward.DropTable().HasValue()) {
                EXPECT_EQ(slice.reward.DropTable().Type(), DropTableType::SuperWorker);
            }
        }
    }
}

TEST_F(ContentBoosts, DogHasEveryAnimationThatItMayPick) {
    const auto dog = Engine::Instantiate<Engine::Animator>("Hangar/SpaceDog", nullptr, Engine::Start::Inactive);
    for (const char* name : {"walk", "sitwalk", "circlewalk", "idle", "sit"}) {
        EXPECT_TRUE(dog->HasState(name)) << name;
    }
}
