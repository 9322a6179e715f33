#include "engine/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wr {
namespace {

// Pictures kept by the bytes they hold: what leaves first is what was used longest ago.
struct LruCacheTest : testing::Test {
    std::vector<std::string> released;
    LruCache<std::string> cache{10, [this](std::string& v) { released.push_back(v); }};
};

TEST_F(LruCacheTest, PastItsBoundItGivesBackTheLeastRecentlyUsed) {
    cache.Put("a", "A", 4);
    cache.Put("b", "B", 4);
    ASSERT_NE(cache.Find("a"), nullptr);  // now b is the least recently used
    cache.Put("c", "C", 4);
    EXPECT_EQ(released, std::vector<std::string>{"B"});
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.bytes(), 8u);

    cache.Put("huge", "H", 50);  // kept alone, never the one just put
    EXPECT_EQ(released, (std::vector<std::string>{"B", "A", "C"}));
    ASSERT_NE(cache.Find("huge"), nullptr);
}

TEST_F(LruCacheTest, ASmallerBoundGivesBackAtOnceAndALargerOneKeepsMore) {
    cache.Put("a", "A", 4);
    cache.Put("b", "B", 4);
    cache.SetMaxBytes(5);
    EXPECT_EQ(released, std::vector<std::string>{"A"});
    EXPECT_EQ(cache.bytes(), 4u);

    cache.SetMaxBytes(20);
    cache.Put("c", "C", 8);
    cache.Put("d", "D", 8);
    EXPECT_EQ(released, std::vector<std::string>{"A"});
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(LruCacheTest, ClearGivesBackEveryValue) {
    cache.Put("a", "A", 4);
    cache.Put("b", "B", 4);
    cache.Clear();
    EXPECT_EQ(released, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(cache.Find("a"), nullptr);
}

}  // namespace
}  // namespace wr
