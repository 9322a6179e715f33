#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// Loads a screen by name; the switch takes effect at the end of the current frame.
class ScreenLoader {
  public:
    virtual ~ScreenLoader() = default;
    virtual void LoadScreen(std::string_view name) = 0;
};

class RecordingScreenLoader final : public ScreenLoader {
  public:
    void LoadScreen(std::string_view name) override { loaded.emplace_back(name); }
    std::vector<std::string> loaded;
};

}  // namespace wr
