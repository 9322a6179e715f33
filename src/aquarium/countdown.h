#pragma once
// The time left on a growth clock and how its countdown label reads it.
#include <cstdint>
#include <string>

#include "core/reward.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace wr {

// The whole hours and the minutes within the hour left until `updateStartTime` plus
// `updateMinutes`, both cut toward zero. Whole days count as hours: a wait of a day or more (a
// clock set back, an edited file) is not taken as over.
struct TimeLeft {
    int64_t hours = 0;
    int64_t minutes = 0;

    // Less than one whole minute is left.
    bool Up() const { return hours <= 0 && minutes <= 0; }
    // "1:05", "0:59", "25:10".
    std::string Text() const;
};

TimeLeft TimeLeftOf(const Reward& r, DateTime now);

// The countdown label of a fish or decoration copy, `label` (below `copy`), as a refresh leaves
// it: showing `text` with every part of the copy, or, once there is nothing to wait for, empty
// with every part hidden but the copy's picture (tagged "SmallFish").
void ShowCountDown(Object& copy, Text& label, const std::string& text);
void HideCountDown(Object& copy, Text& label);

}  // namespace wr
