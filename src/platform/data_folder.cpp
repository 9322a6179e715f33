#include "platform/data_folder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace wr {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

FileDataFolder::FileDataFolder(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

fs::path FileDataFolder::At(std::string_view name) const {
    return folder_ / fs::path(name);
}

bool FileDataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(At(name), ec);
}

std::optional<Bytes> FileDataFolder::Read(std::string_view name) const {
    std::ifstream in(At(name), std::ios::binary);
    if (!in) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

void FileDataFolder::Write(std::string_view name, std::span<const uint8_t> bytes) {
    const fs::path target = At(name);
    fs::path temp = target;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw DataFolderError(ErrnoText("cannot create", temp));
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
}

bool FileDataFolder::Delete(std::string_view name) {
    std::error_code ec;
    return fs::remove(At(name), ec);
}

bool FileDataFolder::Rename(std::string_view from, std::string_view to) {
    std::error_code ec;
    fs::rename(At(from), At(to), ec);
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

}  // namespace wr
