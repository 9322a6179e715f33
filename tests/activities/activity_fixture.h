#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "menus/menu_fixture.h"
#include "screens/timer.h"

namespace wr {

// The activity screens with a saved player in slot 1 and the run's play timer. The parent chose
// all five practice words, so the choice of words draws nothing at random; every other draw is
// queued, or the test lets unqueued ones answer their lower bound.
struct ActivityFixture : MenuFixture {
    static constexpr std::array<int32_t, 5> kWords{7, 21, 64, 120, 301};
    explicit ActivityFixture(std::string assetDir = "/nonexistent")
        : MenuFixture(std::move(assetDir)) {
        FreshSave();
        gm.SetPlayer(1);
        for (int i = 0; i < 5; ++i) gm.SetPracticeWord(i, kWords[i]);
        Timer::Place(engine);
        gm.CurrentWord = kWords;
    }
    // Clips played, in order, from the `from`-th on.
    std::vector<std::string> PlayedSince(size_t from = 0) {
        std::vector<std::string> ids;
        for (size_t i = from; i < audio.played().size(); ++i) ids.push_back(audio.played()[i].id);
        return ids;
    }
    // Queues the draws that make a deal of `items` (activities/frame/deal.h) bring `wanted` to
    // the front, in that order.
    template <class T>
    void QueueDeal(std::vector<T> items, const std::vector<T>& wanted) {
        for (size_t i = 0; i < wanted.size() && i + 1 < items.size(); ++i) {
            const auto at = std::find(items.begin() + i, items.end(), wanted[i]);
            ASSERT_NE(at, items.end()) << "no item left to deal " << i;
            fake.random.PushInt(static_cast<int>(at - items.begin()) - static_cast<int>(i));
            std::rotate(items.begin() + i, at, at + 1);
        }
    }
    int TimesPlayed(std::string_view clip) {
        return static_cast<int>(std::count_if(audio.played().begin(), audio.played().end(),
                                              [&](auto& p) { return p.id == clip; }));
    }
};

}  // namespace wr
