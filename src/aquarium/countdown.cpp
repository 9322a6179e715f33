/*
 * Works out how long a record still has to wait and puts that time, or nothing, on the label of
 * its copy in the tank.
 */
#include "aquarium/countdown.h"

namespace wr {

TimeLeft TimeLeftOf(const Reward& r, DateTime now) {
    // Each division cuts toward zero: 59 seconds give 0 and 0, which Up() takes as over, and 25
    // hours 10 minutes give 25 and 10.
    const int64_t left = TicksBetween(r.GetUpdateStartTime().AddMinutes(r.GetUpdateMinutes()), now);
    return {left / DateTime::kTicksPerHour, left / DateTime::kTicksPerMinute % 60};
}

namespace {

void SetText(Text& label, const std::string& text) {
    label.text = text;
    if (Image* band = label.object().Get<Image>()) band->enabled = !text.empty();
}

}  // namespace

void ShowCountDown(Object& copy, Text& label, const std::string& text) {
    SetText(label, text);
    copy.ForEach([](Object& part) { part.localScale = {1, 1, 1}; });
}

void HideCountDown(Object& copy, Text& label) {
    SetText(label, "");
    copy.ForEach([](Object& part) {
        part.localScale = part.tag() == "SmallFish" ? Vec3{1, 1, 1} : Vec3{0, 0, 0};
    });
}

std::string TimeLeft::Text() const {
    return std::to_string(hours) + (minutes % 60 <= 9 ? ":0" : ":") + std::to_string(minutes);
}

}  // namespace wr
