// A lookup of a key that its asset lacks throws, in the middle of some screen; so every key is looked up here.

#include "gamedata/balance/BalanceDatabase.h"
#include "gamedata/colors/ColorCollections.h"
#include "gamedata/databases/CurrencyDatabases.h"
#include "gamedata/databases/HangarDatabases.h"
#include "gamedata/databases/WorkerDatabases.h"
#include "support/EngineTest.h"

namespace {

using ContentDatabases = EngineTest;

// Database, Result and Key are all deduced from the member pointer, so a call names just the
// method, and the enum to walk follows from its parameter type.
template <class Database, class Result, class Key>
void ExpectEveryKey(Result (Database::*lookUp)(Key) const) {
    // A failed EXPECT does not stop the loop, so a single run names each missing key instead of
    // just the first.
    for (const auto& [key, name] : Engine::EnumEntries<Key>()) {
        EXPECT_NO_THROW((Database::Instance().*lookUp)(key)) << Database::ResourcesPath() << " lacks " << name;
    }
}

TEST_F(ContentDatabases, CoverEveryValueOfTheirKeys) {
    ExpectEveryKey(&CurrencyDatabase::GetByType);
    ExpectEveryKey(&ButtonSpriteDatabase::GetBigButton);
    ExpectEveryKey(&ButtonSpriteDatabase::GetSmallButton);
    ExpectEveryKey(&TextMaterialDatabase::Get);
    ExpectEveryKey(&ArtifactResourceIconDatabase::GetIcon);
    ExpectEveryKey(&ArtifactResourceFillBarDatabase::GetFillBarSprite);
    ExpectEveryKey(&PayloadTextureDatabase::GetByResource);
    ExpectEveryKey(&WorkerTemplateDatabase::GetByType);
}

TEST_F(ContentDatabases, CoverEveryHangar) {
    // The hangars come from the default balance, so one added there without a background or a
    // planet fails here.
    for (const HangarBalance& hangar : BalanceDatabase::GenerateDefault().GetAllHangarsBalance()) {
        EXPECT_NO_THROW(HangarBackgroundDatabase::Instance().GetById(hangar.HangarId()));
        EXPECT_NO_THROW(PlanetObjectDatabase::Instance().GetPlanetTemplate(hangar.HangarId()));
    }
    // The counterexample: an id outside the balance does throw, which gives the absence of a throw
    // in the loop its meaning.
    EXPECT_THROW(HangarBackgroundDatabase::Instance().GetById({0, 9}), Engine::InvalidOperation);
}

TEST_F(ContentDatabases, ThePileOfHardCurrencyGrowsAt25) {
    const auto& piles = HardCurrencySpriteDatabase::Instance();
    // A negative amount takes the same sprite as 24, so the lowest pile has no lower bound.
    EXPECT_EQ(piles.GetByAmount(-5), piles.GetByAmount(24));
    EXPECT_NE(piles.GetByAmount(24), piles.GetByAmount(25));
}

TEST_F(ContentDatabases, AnUnknownKeyFromASaveStillHasColours) {
    const auto& currencies = ColorCollections::Currency();
    // Addresses are compared, not colours: a value outside the enum has to yield the very entry of
    // Soft, where a lookup that throws would stop the screen.
    EXPECT_EQ(&currencies.GetColor(CurrencyType{7}), &currencies.GetColor(CurrencyType::Soft));
    const auto& resources = ColorCollections::ArtifactResource();
    EXPECT_EQ(&resources.GetPalette(ArtifactResource{9}), &resources.GetPalette(ArtifactResource::Water));
}

} // namespace
