#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

struct Mix_Chunk;

namespace wr {

class Clock;
class Log;

// Plays clips by id: "voice/word-007" is <asset dir>/voice/word-007.ogg (or .wav), loaded on
// first use. Every clip asked for is noted with the time, so tests can check what was said.
// Without an audio device the game stays silent and goes on.
class Audio {
  public:
    struct Played {
        std::string id;
        double time;  // seconds since start
    };

    // `useDevice` false: never opens an audio device (headless runs and tests).
    Audio(const Clock& clock, Log& log, std::string assetDir, bool useDevice);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void Play(std::string_view id);
    const std::vector<Played>& played() const { return played_; }
    bool WasPlayed(std::string_view id) const;

  private:
    Mix_Chunk* Load(const std::string& id);

    const Clock& clock_;
    Log& log_;
    std::string assetDir_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> clips_;
    std::vector<Played> played_;
};

// Plays clips once on its object; several may sound at the same time.
class AudioSource final : public Component {
  public:
    std::string clip;
    void Play() { Play(clip); }
    void Play(std::string_view id);
};

}  // namespace wr
