#include "platform/system.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace wr {

DevicePlatform SdlSystem::Platform() const {
    const char* name = SDL_GetPlatform();
    if (std::strcmp(name, "Android") == 0) return DevicePlatform::Android;
    if (std::strcmp(name, "iOS") == 0) return DevicePlatform::IPhone;
    return DevicePlatform::Other;
}

void SdlSystem::OpenUrl(std::string_view url) {
    SDL_OpenURL(std::string(url).c_str());
}

void SdlSystem::Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace wr
