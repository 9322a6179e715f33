#include <gtest/gtest.h>

#include "activities/frame/activity_components.h"
#include "activities/frame/activity_layout.h"
#include "core/game_manager.h"
#include "engine/harness.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Every count a child can hold stays on one line of the tracker, and short counts keep the
// full size.
TEST(CoinTracker, EveryCountUpTo99999FitsOnOneLine) {
    Harness h([](ScreenRegistry& r) { r.Add("Coins", [](Screen& s) { PlaceCoinTracker(s); }); });
    GameManager::ResetClassWide();
    GameManager gm(h.platform());
    gm.Awake();
    gm.MakeNewUsers();
    gm.SetPlayer(1);
    h.Open("Coins");
    const struct {
        int coins;
        bool fullSize;
    } cases[] = {{0, true}, {999, true}, {5000, false}, {99999, false}};
    for (const auto& c : cases) {
        gm.GetPlayer()->playerCoins = c.coins;
        h.Frames(1);
        const size_t before = h.renderer().textTextures();  // the earlier counts' are kept
        h.renderer().Draw(h.engine());
        const Text& text = *h.Find("coinText")->Get<Text>();
        EXPECT_EQ(text.text, std::to_string(c.coins));
        EXPECT_EQ(h.renderer().textTextures() - before, 1u)
            << c.coins << " took more than one line";
        EXPECT_EQ(text.fontSize == CoinTracker::kFontSize, c.fullSize) << c.coins;
    }
    GameManager::ResetClassWide();
}

}  // namespace
}  // namespace wr
