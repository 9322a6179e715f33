/*
 * Turns each event into a line of JSON and appends it through the data folder, whose errors stop
 * here instead of reaching the caller.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/data_folder.h"
#include "platform/log.h"

namespace wr {
namespace {

std::string ToJsonLine(const std::string& event, const AnalyticsParameters& parameters) {
    // Starting from an object makes an event without parameters give {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Each value keeps its own type: the number 5 is written as 5, the text "5" in quotes. If
        // a name occurs twice, the later value wins.
        std::visit([&](const auto& v) { values[parameter.first] = v; }, parameter.second);
    }
    nlohmann::ordered_json line = {{"event", event}, {"values", values}};
    return line.dump() + "\n";
}

}  // namespace

void LocalAnalytics::Send(const std::string& event, const AnalyticsParameters& parameters) {
    try {
        folder_.Append("analytics.jsonl", ToJsonLine(event, parameters));
    } catch (const DataFolderError& e) {
        log_.Warning(std::string("Analytics not written: ") + e.what());
    }
}

}  // namespace wr
