#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wr {

enum class DevicePlatform { Android, IPhone, Other };

// What the game asks of the operating system: which kind of device, store links, quitting.
class System {
  public:
    virtual ~System() = default;
    virtual DevicePlatform Platform() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void Quit() = 0;
};

class SdlSystem final : public System {
  public:
    DevicePlatform Platform() const override;
    void OpenUrl(std::string_view url) override;
    void Quit() override;
};

class RecordingSystem final : public System {
  public:
    DevicePlatform Platform() const override { return platform; }
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
    void Quit() override { quitRequested = true; }

    DevicePlatform platform = DevicePlatform::Other;
    std::vector<std::string> opened;
    bool quitRequested = false;
};

}  // namespace wr
