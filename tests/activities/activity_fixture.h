#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "aquarium/timer.h"
#include "menus/menu_fixture.h"

namespace wr {

// The activity screens with a saved player in slot 1 and the run's play timer.
struct ActivityFixture : MenuFixture {
    ActivityFixture() {
        FreshSave();
        gm.SetPlayer(1);
        Timer::Place(engine);
        gm.CurrentWord = {7, 21, 64, 120, 301};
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
