/*
 * Lets a parent type a new status for one word and saves it. ChangeFishStatus opens the pop-up and
 * picks the word; SetFishStatus then stores the typed number under that same index, so it has to
 * come second. While either panel is shown the main canvas takes no input, and the exit panel's
 * steps do nothing on screens without one.
 */
#include "menus/parent_portal_change_fish_status.h"

#include <charconv>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "menus/parent_portal_word_lists.h"
#include "screens/pop_up_canvas.h"

namespace wr {

std::optional<int32_t> ReadWholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // One sign at most: from_chars reads a minus itself, so a plus may not stand before one.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "3x" gives 3 but ends early and is
    // refused here, as is a number too large for 32 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

void PopUpCanvasChangeFishStatus::Awake() {
    if (Information) Information->Hide();
    if (ExitGame) ExitGame->Hide();
    scene = screen().name();
}

void PopUpCanvasChangeFishStatus::ChangeFishStatus(int32_t WordNum) {
    InformationCanvas();
    listNum = ParentPortalWordLists::GetListNum();
    // Lists and words count from 1, ten words to a list: list 1, word 1 gives 0, and list 2, word
    // 3 gives 20 + 3 - 11 = 12.
    index = listNum * 10 + WordNum - 11;
    sightWordText->text = wl.SightWords[index];
    const int32_t s = GameManager::gm->GetWordStatus(index);
    // A status outside 0 to 3 leaves the box blank, and saving a blank box changes nothing.
    inputField->text = s >= 0 && s <= 3 ? std::to_string(s) : "";
}

void PopUpCanvasChangeFishStatus::SetFishStatus() {
    GameManager& gm = *GameManager::gm;
    log().Line("Index: " + std::to_string(index));
    if (const std::optional<int32_t> v = ReadWholeNumber(inputField->text)) {
        if (*v >= 0 && *v <= 3) {
            log().Line("Update word status to: " + std::to_string(*v));
            gm.SetPlayerWordStatus(index, *v);
        } else {
            log().Line("Set status to zero: " + std::to_string(*v));
            gm.SetPlayerWordStatus(index, 0);
        }
        log().Line("Word status for index " + std::to_string(index) + ": " +
                   std::to_string(gm.GetWordStatus(index)));
        gm.Save();  // the button says Save: kept now, not when the portal is left
    }
    ParentPortalWordLists::NeedUpdate();
    InformationRedX();
}

void PopUpCanvasChangeFishStatus::InformationCanvas() {
    Information->Show();
    if (MainCanvas) MainCanvas->interactable = false;
}

void PopUpCanvasChangeFishStatus::InformationRedX() {
    Information->Hide();
    if (MainCanvas) MainCanvas->interactable = true;
}

void PopUpCanvasChangeFishStatus::ExitGameCanvas() {
    if (!ExitGame) return;
    ExitGame->Show();
    if (MainCanvas) MainCanvas->interactable = false;
}

void PopUpCanvasChangeFishStatus::ExitRedX() {
    if (!ExitGame) return;
    ExitGame->Hide();
    if (MainCanvas) MainCanvas->interactable = true;
}

void PopUpCanvasChangeFishStatus::ExitYes() {
    LeaveFromExitPanel(engine(), scene);
}

}  // namespace wr
