#include "menus/parent_portal_word_lists.h"

#include <algorithm>
#include <cctype>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"
#include "menus/parent_portal_change_fish_status.h"
#include "menus/parent_portal_gate.h"

namespace wr {

std::string ParentPortalWordLists::_listNum;
int32_t ParentPortalWordLists::listNum = 1;
bool ParentPortalWordLists::isUpdatedNeeded = false;

namespace {

std::string Lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

Color ListStatusColor(const std::string& status) {
    const std::string lowered = Lowered(status);
    return lowered == "passed"     ? menu_ui::kKelp
           : lowered == "review"   ? menu_ui::kSand
           : lowered == "unlocked" ? menu_ui::kSea
                                   : Color{190, 200, 210, 255};
}

void ShowStatusFish(std::span<const Ref<Image>> threeFish, int status) {
    for (int i = 0; i < int(threeFish.size()); ++i) threeFish[i]->enabled = i < status;
}

void ShowListWords(const WordList& wl, int32_t list, std::span<const Ref<Text>> words,
                   std::span<const Ref<Image>> fish) {
    for (int j = 0; j < 10; ++j) {
        const int index = list * 10 + j - 10;
        words[j]->text = wl.SightWords[index];
        ShowStatusFish(fish.subspan(3 * j, 3), GameManager::gm->GetWordStatus(index));
    }
}

namespace {

int KnownWords(GameManager& gm, int list) {
    int known = 0;
    for (int i = (list - 1) * 10; i < list * 10; ++i) known += gm.GetWordStatus(i) > 2;
    return known;
}

}  // namespace

void ParentPortalWordLists::Awake() {
    DisplayUserName();
    ShowCoins();
    listNum = 1;
    UpdateList();
}

void ParentPortalWordLists::DisplayUserName() {
    playerNameText->text = GameManager::gm->GetCurrentPlayerName();
}

void ParentPortalWordLists::UpdateList() {
    GameManager& gm = *GameManager::gm;
    log().Line("UPdate List");
    for (auto& f : practiceFish) f->enabled = false;

    _listNum = "List " + std::to_string(listNum);
    ListNumber->text = _listNum;
    ShowListWords(wl, listNum, words, fish);
    for (int p = 0; p < 5; ++p) {
        practiceWordIndex = gm.GetPracticeWord(p);
        log().Line("Practice Word Index " + std::to_string(practiceWordIndex));
        if (practiceWordIndex >= 0 && practiceWordIndex < WordList::kWordCount) {
            practiceWords[p]->text = wl.SightWords[practiceWordIndex];
            wordStatus = gm.GetWordStatus(practiceWordIndex);
            ShowStatusFish(std::span(practiceFish).subspan(3 * p, 3), wordStatus);
        } else if (practiceWordIndex == -1) {
            practiceWords[p]->text.clear();
        }
        removePracticeWord[p]->interactable = practiceWordIndex != -1;
    }
    listStatusImage->sprite = StatusPicture(listNum);
}

const std::string& ParentPortalWordLists::StatusPicture(int32_t list) const {
    const std::string status = Lowered(GameManager::gm->GetListStatus(list));
    return status == "unlocked" ? Unlocked
           : status == "passed" ? PassedList
           : status == "review" ? ReviewList
                                : Locked;
}

void ParentPortalWordLists::BackOne() {
    listNum = listNum <= 1 ? kListCount : listNum - 1;
    UpdateList();
}

void ParentPortalWordLists::NextOne() {
    listNum = listNum >= kListCount ? 1 : listNum + 1;
    UpdateList();
}

void ParentPortalWordLists::AddToPracticeList(int32_t WordNum) {
    CheckPracticeWord((listNum - 1) * 10 + (WordNum - 1));
}

void ParentPortalWordLists::CheckPracticeWord(int32_t wordIndex) {
    GameManager& gm = *GameManager::gm;
    log().Line("Check Practice word index for " + std::to_string(wordIndex));
    if (gm.GetPracticeWord(4) != -1) {
        log().Line("Practice List is Full");
        return;
    }
    std::array<int32_t, 5> read{};
    for (int i = 0; i < 5; ++i) {
        read[i] = gm.GetPracticeWord(i);
        if (read[i] != -1) continue;
        const bool already =
            std::find(read.begin(), read.begin() + i, wordIndex) != read.begin() + i;
        if (i == 0 || !already) {
            gm.SetPracticeWord(i, wordIndex);
            break;
        }
    }
    UpdateList();
}

void ParentPortalWordLists::RemoveWordFromPracticeList(int32_t pracNum) {
    GameManager& gm = *GameManager::gm;
    for (int k = pracNum; k <= 5; ++k) {
        if (k == 5 || gm.GetPracticeWord(k) == -1) {
            gm.SetPracticeWord(k - 1, -1);
            break;
        }
        nextPracticeWordIndex = gm.GetPracticeWord(k);
        gm.SetPracticeWord(k - 1, nextPracticeWordIndex);
    }
    UpdateList();
}

void ParentPortalWordLists::AddTwentyCoins() {
    if (isInputCoinLocked()) return;
    GameManager::gm->AddTwentyCoins();
    LockCoinInput();
    GameManager::gm->Save();
    ShowCoins();
}

void ParentPortalWordLists::LockCoinInput() {
    _inputCoinLocked = true;
    StartTask(UnlockCoinInputLater());
}

Task ParentPortalWordLists::UnlockCoinInputLater() {
    co_await Wait(coinInputLockingTime);
    UnlockCoinInput();
}

void ParentPortalWordLists::LoadPlayerHome() {
    GameManager::gm->Save();
    engine().LoadScreen("PlayerHome");
}

void ParentPortalWordLists::Update() {
    if (input().backPressed()) {
        engine().LoadScreen("Home");
        return;
    }
    if (isUpdatedNeeded) {
        isUpdatedNeeded = false;
        UpdateList();
    }
}

void ParentPortalWordLists::ShowCoins() {
    coinsText->text = std::to_string(GameManager::gm->GetCoins()) + " coins";
}

void ParentPortalWordLists::ShowAllLists() {
    GameManager& gm = *GameManager::gm;
    for (int n = 1; n <= kListCount; ++n) {
        allListsStatus[n - 1]->sprite = StatusPicture(n);
        allListsCell[n - 1]->color = ListStatusColor(gm.GetListStatus(n));
        allListsKnown[n - 1]->text = std::to_string(KnownWords(gm, n)) + " of 10";
    }
    allListsPanel->Show();
}

void ParentPortalWordLists::HideAllLists() {
    allListsPanel->Hide();
}

void ParentPortalWordLists::ShowList(int32_t list) {
    listNum = list;
    HideAllLists();
    UpdateList();
}

std::string ParentPortalWordLists::ExportFileName(int32_t slot) {
    return "progress-player" + std::to_string(slot) + ".csv";
}

void ParentPortalWordLists::ExportProgress() {
    GameManager& gm = *GameManager::gm;
    std::string csv = "list,word,status\n";
    for (int i = 0; i < WordList::kWordCount; ++i)
        csv += std::to_string(i / 10 + 1) + "," + wl.SightWords[i] + "," +
               std::to_string(gm.GetWordStatus(i)) + "\n";
    // Named by slot, never by the typed player name, so the name cannot steer the path.
    const std::string name = ExportFileName(gm.GetPlayer()->GetSlot());
    DataFolder& folder = engine().platform().dataFolder;
    try {
        folder.Write(name, std::span(reinterpret_cast<const uint8_t*>(csv.data()), csv.size()));
        exportText->text = "Saved to " + folder.Path() + "/" + name;
        log().Line("Progress exported to " + name);
    } catch (const DataFolderError& e) {
        exportText->text = "The progress could not be saved. Is the device full?";
        log().Line(std::string("Progress not exported: ") + e.what());
    }
}

namespace {

using namespace menu_ui;

Object& Picture(Screen& s, Object* parent, const std::string& name, Vec2 position, Vec2 size,
                const std::string& sprite) {
    Object& o = s.Create(name, parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = size;
    o.Add<Image>(sprite);
    return o;
}

void SetFont(Object& button, float fontSize) {
    button.GetInChildren<Text>()->fontSize = fontSize;
}

// The pop-up in which the parent sets one word's score, and the exit panel.
void PlaceStatusPopUp(Screen& s, PopUpCanvasChangeFishStatus& popUp) {
    Object& info = Panel(s, nullptr, "Information", {1100, 820});
    Object* card = info.children().back().get();
    Label(s, card, "InformationTitle", {-40, 320}, {900, 90}, "Score of the word", 56);
    BoldLabel(s, card, "sightWordText", {0, 200}, {1000, 140}, "", 120);
    Label(s, card, "InformationHint", {0, 90}, {1000, 70},
          "0: not yet known    1 to 2: learning    3: known", 40, Color{90, 90, 110, 255});
    Object& field = s.Create("inputField", card);
    field.localPosition = {-260, -40, 0};
    field.size = {340, 150};
    field.Add<Image>("", kWhite);
    field.Add<Text>("", 96, kInk).bold = true;
    InputField& input = field.Add<InputField>();
    input.placeholder = "0 to 3";
    for (int v = 0; v <= 3; ++v)
        SetFont(BigButton(s, card, "StatusChoice" + std::to_string(v), {40.f + 140 * v, -40},
                          {130, 130}, kSand, "", std::to_string(v),
                          [&input, v] { input.text = std::to_string(v); }),
                80);
    BigButton(s, card, "SetFishStatus", {0, -260}, {420, 170}, kKelp, "IconCheck", "Save",
              [&popUp] { popUp.SetFishStatus(); });
    BigButton(s, card, "InformationRedX", {470, 330}, {150, 150}, kCoral, "IconClose", "",
              [&popUp] { popUp.InformationRedX(); });
    popUp.Information = info.Get<CanvasGroup>();
    popUp.inputField = &input;
    popUp.sightWordText = s.Find("sightWordText")->Get<Text>();

    Object& exit = Panel(s, nullptr, "ExitGame", {1100, 620});
    card = exit.children().back().get();
    Label(s, card, "ExitGameText", {0, 140}, {1000, 160}, "Leave the parent portal?", 70);
    BigButton(s, card, "ExitYes", {-250, -140}, {400, 180}, kKelp, "IconCheck", "Yes",
              [&popUp] { popUp.ExitYes(); });
    BigButton(s, card, "ExitRedX", {250, -140}, {400, 180}, kCoral, "IconClose", "No",
              [&popUp] { popUp.ExitRedX(); });
    popUp.ExitGame = exit.Get<CanvasGroup>();
}

// One picture of all 33 lists: status and known words, each a way to that list.
void PlaceAllLists(Screen& s, ParentPortalWordLists& view) {
    Object& panel = Panel(s, nullptr, "AllLists", {1860, 1040});
    Object* card = panel.children().back().get();
    BoldLabel(s, card, "AllListsTitle", {0, 440}, {1400, 100},
              "Each list and the words known of ten", 60);
    BigButton(s, card, "HideAllLists", {840, 440}, {150, 150}, kCoral, "IconClose", "",
              [&view] { view.HideAllLists(); });
    for (int n = 0; n < ParentPortalWordLists::kListCount; ++n) {
        const std::string number = std::to_string(n + 1);
        const Vec2 at{-800.f + 160 * (n % 11), 220.f - 300 * (n / 11)};
        Object& cell = BigButton(s, card, "ShowList" + number, at, {150, 280}, kWhite, "", "",
                                 [&view, n] { view.ShowList(n + 1); });
        view.allListsCell[n] = cell.Get<Image>();
        BoldLabel(s, &cell, "AllListsName" + number, {0, 100}, {150, 60}, "List " + number, 36);
        view.allListsStatus[n] =
            Picture(s, &cell, "AllListsStatus" + number, {0, 5}, {110, 110}, "Locked").Get<Image>();
        view.allListsKnown[n] =
            Label(s, &cell, "AllListsKnown" + number, {0, -95}, {150, 60}, "", 32).Get<Text>();
    }
    view.allListsPanel = panel.Get<CanvasGroup>();
    view.allListsPanel->Hide();
}

}  // namespace

void BuildParentPortalWordLists(Screen& s) {
    Engine& engine = s.engine();
    Background(s, "MenuBackground");
    Object& main = s.Create("MainCanvas");
    CanvasGroup& mainCanvas = main.Add<CanvasGroup>();
    mainCanvas.interactable = false;  // until the gate lets a grown-up in
    ParentPortalWordLists& view = main.Add<ParentPortalWordLists>();
    PopUpCanvasChangeFishStatus& popUp = s.Create("PopUpCanvas").Add<PopUpCanvasChangeFishStatus>();
    popUp.MainCanvas = &mainCanvas;

    Object& bar = s.Create("TopBar", &main);
    bar.localPosition = {0, 450, 0};
    bar.size = {Camera::kDesignWidth, 180};
    bar.Add<Image>("", Color{255, 255, 255, 215});
    BigButton(s, &main, "LoadPlayerHome", {-860, 450}, {160, 150}, kSand, "IconHome", "",
              [&view] { view.LoadPlayerHome(); });
    view.playerNameText =
        Label(s, &main, "playerNameText", {-620, 480}, {300, 80}, "", 56).Get<Text>();
    view.playerNameText->bold = true;
    view.coinsText = Label(s, &main, "coinsText", {-620, 410}, {300, 60}, "", 40).Get<Text>();
    BigButton(s, &main, "BackOne", {-380, 450}, {150, 150}, kSea, "IconBack", "",
              [&view] { view.BackOne(); });
    view.ListNumber = Label(s, &main, "ListNumber", {-205, 450}, {200, 120}, "", 64).Get<Text>();
    view.ListNumber->bold = true;
    view.listStatusImage =
        Picture(s, &main, "listStatusImage", {-45, 450}, {120, 120}, "Locked").Get<Image>();
    BigButton(s, &main, "NextOne", {95, 450}, {150, 150}, kSea, "IconNext", "",
              [&view] { view.NextOne(); });
    BigButton(s, &main, "AddTwentyCoins", {340, 450}, {300, 150}, kSand, "Coin", "+20",
              [&view] { view.AddTwentyCoins(); });
    BigButton(s, &main, "ShowAllLists", {610, 450}, {210, 150}, kKelp, "", "All lists",
              [&view] { view.ShowAllLists(); });
    BigButton(s, &main, "ExportProgress", {835, 450}, {210, 150}, kWhite, "", "Export",
              [&view] { view.ExportProgress(); });

    for (int j = 0; j < 10; ++j) {
        const float x = j < 5 ? -610 : 40, y = 270.f - 150 * (j % 5);
        const std::string place = std::to_string(j + 1);
        Object& word = BigButton(s, &main, "ChangeFishStatus" + place, {x - 175, y}, {290, 130},
                                 kCard, "", "", [&popUp, j] { popUp.ChangeFishStatus(j + 1); });
        view.words[j] =
            Label(s, &word, "words" + std::to_string(j), {}, {270, 120}, "", 56).Get<Text>();
        for (int k = 0; k < 3; ++k)
            view.fish[3 * j + k] = Picture(s, &main, "fish" + std::to_string(3 * j + k),
                                           {x + 10 + 68.f * k, y}, {64, 64}, "GreenFish")
                                       .Get<Image>();
        SetFont(BigButton(s, &main, "AddToPracticeList" + place, {x + 255, y}, {130, 130}, kKelp,
                          "", "+", [&view, j] { view.AddToPracticeList(j + 1); }),
                90);
    }

    Object& practice = s.Create("PracticePanel", &main);
    practice.localPosition = {665, -35, 0};
    practice.size = {545, 800};
    practice.Add<Image>("", Color{255, 255, 255, 215});
    BoldLabel(s, &practice, "PracticeTitle", {0, 330}, {520, 80}, "Practice words", 52);
    for (int p = 0; p < 5; ++p) {
        const float y = 225.f - 130 * p;
        view.practiceWords[p] =
            Label(s, &practice, "practiceWords" + std::to_string(p), {-130, y}, {260, 110}, "", 50)
                .Get<Text>();
        for (int k = 0; k < 3; ++k)
            view.practiceFish[3 * p + k] =
                Picture(s, &practice, "practiceFish" + std::to_string(3 * p + k),
                        {10 + 52.f * k, y}, {50, 50}, "GreenFish")
                    .Get<Image>();
        view.removePracticeWord[p] =
            BigButton(s, &practice, "RemoveWordFromPracticeList" + std::to_string(p + 1), {210, y},
                      {110, 110}, kCoral, "IconClose", "",
                      [&view, p] { view.RemoveWordFromPracticeList(p + 1); })
                .Get<Button>();
    }
    Label(s, &main, "WordListsHint", {0, -455}, {1880, 60},
          "Tap a word to set its score.  + makes it a practice word.  Fish: 1 to 3 for the score.",
          36);
    view.exportText = Label(s, &main, "exportText", {0, -510}, {1880, 50}, "", 34).Get<Text>();

    PlaceAllLists(s, view);
    PlaceStatusPopUp(s, popUp);
    ParentPortalGate::Place(
        s, [&mainCanvas] { mainCanvas.interactable = true; },
        [&engine] { engine.LoadScreen("PlayerHome"); });
}

}  // namespace wr
