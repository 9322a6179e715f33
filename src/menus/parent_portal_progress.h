#pragma once
// The parent's view of the current player over time: words known over the last eight weeks,
// minutes played on each of the last fourteen days, the words most often answered wrong first
// this week; and, behind the same gate, the daily play limit and the volume.
#include <array>
#include <cstdint>

#include "core/progress_record.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

// How loud a volume setting plays, 0 to 1.
float VolumeLevel(Volume volume);

class ParentPortalProgress final : public Behaviour {
  public:
    static constexpr int kWeeks = 8;
    static constexpr int kDays = 14;
    static constexpr int kWrongWords = 5;

    // The daily limit buttons, by ProgressRecord::kDailyLimits; the volume buttons, off to full.
    std::array<Ref<Image>, 5> dailyLimitButtons;
    std::array<Ref<Image>, 4> voiceButtons, effectsButtons;
    Ref<Text> todayText;  // today's play against the limit
    Ref<CanvasGroup> volumePanel;

    // A daily limit in minutes, 0 for none: kept at once, and a resting player may play again
    // when it is raised.
    void SetDailyLimit(int32_t minutes);
    void SetVolume(Volume voice, Volume effects);
    void SetVoiceVolume(Volume voice);
    void SetEffectsVolume(Volume effects);
    void ShowVolume();
    void HideVolume();
    // Back to the word lists, the gate kept open; the Back key closes the volume panel first.
    void BackToWordLists();

    void Awake() override;
    void Update() override;

  private:
    void ShowSettings();
    int32_t slot() const;
};

// Lays out "ParentPortalProgress", behind the parental gate.
void BuildParentPortalProgress(Screen& screen);

}  // namespace wr
