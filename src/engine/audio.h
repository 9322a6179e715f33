#pragma once
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/task.h"

struct Mix_Chunk;

namespace wr {

class Clock;
class Log;

// Plays clips by id: "voice/word-007" is <asset dir>/voice/word-007.ogg (or .wav), loaded on
// first use. Spoken clips (ids under "voice/") share one voice channel, so the child hears one
// voice at a time: a new one stops the one speaking, except a button's own word, which the next
// waits for. Effects each take a channel of their own and stop nothing. Without an audio device
// the game stays silent and goes on, keeping the same time as if it spoke.
class Audio {
  public:
    struct Played {
        std::string id;
        double time;  // when it started, in seconds since start
        double end;   // when it stopped: its length after `time`, or earlier when cut short
    };

    // `useDevice` false: never opens an audio device (headless runs and tests).
    Audio(const Clock& clock, Log& log, std::string assetDir, bool useDevice);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    static bool IsVoice(std::string_view id) { return id.starts_with("voice/"); }

    void Play(std::string_view id);
    // A button's own word: it stops the voice speaking, and the voice clips asked for while it
    // sounds (the prompt of the screen it opens) start after it. Only another button's word cuts
    // it.
    void PlayButtonWord(std::string_view id);
    // The screen ends: its voice stops, unless a button's word is speaking, which goes on into
    // the next screen; a clip waiting for it is dropped.
    void EndScreen();
    // Once a frame: starts the clip that waits for a button's word once the word has ended.
    void Update();

    // Whether a voice clip is speaking or waiting to.
    bool Speaking() const;
    // Goes on in the frame after the voice has fallen silent: co_await audio.UntilSilent().
    Task UntilSilent();
    // Length in seconds of a clip, 0 for one that cannot be read.
    double Length(std::string_view id);

    // How loud the voice and the effects play, each 0 (off) to 1 (full), from the next clip on
    // and for those sounding. A clip whose volume is 0 is neither played nor recorded; a voice
    // keeps its time as if it spoke, so the screens' steps go on at the same pace.
    void SetVolume(float voice, float effects);

    // From here on keeps a record of what is played, for scripts and tests; the game itself
    // keeps none.
    void Record() { record_ = true; }
    // What was played, in the order it started.
    const std::vector<Played>& played() const { return played_; }
    bool WasPlayed(std::string_view id) const;
    // The record as the sound log: "TIME ID" as a clip starts, "TIME stop ID" as it stops.
    void WriteLog(std::ostream& out) const;

  private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        double length = 0;
    };
    const Clip& Load(std::string_view id);
    void Start(std::string_view id, bool buttonWord);
    void StopVoice(double now);
    bool WordSpeaking() const;

    const Clock& clock_;
    Log& log_;
    std::string assetDir_;
    bool open_ = false;
    bool audioInit_ = false;  // SDL's sound started, with or without a device
    bool record_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Played> played_;
    // The clip on the voice channel until `voiceEnd_`, its place in the record, whether it is a
    // button's word, and a clip that waits for that word.
    double voiceEnd_ = 0;
    size_t voiceRecord_ = 0;
    bool buttonWord_ = false;
    bool voiceRecorded_ = false;  // the voice sounding has its place in the record
    std::string waiting_;
    float voiceVolume_ = 1, effectsVolume_ = 1;
};

// Empty when no two voice clips of a record sound together, else the first two that do.
std::string VoiceOverlap(const std::vector<Audio::Played>& played);

// Plays clips on its object, through the engine's Audio.
class AudioSource final : public Component {
  public:
    std::string clip;
    void Play() { Play(clip); }
    void Play(std::string_view id);
};

}  // namespace wr
