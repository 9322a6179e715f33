#include "activities/frame/deal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wr {
namespace {

TEST(Deal, EachDrawPicksAmongTheItemsNotYetDrawnInTheirOrder) {
    struct Case {
        std::vector<int> draws;
        size_t count;
        std::string dealt;
    };
    const Case cases[] = {
        {{0, 0, 0}, 4, "abcd"},  // draws of 0 keep the order; the last item needs no draw
        {{3, 2, 1}, 4, "dcba"}, {{2, 0, 1}, 4, "cadb"},
        {{1, 1}, 2, "bcad"},  // two to the front; the rest keep their order
        {{}, 0, "abcd"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        for (int d : c.draws) random.PushInt(d);
        std::string items = "abcd";
        DrawToFront(std::span(items), c.count, random);
        EXPECT_EQ(items, c.dealt) << c.count;
        EXPECT_EQ(random.IntsLeft(), 0u) << c.count;
    }
}

// Every order comes about equally often: 6000 shuffles of three items give each of the six
// orders about 1000 times, and 6000 draws of two of four items each of the twelve pairs about
// 500 times.
TEST(Deal, EveryOrderIsEquallyLikely) {
    SystemRandom random(7);
    std::map<std::string, int> orders, pairs;
    for (int i = 0; i < 6000; ++i) {
        std::string three = "abc", four = "abcd";
        Shuffle(std::span(three), random);
        DrawToFront(std::span(four), 2, random);
        ++orders[three];
        ++pairs[four.substr(0, 2)];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (auto [order, n] : orders) EXPECT_NEAR(n, 1000, 120) << order;
    EXPECT_EQ(pairs.size(), 12u);
    for (auto [pair, n] : pairs) EXPECT_NEAR(n, 500, 90) << pair;
}

}  // namespace
}  // namespace wr
