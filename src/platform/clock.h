#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace wr {

// How a date-time relates to UTC, as the save format stores it in the top two bits.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A wall-clock date-time: 100-ns ticks since 0001-01-01 00:00 and a kind.
struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Local;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    // A local date-time from its calendar parts (proleptic Gregorian calendar).
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, DateTimeKind kind = DateTimeKind::Local);

    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    // "2026-12-22 19:27:09.1234567", for the development log.
    std::string ToString() const;

    // Ticks only: the kind is not part of a date-time's identity.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
};

// The span a − b in 100-ns ticks; negative when a is earlier.
inline int64_t TicksBetween(const DateTime& a, const DateTime& b) {
    return a.ticks - b.ticks;
}

// The three clocks the game reads: local date-time, seconds since start, length of the frame.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    virtual double SecondsSinceStart() const = 0;
    // Length of the current frame in seconds; the frame loop sets it once per frame.
    virtual float FrameSeconds() const = 0;
};

class SystemClock final : public Clock {
  public:
    SystemClock();
    DateTime Now() const override;
    double SecondsSinceStart() const override;
    float FrameSeconds() const override { return frameSeconds_; }
    // Called by the frame loop at the start of every frame.
    void BeginFrame();
    // Begins a frame that lasts no time: the time since the last one is skipped.
    void SkipFrame();

  private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastFrame_;
    float frameSeconds_ = 0;
};

// A clock that moves only when told to; used headless and in tests.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(DateTime now = DateTime::FromCivil(2026, 1, 5, 9, 0, 0)) : now_(now) {}
    DateTime Now() const override { return now_; }
    double SecondsSinceStart() const override { return sinceStart_; }
    float FrameSeconds() const override { return frameSeconds_; }

    // One frame of `seconds`: every clock moves forward by it.
    void Advance(double seconds);
    // Moves only the local date-time (the device clock being changed).
    void SetNow(DateTime now) { now_ = now; }
    void AddTicks(int64_t ticks) { now_.ticks += ticks; }

  private:
    DateTime now_;
    double sinceStart_ = 0;
    float frameSeconds_ = 0;
};

}  // namespace wr
