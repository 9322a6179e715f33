/*
 * Plays sound clips through SDL_mixer and keeps at most one voice clip going at a time, while
 * effects may overlap. When a voice clip ends is worked out from the clock and the length read
 * from its file, not asked of the mixer, so waiting and turn-taking work the same with no sound
 * device or with the volume at zero. A prompt asked for during a button's word is held in waiting_
 * until Update() finds the word over, so Update() has to keep being called. Started clips can be
 * recorded in played_, which WriteLog() prints and VoiceOverlap() checks.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace wr {
namespace {

constexpr int kVoiceChannel = 0;  // kept for the voice: effects play on the others

// Goes from the highest byte down, shifting what it has so far: the bytes 44 AC 00 00 give 0xAC44,
// which is 44100.
uint64_t LittleEndian(std::string_view bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = count; i-- > 0;) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// An Ogg Vorbis file's length: the sample its last page ends at, over the sample rate that its
// identification header gives. 0 when it is not such a file.
double OggSeconds(std::string_view file) {
    const size_t header = file.find("\x01vorbis");
    // The sample rate is the four bytes from 12 to 15 after the marker's start, so a file that
    // ends sooner is turned away before they are read.
    if (header == std::string_view::npos || header + 16 > file.size()) return 0;
    const uint64_t rate = LittleEndian(file, header + 12, 4);
    if (rate == 0) return 0;
    // Searches from the end, since the last page is near it. At position 0 the search must stop:
    // page - 1 would wrap round to npos and start again from the end.
    for (size_t page = file.rfind("OggS"); page != std::string_view::npos;
         page = page ? file.rfind("OggS", page - 1) : std::string_view::npos)
        if (page + 14 <= file.size() && (file[page + 5] & 4))  // the page marked last
            return double(LittleEndian(file, page + 6, 8)) / double(rate);
    return 0;
}

double WavSeconds(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes)) return 0;
    SDL_FreeWAV(samples);
    // For example, 44100 Hz with 2 channels of 16 bits is 176400 bytes a second, so 88200 bytes
    // last half a second.
    const double bytesPerSecond =
        double(spec.freq) * spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8;
    return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0;
}

double FileSeconds(const std::string& path) {
    if (path.ends_with(".wav")) return WavSeconds(path);
    std::ifstream in(path, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), {}};
    return OggSeconds(file);
}

}  // namespace

Audio::Audio(const Clock& clock, Log& log, std::string assetDir, bool useDevice)
    : clock_(clock), log_(log), assetDir_(std::move(assetDir)) {
    if (!useDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Line(std::string("No sound: ") + SDL_GetError());
        return;
    }
    audioInit_ = true;
    Mix_Init(MIX_INIT_OGG);
    // Without a device SDL's sound stays started until the end: stopping it now would wait out
    // its device watcher, a tenth of a second before the first frame.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.Line(std::string("No sound: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(16);
    // Playing on channel -1 skips reserved channels, so an effect never takes the voice's channel.
    Mix_ReserveChannels(kVoiceChannel + 1);
    open_ = true;
}

Audio::~Audio() {
    if (open_) {
        // Channels are halted before their chunks are freed, and the chunks are freed while the
        // mixer is still open.
        Mix_HaltChannel(-1);
        for (auto& [id, clip] : clips_)
            if (clip.chunk) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
    }
    // Kept apart from open_, because the audio subsystem may have started even though opening the
    // device failed.
    if (!audioInit_) return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::WasPlayed(std::string_view id) const {
    for (auto& p : played_)
        if (p.id == id) return true;
    return false;
}

const Audio::Clip& Audio::Load(std::string_view id) {
    if (auto it = clips_.find(id); it != clips_.end()) return it->second;
    Clip clip;
    std::string path;
    // The condition also assigns path; when neither extension matches it is left holding the .wav
    // name, so existence is tested again below.
    for (const char* ext : {".ogg", ".wav"})
        if (std::filesystem::exists(path = assetDir_ + "/" + std::string(id) + ext)) break;
    if (!std::filesystem::exists(path)) {
        log_.Line("Sound clip not found: " + std::string(id));
    } else {
        clip.length = FileSeconds(path);
        if (clip.length == 0) log_.Line("Sound clip of unknown length: " + path);
        if (open_ && !(clip.chunk = Mix_LoadWAV(path.c_str())))
            log_.Line("Sound clip cannot be played: " + path + ": " + Mix_GetError());
    }
    return clips_.emplace(id, clip).first->second;  // a missing clip is looked for once
}

double Audio::Length(std::string_view id) {
    return Load(id).length;
}

bool Audio::WordSpeaking() const {
    return buttonWord_ && clock_.SecondsSinceStart() < voiceEnd_;
}

// A waiting prompt counts as speaking; otherwise UntilSilent() could return between the end of a
// button's word and the Update() that starts the prompt.
bool Audio::Speaking() const {
    return clock_.SecondsSinceStart() < voiceEnd_ || !waiting_.empty();
}

Task Audio::UntilSilent() {
    while (Speaking()) co_await NextFrame();
}

void Audio::Start(std::string_view id, bool buttonWord) {
    const Clip& clip = Load(id);
    const double now = clock_.SecondsSinceStart();
    const bool voice = IsVoice(id);
    const bool heard = (voice ? voiceVolume_ : effectsVolume_) > 0;
    if (voice) {
        StopVoice(now);
        voiceEnd_ = now + clip.length;
        // Taken before the push_back below, so it is the index this clip's entry will get. It is
        // used only if voiceRecorded_ says that the entry was made.
        voiceRecord_ = played_.size();
        voiceRecorded_ = record_ && heard;
        buttonWord_ = buttonWord;
    }
    // A muted voice has already set voiceEnd_ above, so it still takes up its full time, but it is
    // neither recorded nor played.
    if (!heard) return;
    if (record_) played_.push_back({std::string(id), now, now + clip.length});
    if (open_ && clip.chunk) Mix_PlayChannel(voice ? kVoiceChannel : -1, clip.chunk, 0);
}

// Drops a waiting prompt even when no voice is sounding. A recorded voice that is cut short gets
// its real end: one due to run from 2 to 3.5 and stopped at 3 is kept as 2 to 3.
void Audio::StopVoice(double now) {
    waiting_.clear();
    if (now >= voiceEnd_) return;
    voiceEnd_ = now;
    if (voiceRecorded_) played_[voiceRecord_].end = now;
    if (open_) Mix_HaltChannel(kVoiceChannel);
}

void Audio::SetVolume(float voice, float effects) {
    voiceVolume_ = std::clamp(voice, 0.f, 1.f);
    effectsVolume_ = std::clamp(effects, 0.f, 1.f);
    if (!open_) return;
    // An argument of -1 changes nothing and returns the number of channels.
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        Mix_Volume(c, int((c == kVoiceChannel ? voiceVolume_ : effectsVolume_) * MIX_MAX_VOLUME));
}

void Audio::Play(std::string_view id) {
    if (id.empty()) return;
    if (IsVoice(id) && WordSpeaking())
        waiting_ = id;  // the newest prompt waits; an older one is dropped
    else
        Start(id, false);
}

// Unlike a prompt, a button's word never waits: it cuts off whatever voice is sounding, another
// button's word included.
void Audio::PlayButtonWord(std::string_view id) {
    if (!id.empty()) Start(id, true);
}

// A button's word may finish after the screen ends, but a prompt is cut off, and one still waiting
// is dropped in both cases.
void Audio::EndScreen() {
    if (WordSpeaking())
        waiting_.clear();
    else
        StopVoice(clock_.SecondsSinceStart());
}

void Audio::Update() {
    if (waiting_.empty() || clock_.SecondsSinceStart() < voiceEnd_) return;
    // Moved out first because Start() clears waiting_ through StopVoice(), which would empty the
    // id while it is still in use.
    const std::string next = std::exchange(waiting_, {});
    Start(next, false);
}

std::string VoiceOverlap(const std::vector<Audio::Played>& played) {
    const Audio::Played* last = nullptr;
    for (const Audio::Played& p : played) {
        if (!Audio::IsVoice(p.id)) continue;
        // A voice starting at the very moment the last one ends is no overlap, as happens whenever
        // StopVoice() cuts one for the next.
        if (last && p.time < last->end) {
            std::ostringstream out;
            out << last->id << " (" << last->time << " to " << last->end << ") and " << p.id
                << " (from " << p.time << ") sound together";
            return out.str();
        }
        last = &p;
    }
    return {};
}

void Audio::WriteLog(std::ostream& out) const {
    struct Line {
        double time;
        std::string text;
    };
    // Each start with its stop after it; sorted by time, a stop and a start of the same moment
    // keep the order in which they happened.
    std::vector<Line> lines;
    for (const Played& p : played_) {
        lines.push_back({p.time, p.id});
        lines.push_back({p.end, "stop " + p.id});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    for (const Line& line : lines) out << line.time << ' ' << line.text << '\n';
}

void AudioSource::Play(std::string_view id) {
    object().engine().audio().Play(id);
}

}  // namespace wr
