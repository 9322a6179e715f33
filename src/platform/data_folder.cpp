#include "platform/data_folder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace wr {

namespace fs = std::filesystem;

namespace {

// A temporary file is its target's name, this mark and six letters that make it unique.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr size_t kUniqueLetters = 6;

// A temporary file of a write that never finished: of this version, or the single fixed
// "NAME.tmp" of earlier ones.
bool IsTemporary(std::string_view name) {
    if (name.ends_with(".tmp")) return true;
    const size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string_view::npos &&
           name.size() - mark == kTemporaryMark.size() + kUniqueLetters;
}

std::string ErrnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

void WriteAll(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw DataFolderError(ErrnoText("cannot write", path));
        done += static_cast<size_t>(n);
    }
}

// In the browser the folder is kept in IndexedDB, which sees a change only when it is written
// through; every changed file is, whole (or its deletion), so a closed tab loses nothing saved.
#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, PersistFile, (const char* path), { Module.persistFile(UTF8ToString(path)); });
// clang-format on
#endif
void Persist([[maybe_unused]] const fs::path& file) {
#ifdef __EMSCRIPTEN__
    PersistFile(file.c_str());
#endif
}

}  // namespace

FileDataFolder::FileDataFolder(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

FileDataFolder::~FileDataFolder() {
    if (lock_ >= 0) ::close(lock_);
}

bool FileDataFolder::Lock() {
    // The lock is taken on the folder itself, which nobody deletes by accident while the game
    // runs, as they might a lock file beside the saves; and no file in the folder can stand in
    // its way.
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        std::error_code ec;
        if (error == ENOTDIR && fs::exists(folder_, ec))
            throw DataFolderError(folder_.string() + " is a file, not a folder");
        if (error == ENOENT || error == ENOTDIR)
            throw DataFolderError(folder_.string() + " does not exist and cannot be made");
        errno = error;
        throw DataFolderError(ErrnoText("cannot open", folder_));
    }
    // The lock goes with the descriptor, so a copy that is killed frees the folder at once. Where
    // the file system has no locks, the game goes on without one.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldElsewhere;
    }
    lock_ = fd;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporary(it->path().filename().string())) fs::remove(it->path(), ec);
    }
    return true;
}

fs::path FileDataFolder::At(std::string_view name) const {
    return folder_ / fs::path(name);
}

bool FileDataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(At(name), ec));
}

std::optional<Bytes> FileDataFolder::Read(std::string_view name) const {
    std::error_code ec;
    if (!fs::is_regular_file(At(name), ec)) return std::nullopt;
    std::ifstream in(At(name), std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void FileDataFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    const fs::path target = At(name);
    // A fresh name, made exclusively: a second writer or a link planted beside the target can
    // neither share nor redirect it.
    std::string pattern = target.string();
    pattern += kTemporaryMark;
    pattern.append(kUniqueLetters, 'X');
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw DataFolderError(ErrnoText("cannot create", pattern));
    const fs::path temp = pattern;
    try {
        WriteAll(fd, bytes, temp);
        if (::fsync(fd) != 0) throw DataFolderError(ErrnoText("cannot flush", temp));
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw DataFolderError(ErrnoText("cannot close", temp));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw DataFolderError(ErrnoText("cannot replace", target));
    }
    // Make the rename itself last across a power cut.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    Persist(target);
}

void FileDataFolder::Append(std::string_view name, std::string_view text) {
    const fs::path path = At(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) throw DataFolderError(ErrnoText("cannot open", path));
    try {
        WriteAll(fd, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    Persist(path);
}

bool FileDataFolder::Delete(std::string_view name) {
    std::error_code ec;
    const bool removed = fs::remove(At(name), ec);
    if (removed) Persist(At(name));
    return removed;
}

bool FileDataFolder::Rename(std::string_view from, std::string_view to) {
    std::error_code ec;
    fs::rename(At(from), At(to), ec);
    if (!ec) {
        Persist(At(from));
        Persist(At(to));
    }
    return !ec;
}

bool MemoryDataFolder::Exists(std::string_view name) const {
    return files.find(name) != files.end();
}

std::optional<Bytes> MemoryDataFolder::Read(std::string_view name) const {
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

void MemoryDataFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    if (failWrites) throw DataFolderError("cannot write " + std::string(name) + ": disk full");
    files[std::string(name)] = Bytes(bytes.begin(), bytes.end());
    ++writeCount;
}

void MemoryDataFolder::Append(std::string_view name, std::string_view text) {
    if (failWrites) throw DataFolderError("cannot write " + std::string(name) + ": disk full");
    Bytes& file = files[std::string(name)];
    file.insert(file.end(), text.begin(), text.end());
}

bool MemoryDataFolder::Delete(std::string_view name) {
    const auto it = files.find(name);
    if (it == files.end()) return false;
    files.erase(it);
    return true;
}

bool MemoryDataFolder::Rename(std::string_view from, std::string_view to) {
    const auto it = files.find(from);
    if (it == files.end()) return false;
    Bytes bytes = std::move(it->second);
    files.erase(it);
    files[std::string(to)] = std::move(bytes);
    return true;
}

fs::path DefaultDataFolderPath() {
    char* pref = SDL_GetPrefPath("WordReef", "WordReef");
    if (!pref) return {};
    fs::path path(pref);
    SDL_free(pref);
    return path;
}

std::string MoveAside(DataFolder& folder, std::string_view name, const DateTime& found) {
    std::string stamp;
    for (char c : found.ToString().substr(0, 19))
        if (std::isdigit(static_cast<unsigned char>(c))) stamp += c;
    const std::string base =
        std::string(name) + ".unreadable-" + stamp.substr(0, 8) + "-" + stamp.substr(8);
    std::string aside = base;
    for (int n = 2; folder.Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return folder.Rename(name, aside) ? aside : "";
}

}  // namespace wr
