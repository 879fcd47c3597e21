/*
 * Checks the collection helpers on small literal inputs: which of several equal elements wins,
 * what an empty list gives, how weights and shuffles spread random results, and how sets behave
 * behind a view or a comparer. Item is the usual element, its key telling apart entries of equal
 * weight. The tests that tally random results seed Engine::Random first and allow a margin around
 * the expected count.
 */
#include "foundation/Collections.h"

#include "foundation/EnumConverter.h"
#include "foundation/EqualityComparer.h"
#include "foundation/ReadOnlySet.h"

#include <gmock/gmock.h>

#include <unordered_set>

using namespace EnumerableExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct Item {
    char key = 0;
    int weight = 0;

    bool operator==(const Item&) const = default;
};

TEST(Collections, TheFirstOfEqualExtremesWins) {
    const std::vector<Item> items{{'a', 3}, {'b', 5}, {'c', 5}, {'d', 3}};
    // Comparing addresses shows that a reference into the list comes back, not a copy, and that of
    // b and c, both 5, the earlier wins.
    EXPECT_EQ(&MaxBy(items, &Item::weight), &items[1]);
    EXPECT_EQ(&MinBy(items, &Item::weight), &items[0]);
    EXPECT_EQ(FindLastIndex(items, [](const Item& item) { return item.weight == 5; }), 2);
    EXPECT_THAT(DistinctBy(items, &Item::weight), ElementsAre(items[0], items[1]));
    EXPECT_EQ(ElementAtOrLast(items, 7).key, 'd');
}

TEST(Collections, AnEmptyListHasNothingToGive) {
    const std::vector<int> none;
    EXPECT_THROW(Random(none), std::out_of_range);
    EXPECT_THROW(MinBy(none, std::identity()), Engine::InvalidOperation);
    EXPECT_THROW(ElementAtOrLast(none, 0), Engine::InvalidOperation);
    EXPECT_EQ(RandomOrDefault(none), 0);
    EXPECT_EQ(MaxOrDefault(none), 0);
    EXPECT_EQ(IndexOf(none, 1), -1);
}

TEST(Collections, DrawsKeepToWhatIsOffered) {
    // Five are asked for, but only two distinct values exist, so the draw ends early instead of
    // repeating one.
    EXPECT_THAT(TakeRandomUnique(std::vector{1, 1, 2}, 5), UnorderedElementsAre(1, 2));
    EXPECT_EQ(Random(std::vector{1, 2, 3}, [](int value) { return value % 2 == 0; }), 2);
}

TEST(Collections, WeightsSetTheOdds) {
    Engine::Random::Seed(1);
    const std::vector<Item> items{{'a', 0}, {'b', 1}, {'c', 3}};
    std::map<char, int> drawn;
    for (int draw = 0; draw < 4000; ++draw) {
        ++drawn[RandomUtils::WeightedRandom(items, &Item::weight).key];
    }
    // The weights sum to 4, so b is due 4000 * 1/4 = 1000 draws; a weight of 0 must never be
    // drawn.
    EXPECT_EQ(drawn['a'], 0);
    EXPECT_NEAR(drawn['b'], 1000, 120);
}

TEST(Collections, ShufflingFavoursNoOrder) {
    Engine::Random::Seed(1);
    std::map<std::string, int> orders;
    for (int round = 0; round < 6000; ++round) {
        std::string letters = "abc";
        ListExtensions::Shuffle(letters);
        ++orders[letters];
    }
    // Three letters have 3! = 6 orders, each due 6000 / 6 = 1000 times.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(count, 1000, 100) << order;
    }
}

TEST(Collections, MergingMatchesOnlyTheOriginalElements) {
    std::vector<Item> items{{'a', 1}, {'b', 1}};
    // The first c finds no partner and is appended. The second must not replace it, because only
    // elements there before the call can be matched.
    ListExtensions::Replace(items, std::vector<Item>{{'b', 2}, {'c', 2}, {'c', 3}}, &Item::key);
    EXPECT_THAT(items, ElementsAre(Item{'a', 1}, Item{'b', 2}, Item{'c', 2}, Item{'c', 3}));
}

TEST(Collections, TheIndexOfAnExtremeIsTheFirstOrMinusOne) {
    const std::vector<Item> items{{'a', 3}, {'b', 5}, {'c', 1}, {'d', 5}, {'e', 1}};
    EXPECT_EQ(MaxIndexBy(items, &Item::weight), 1);
    EXPECT_EQ(MinIndexBy(items, &Item::weight), 2);
    EXPECT_EQ(MinIndexBy(std::vector<Item>(), &Item::weight), -1);
}

TEST(Collections, AViewFollowsItsSet) {
    std::set<int> owned{1, 2};
    const ReadOnlySet view(owned);
    EXPECT_TRUE(view.IsProperSubsetOf({1, 2, 3}));
    EXPECT_FALSE(view.Overlaps({3}));
    owned.insert(3);
    // Now the owned set equals {1, 2, 3}, so it is no longer a proper subset.
    EXPECT_FALSE(view.IsProperSubsetOf({1, 2, 3}));
    EXPECT_TRUE(view.IsProperSupersetOf({3}));
}

TEST(Collections, AComparerLetsASetGoByOneProperty) {
    const EqualityComparer<Item, char> byKey(&Item::key);
    // The comparer is passed twice, as hash and as equality; both must go by the key for {'a', 2}
    // to count as a duplicate of {'a', 1}.
    const std::unordered_set<Item, EqualityComparer<Item, char>, EqualityComparer<Item, char>> items(
        {{'a', 1}, {'b', 1}, {'a', 2}}, 0, byKey, byKey);
    EXPECT_EQ(items.size(), 2u);
}

TEST(EnumConverter, RefusesANumberThatDoesNotFit) {
    EXPECT_EQ(EnumConverter<std::byte>::Convert(255), std::byte{255});
    EXPECT_THROW(EnumConverter<std::byte>::Convert(256), std::overflow_error);
}

} // namespace
