#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace wr {

Audio::Audio(const Clock& clock, Log& log, std::string assetDir, bool useDevice)
    : clock_(clock), log_(log), assetDir_(std::move(assetDir)) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Line(std::string("No sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Line(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(16);
    open_ = true;
}

Audio::~Audio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::WasPlayed(std::string_view id) const {
    for (auto& p : played_)
        if (p.id == id) return true;
    return false;
}

Mix_Chunk* Audio::Load(const std::string& id) {
    if (auto it = clips_.find(id); it != clips_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string path = assetDir_ + "/" + id + ext;
        if (std::filesystem::exists(path) && (chunk = Mix_LoadWAV(path.c_str()))) break;
    }
    if (!chunk) log_.Line("Sound clip not found: " + id);
    clips_.emplace(id, chunk);  // a missing clip is looked for once
    return chunk;
}

void Audio::Play(std::string_view id) {
    if (id.empty()) return;
    played_.push_back({std::string(id), clock_.SecondsSinceStart()});
    if (!open_) return;
    if (Mix_Chunk* chunk = Load(std::string(id))) Mix_PlayChannel(-1, chunk, 0);
}

void AudioSource::Play(std::string_view id) {
    object().engine().audio().Play(id);
}

}  // namespace wr
