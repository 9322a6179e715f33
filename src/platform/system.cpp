/*
 * Answers the game's requests to the device through SDL, the file system and, in a browser build,
 * page scripts. Documents() takes the longest path: on its first call it works out the settings
 * folder from the environment, reads user-dirs.dirs with ReadSettingsFile, lets DocumentsFolderIn
 * pick the folder out of the text, and keeps a FileDataFolder if that folder exists. A step that
 * finds nothing gives an empty result, so a missing setting ends as a null folder. The browser
 * build skips all this and hands out a folder whose writes become downloads.
 */
#include "platform/system.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace wr {

#ifdef __EMSCRIPTEN__
namespace {

// The browser saves it where it keeps downloads (asking first, if it is set to).
// clang-format off
EM_JS(void, OfferDownload, (const char* name, const uint8_t* bytes, int size), {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)]));
    link.download = UTF8ToString(name);
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});
// clang-format on

// clang-format off
EM_JS(void, SayGoodbye, (), { Module.sayGoodbye(); });
// clang-format on

// A page has no documents folder: each file written for a parent is offered as a download.
class Downloads final : public DataFolder {
  public:
    std::string Path() const override { return "Downloads"; }
    bool Exists(std::string_view) const override { return false; }
    std::optional<Bytes> Read(std::string_view) const override { return {}; }
    void Write(std::string_view name, std::span<const uint8_t> bytes) override {
        // The script reads the name up to a terminating null, which a string_view need not have,
        // hence the copy. The slice copies the bytes too, so the caller may reuse its buffer at
        // once.
        OfferDownload(std::string(name).c_str(), bytes.data(), int(bytes.size()));
    }
    // Returns nothing, so throwing is its way to tell the caller that the text was not kept.
    void Append(std::string_view name, std::string_view) override {
        throw DataFolderError("a download cannot be added to: " + std::string(name));
    }
    bool Delete(std::string_view) override { return false; }
    bool Rename(std::string_view, std::string_view) override { return false; }
};

}  // namespace
#endif

DevicePlatform SdlSystem::Platform() const {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Android") == 0) return DevicePlatform::Android;
    if (std::strcmp(name, "iOS") == 0) return DevicePlatform::IPhone;
    return DevicePlatform::Other;
}

void SdlSystem::OpenUrl(std::string_view url) {
    SDL_OpenURL(std::string(url).c_str());
}

std::optional<std::filesystem::path> DocumentsFolderIn(std::string_view userDirs,
                                                       const std::filesystem::path& home) {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    for (size_t start = 0; start < userDirs.size();) {
        // The last line may lack a newline: find then gives npos, which min cuts to the size. For
        // "ab\ncd" the ends are 2 and 5, and start goes 0, 3, 6, which stops the loop.
        const size_t end = std::min(userDirs.find('\n', start), userDirs.size());
        std::string_view line = userDirs.substr(start, end - start);
        start = end + 1;
        // The key must open the line, so a commented-out entry is passed over. The first line that
        // matches decides the result.
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        const size_t close = line.find('"');
        if (close == std::string_view::npos) return {};
        std::string_view value = line.substr(0, close);
        // The file's only shorthand is $HOME; anything else must be a whole path.
        if (value == "$HOME" || value == "$HOME/") return {};
        // The six characters dropped include the slash, because joining a path that begins with
        // one would replace home. "$HOME/Papers" under /home/u gives /home/u/Papers.
        if (value.starts_with("$HOME/")) return home / std::string(value.substr(6));
        if (value.starts_with("/")) return std::filesystem::path(std::string(value));
        return {};
    }
    return {};
}

std::string ReadSettingsFile(const std::filesystem::path& path) {
    // Not blocking: opening a named pipe for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(kSettingsFileLimit);
        size_t done = 0;
        // A read may return fewer bytes than asked, so it repeats until the limit, the end of the
        // file or an error. A 300-byte file leaves done at 300, the next read gives 0, and the
        // text is cut to 300.
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += size_t(n);
        }
        text.resize(done);
    }
    ::close(fd);
    return text;
}

DataFolder* SdlSystem::Documents() {
    if (!documentsLooked_) {
        // Set before the search, so that a search that finds nothing is remembered too and not
        // repeated on each call.
        documentsLooked_ = true;
#ifdef __EMSCRIPTEN__
        documents_ = std::make_unique<Downloads>();
#else
        const char* home = std::getenv("HOME");
        const char* config = std::getenv("XDG_CONFIG_HOME");
        if (home && *home) {
            const std::filesystem::path configDir = config && *config
                                                        ? std::filesystem::path(config)
                                                        : std::filesystem::path(home) / ".config";
            const std::string text = ReadSettingsFile(configDir / "user-dirs.dirs");
            // With an error code, is_directory answers false for a path it cannot examine instead
            // of throwing.
            std::error_code ec;
            if (auto folder = DocumentsFolderIn(text, home);
                folder && std::filesystem::is_directory(*folder, ec))
                documents_ = std::make_unique<FileDataFolder>(*folder);
        }
#endif
    }
    return documents_.get();
}

void SdlSystem::Quit() {
#ifdef __EMSCRIPTEN__
    // A page cannot close itself: the game stops where it is and the page says goodbye, with
    // a way back (wordreef_come_back).
    emscripten_pause_main_loop();
    SayGoodbye();
#else
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local one may go out of scope. The game ends
    // only when its event loop reads it.
    SDL_PushEvent(&quit);
#endif
}

}  // namespace wr
