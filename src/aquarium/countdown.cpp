#include "aquarium/countdown.h"

namespace wr {

TimeLeft TimeLeftOf(const Reward& r, DateTime now) {
    const int64_t left = TicksBetween(r.GetUpdateStartTime().AddMinutes(r.GetUpdateMinutes()), now);
    return {left / DateTime::kTicksPerHour, left / DateTime::kTicksPerMinute % 60};
}

std::string TimeLeft::Text() const {
    return std::to_string(hours) + (minutes % 60 <= 9 ? ":0" : ":") + std::to_string(minutes);
}

}  // namespace wr
