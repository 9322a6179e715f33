#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wr {

// The development log: plain lines and one warning level.
class Log {
  public:
    virtual ~Log() = default;
    virtual void Line(std::string_view text) = 0;
    virtual void Warning(std::string_view text) = 0;
};

// Writes to SDL_Log, which lands on standard error on desktop and in logcat on Android.
class SdlLog final : public Log {
  public:
    void Line(std::string_view text) override;
    void Warning(std::string_view text) override;
};

// Keeps every line, for tests and the headless harness.
class CapturingLog final : public Log {
  public:
    void Line(std::string_view text) override { lines.emplace_back(text); }
    void Warning(std::string_view text) override { warnings.emplace_back(text); }
    bool Contains(std::string_view text) const;
    void Clear() { lines.clear(), warnings.clear(); }

    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

}  // namespace wr
