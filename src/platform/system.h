#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data_folder.h"

namespace wr {

enum class DevicePlatform { Android, IPhone, Other };

// What the game asks of the operating system: which kind of device, store links, quitting, and
// the desktop's documents folder (in the browser: its downloads).
class System {
  public:
    virtual ~System() = default;
    virtual DevicePlatform Platform() const = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void Quit() = 0;
    // Where a parent finds the files the game writes for them; null where the device has none.
    virtual DataFolder* Documents() = 0;
};

class SdlSystem final : public System {
  public:
    DevicePlatform Platform() const override;
    void OpenUrl(std::string_view url) override;
    void Quit() override;
    DataFolder* Documents() override;

  private:
    std::unique_ptr<DataFolder> documents_;
    bool documentsLooked_ = false;
};

class RecordingSystem final : public System {
  public:
    DevicePlatform Platform() const override { return platform; }
    void OpenUrl(std::string_view url) override { opened.emplace_back(url); }
    void Quit() override { quitRequested = true; }
    DataFolder* Documents() override { return hasDocuments ? &documents : nullptr; }

    DevicePlatform platform = DevicePlatform::Other;
    std::vector<std::string> opened;
    bool quitRequested = false;
    bool hasDocuments = false;
    MemoryDataFolder documents;
};

// A desktop settings file such as user-dirs.dirs: empty unless it is a regular file (links to
// one are followed), and cut after kSettingsFileLimit bytes, so that a pipe, a device or a huge
// file in its place cannot hold the game up.
inline constexpr size_t kSettingsFileLimit = 8192;
std::string ReadSettingsFile(const std::filesystem::path& path);

// The documents folder that the desktop's user-dirs.dirs names (XDG_DOCUMENTS_DIR="$HOME/...");
// nothing when the file names none, or only the home folder itself (the folder switched off).
std::optional<std::filesystem::path> DocumentsFolderIn(std::string_view userDirs,
                                                       const std::filesystem::path& home);

}  // namespace wr
