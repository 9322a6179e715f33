#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace wr {

class DataFolder;
class Log;

using AnalyticsValue = std::variant<int32_t, float, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Reports a named event with named values.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void Send(const std::string& event, const AnalyticsParameters& parameters) = 0;
};

// One JSON line per event, appended to analytics.jsonl in the data folder: nothing leaves the
// device. A failed append is logged and the game goes on.
class LocalAnalytics final : public Analytics {
  public:
    LocalAnalytics(DataFolder& folder, Log& log) : folder_(folder), log_(log) {}
    void Send(const std::string& event, const AnalyticsParameters& parameters) override;

  private:
    DataFolder& folder_;
    Log& log_;
};

class RecordingAnalytics final : public Analytics {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    void Send(const std::string& event, const AnalyticsParameters& parameters) override {
        events.push_back({event, parameters});
    }
    std::vector<Event> events;
};

}  // namespace wr
