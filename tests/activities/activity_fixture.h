#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "aquarium/timer.h"
#include "menus/menu_fixture.h"

namespace wr {

// The activity screens with a saved player in slot 1 and the run's play timer. The parent chose
// all five practice words, so the choice of words draws nothing at random (the fake answers
// every draw with its lower bound, and a draw repeated until it differs would never end).
struct ActivityFixture : MenuFixture {
    static constexpr std::array<int32_t, 5> kWords{7, 21, 64, 120, 301};
    ActivityFixture() {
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
    int TimesPlayed(std::string_view clip) {
        return static_cast<int>(std::count_if(audio.played().begin(), audio.played().end(),
                                              [&](auto& p) { return p.id == clip; }));
    }
};

}  // namespace wr
