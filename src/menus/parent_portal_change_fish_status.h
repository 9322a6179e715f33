#pragma once
// The pop-up on the parent's word-list view in which a word's score is set by hand, with the
// exit panel. The view's Back key closes the pop-up before it leaves the screen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

// A whole number as a parent may type it: blanks around it and a sign allowed; nothing for
// anything else, or for a number beyond 32 bits.
std::optional<int32_t> ReadWholeNumber(std::string_view text);

class PopUpCanvasChangeFishStatus final : public Behaviour {
  public:
    Ref<CanvasGroup> MainCanvas;
    Ref<CanvasGroup> Information;
    Ref<InputField> inputField;
    Ref<Text> sightWordText;
    Ref<CanvasGroup> ExitGame;  // absent on screens without an exit panel

    void ChangeFishStatus(int32_t WordNum);
    void SetFishStatus();
    void InformationCanvas();
    void InformationRedX();
    void ExitGameCanvas();
    void ExitRedX();
    void ExitYes();

    void Awake() override;

    int32_t index = 0;
    int32_t listNum = 0;

  private:
    std::string scene;
    WordList wl;
};

}  // namespace wr
