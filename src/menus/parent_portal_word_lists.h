#pragma once
// The parent's view of one word list of the current player: its words with their scores as fish,
// the five practice words, paging through the 33 lists, twenty coins as a gift, an overview of
// all lists and an export of the progress.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"
#include "menus/parent_portal_change_fish_status.h"
#include "platform/clock.h"
#include "words/word_list.h"

namespace wr {

// The colour of a list's button by its status ("passed", "review", "unlocked", else locked).
Color ListStatusColor(const std::string& status);
// A word's score as fish: one for 1, two for 2, three for 3 or more, none for 0 or less.
void ShowStatusFish(std::span<const Ref<Image>> threeFish, int status);
// Shows the ten words of list `list` (1 to 33) and, three to a word, their fish.
void ShowListWords(const WordList& wl, int32_t list, std::span<const Ref<Text>> words,
                   std::span<const Ref<Image>> fish);

class ParentPortalWordLists final : public Behaviour {
  public:
    // Screen elements and settings, wired by the screen's layout.
    Ref<Image> listStatusImage;
    std::string Locked = "Locked", Unlocked = "Unlocked", PassedList = "PassedList",
                ReviewList = "ReviewList";
    Ref<Text> ListNumber;
    std::array<Ref<Text>, kCurrentWords> practiceWords;
    std::array<Ref<Image>, 15> practiceFish;
    std::array<Ref<Button>, kCurrentWords> removePracticeWord;  // greyed while their slot is empty
    std::array<Ref<Text>, 10> words;
    std::array<Ref<Image>, 30> fish;
    float coinInputLockingTime = 1;  // seconds
    Ref<Text> playerNameText;
    Ref<Text> coinsText;  // the current player's coins, so the parent sees a gift arrive
    // The all-lists overview: a panel with a status picture and a count of known words per list.
    Ref<CanvasGroup> allListsPanel;
    std::array<Ref<Image>, kListCount> allListsCell, allListsStatus;
    std::array<Ref<Text>, kListCount> allListsKnown;
    Ref<Text> exportText;
    Ref<PopUpCanvasChangeFishStatus> popUp;  // the score pop-up

    // Shared by every instance for the whole run.
    static std::string _listNum;
    static int32_t listNum;
    static bool isUpdatedNeeded;

    static int32_t GetListNum() { return listNum; }
    static void NeedUpdate() { isUpdatedNeeded = true; }

    void UpdateList();
    void BackOne();
    void NextOne();
    void AddToPracticeList(int32_t WordNum);
    void RemoveWordFromPracticeList(int32_t pracNum);
    void AddTwentyCoins();
    void LoadPlayerHome();
    // The progress page of the same player, the gate kept open.
    void OpenProgress();
    // The Back key: closes the panel on top (the score pop-up, the overview of all lists), else
    // returns where the grown-up came from (the scene memory: the player's home or the portal's
    // choice of player; else the main menu), saving the parent's changes as the house does.
    void GoBack();
    void DisplayUserName();
    void ShowCoins();

    // The overview of all lists, and jumping to one of them from it.
    void ShowAllLists();
    void HideAllLists();
    void ShowList(int32_t list);
    // Writes one line per word (list, word, status) into the documents folder (the data folder
    // where there is none) and shows where.
    void ExportProgress();
    // "WordReef-player2-2026-12-23.csv" for slot 2 on that day.
    static std::string ExportFileName(int32_t slot, const DateTime& day);
    // The export's first line, for a parent who opens it in a spreadsheet.
    // The hint line on first start, pointing at the progress page.
    static constexpr std::string_view kProgressHintText =
        "New: Progress (top right) shows each week, and sets a daily limit and the sound.";
    static constexpr std::string_view kExportStatusLine =
        "Status: -1 not practised yet, 0 to 5 the score, above 2 known";

    void Awake() override;
    void Update() override;

    int32_t wordStatus = 0, practiceWordIndex = 0;

  private:
    void CheckPracticeWord(int32_t index);
    void LockCoinInput();
    void UnlockCoinInput() { _inputCoinLocked = false; }
    bool isInputCoinLocked() const { return _inputCoinLocked; }
    Task UnlockCoinInputLater();
    // The picture of a list's status; letter case does not matter, anything unknown is locked.
    const std::string& StatusPicture(int32_t list) const;

    WordList wl;
    bool _inputCoinLocked = false;
};

// Lays out "ParentPortalWordLists", behind the parental gate.
void BuildParentPortalWordLists(Screen& screen);

}  // namespace wr
