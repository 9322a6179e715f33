#pragma once
// The daily play limit: every screen counts the current player's play of the day into the daily
// record, and a player whose limit is reached goes to rest ("RestTime") once what is in hand is
// finished.
#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/screen.h"

namespace wr {

class DailyPlay final : public Behaviour {
  public:
    // After the limit is reached, play goes on at most this long on the screen in hand, in
    // seconds of play; the next change of screen ends it sooner.
    static constexpr double kGraceSeconds = 180;
    // The record is written at each change of screen, and this often during play, in seconds.
    static constexpr double kWriteSeconds = 60;

    // Puts one on the screen just built (the screen registry does it for every screen), and the
    // play timer among the objects that outlive screens if there is none yet: it counts the time.
    // The device's volume is applied here, before the screen speaks.
    static void Place(Screen& screen);
    // The screens on which a child plays, whose time counts: not the start-up screens, the main
    // menu, choosing and naming a player, the parent portal or the rest screen.
    static bool IsPlayScreen(std::string_view name);

    void Start() override;
    void Update() override;

  private:
    // The day's words known and lists passed as they stand now, and the record written.
    void Write();
    // The coins and scores saved, then the rest screen.
    void Rest();

    int32_t slot_ = 0;  // the player counted, 0 while none is
    double timerAt_ = 0;
    int32_t coinsAt_ = 0;
    double sinceWrite_ = 0;
    double graceLeft_ = kGraceSeconds;
    bool resting_ = false;
};

// The rest screen: a resting fish, the words said, and only the way to the main menu.
class RestTime final : public Behaviour {
  public:
    void Start() override;
    void Update() override;
    void Home();
};

// Lays out "RestTime".
void BuildRestTime(Screen& screen);

}  // namespace wr
