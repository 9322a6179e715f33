#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace wr {

using Bytes = std::vector<uint8_t>;

class DataFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The application's persistent data folder. Files are named relative to it.
class DataFolder {
  public:
    virtual ~DataFolder() = default;
    // The folder itself, without a trailing separator; shown to parents where a file was written.
    virtual std::string Path() const = 0;
    virtual bool Exists(std::string_view name) const = 0;
    // The whole file, or nothing when it does not exist or cannot be read.
    virtual std::optional<Bytes> Read(std::string_view name) const = 0;
    // Replaces the file as a whole: a crash or a full disk leaves either the old or the new file,
    // never a part of one. Throws DataFolderError when the new file could not be written.
    virtual void Write(std::string_view name, std::span<const uint8_t> bytes) = 0;
    // Adds to the end of the file, creating it; throws DataFolderError on failure.
    virtual void Append(std::string_view name, std::string_view text) = 0;
    // False when there was nothing to delete or it could not be deleted.
    virtual bool Delete(std::string_view name) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
};

// Moves a file that cannot be read out of the way, as NAME.unreadable-YYYYMMDD-HHMMSS of the time
// it was found so (-2, -3... where that name is taken), so that its contents can still be
// recovered. The new name, or "" when it could not be moved.
std::string MoveAside(DataFolder& folder, std::string_view name, const DateTime& found);

// A folder on disk. Writes go to a temporary file of a fresh name beside the target, made
// exclusively (never through a link), flushed, then renamed over the target.
class FileDataFolder final : public DataFolder {
  public:
    // Creates the folder if it does not exist.
    explicit FileDataFolder(std::filesystem::path folder);
    ~FileDataFolder() override;
    FileDataFolder(const FileDataFolder&) = delete;
    FileDataFolder& operator=(const FileDataFolder&) = delete;

    // Holds the folder itself until this object goes (or the process ends, however it ends), so
    // that a second copy of the game does not save over the first; then removes the temporary
    // files that a copy killed during a save left behind. False when another process holds it.
    // Throws DataFolderError, saying what is wrong, when the folder cannot be used: a file in its
    // place, or no folder and none can be made.
    bool Lock();

    std::string Path() const override { return folder_.string(); }
    // Anything under that name counts, also a folder or a link: the save file's place is taken.
    bool Exists(std::string_view name) const override;
    // Regular files only (links to them are followed); nothing for a folder or a device.
    std::optional<Bytes> Read(std::string_view name) const override;
    void Write(std::string_view name, std::span<const uint8_t> bytes) override;
    void Append(std::string_view name, std::string_view text) override;
    bool Delete(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;

  private:
    std::filesystem::path At(std::string_view name) const;
    std::filesystem::path folder_;
    int lock_ = -1;
};

// Files in memory, with a switch that makes writes fail as a full disk would.
class MemoryDataFolder final : public DataFolder {
  public:
    std::string Path() const override { return "/memory"; }
    bool Exists(std::string_view name) const override;
    std::optional<Bytes> Read(std::string_view name) const override;
    void Write(std::string_view name, std::span<const uint8_t> bytes) override;
    void Append(std::string_view name, std::string_view text) override;
    bool Delete(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;

    std::map<std::string, Bytes, std::less<>> files;
    bool failWrites = false;
    int writeCount = 0;
};

// The platform's per-application folder (SDL_GetPrefPath); empty if the platform has none.
std::filesystem::path DefaultDataFolderPath();

}  // namespace wr
