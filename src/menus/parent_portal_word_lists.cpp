/*
 * Shows ten words of one list with their scores as fish, next to the current player's practice
 * words, and carries out the parent's changes. Scores, practice words and coins live in
 * GameManager; the view adds little more than the static list number, and UpdateList redraws list
 * and practice panel from the two. Paging, practice changes and a jump from the overview end in
 * UpdateList, while NeedUpdate leaves a flag that Update turns into a redraw. The layout functions
 * at the end wire the Refs these methods use, so they must have run before Awake.
 */
#include "menus/parent_portal_word_lists.h"

#include <algorithm>
#include <cctype>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_gate.h"
#include "screens/pop_up_canvas.h"

namespace wr {

std::string ParentPortalWordLists::_listNum;
int32_t ParentPortalWordLists::listNum = 1;
// As a static, a request made while no view is running stays set until a view's Update picks it
// up.
bool ParentPortalWordLists::isUpdatedNeeded = false;

namespace {

std::string Lowered(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, and a plain char can be negative for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

// Letter case is ignored, so "Passed" and "passed" give the same colour, and an unknown status
// gets the grey of a locked list. StatusPicture tests the same three words; a new status needs a
// branch in both.
Color ListStatusColor(const std::string& status) {
    const std::string lowered = Lowered(status);
    return lowered == "passed"     ? widgets::kKelp
           : lowered == "review"   ? widgets::kSand
           : lowered == "unlocked" ? widgets::kSea
                                   : Color{190, 200, 210, 255};
}

void ShowStatusFish(std::span<const Ref<Image>> threeFish, int status) {
    // Fish i shows while i is below the status: 2 shows the first two, 5 shows all three, -1 none.
    for (int i = 0; i < int(threeFish.size()); ++i) threeFish[i]->enabled = i < status;
}

// Expects at least ten texts and thirty fish, and a list number from 1; nothing here checks the
// ranges.
void ShowListWords(const WordList& wl, int32_t list, std::span<const Ref<Text>> words,
                   std::span<const Ref<Image>> fish) {
    for (int j = 0; j < 10; ++j) {
        // The same as (list - 1) * 10 + j: list 1 starts at index 0, list 33 covers 320 to 329.
        const int index = list * 10 + j - 10;
        words[j]->text = wl.SightWords[index];
        // Word j owns the three fish from 3 * j, so j = 4 takes 12, 13 and 14. The layout fills
        // the array in the same order.
        ShowStatusFish(fish.subspan(3 * j, 3), GameManager::gm->GetWordStatus(index));
    }
}

namespace {

int KnownWords(GameManager& gm, int list) {
    int known = 0;
    // The comparison adds 1 for a score above 2, the bound the export's first line gives for a
    // known word. List 2 looks at indexes 10 to 19; words not yet practised (-1) add nothing.
    for (int i = (list - 1) * 10; i < list * 10; ++i) known += gm.GetWordStatus(i) > 2;
    return known;
}

}  // namespace

void ParentPortalWordLists::Awake() {
    DisplayUserName();
    ShowCoins();
    // The number is static and would still be that of the last visit, so it goes back to list 1
    // before the first draw.
    listNum = 1;
    UpdateList();
}

void ParentPortalWordLists::DisplayUserName() {
    playerNameText->text = GameManager::gm->GetCurrentPlayerName();
}

// Reads from GameManager and writes nothing back, so it may be called after any change. The coins
// and the overview of all lists are not part of it: ShowCoins and ShowAllLists draw those.
void ParentPortalWordLists::UpdateList() {
    GameManager& gm = *GameManager::gm;
    log().Line("UPdate List");
    // An empty slot does not reach ShowStatusFish below; without this it would keep the fish of a
    // word just removed.
    for (auto& f : practiceFish) f->enabled = false;

    _listNum = "List " + std::to_string(listNum);
    ListNumber->text = _listNum;
    ShowListWords(wl, listNum, words, fish);
    for (int p = 0; p < kCurrentWords; ++p) {
        // practiceWordIndex and wordStatus are members used as working values: each pass
        // overwrites the index, so after the loop it is that of the last slot.
        practiceWordIndex = gm.GetPracticeWord(p);
        log().Line("Practice Word Index " + std::to_string(practiceWordIndex));
        // The range check comes before the index is used on SightWords; -1 stands for an empty
        // slot.
        if (practiceWordIndex >= 0 && practiceWordIndex < kWordCount) {
            practiceWords[p]->text = wl.SightWords[practiceWordIndex];
            wordStatus = gm.GetWordStatus(practiceWordIndex);
            // Slot p owns three fish from 3 * p: slot 2 takes 6, 7 and 8.
            ShowStatusFish(std::span(practiceFish).subspan(3 * p, 3), wordStatus);
        } else if (practiceWordIndex == -1) {
            practiceWords[p]->text.clear();
        }
        // An empty slot has nothing to remove, so its button is greyed.
        removePracticeWord[p]->interactable = practiceWordIndex != -1;
    }
    listStatusImage->sprite = StatusPicture(listNum);
}

// Each branch yields one of the view's own strings, not a temporary, so the returned reference
// holds as long as the view does. Adding a literal as a branch would break that.
const std::string& ParentPortalWordLists::StatusPicture(int32_t list) const {
    const std::string status = Lowered(GameManager::gm->GetListStatus(list));
    return status == "unlocked" ? Unlocked
           : status == "passed" ? PassedList
           : status == "review" ? ReviewList
                                : Locked;
}

void ParentPortalWordLists::BackOne() {
    // Wraps round: from list 1 back to the last one, 33. NextOne does the reverse.
    listNum = listNum <= 1 ? kListCount : listNum - 1;
    UpdateList();
}

void ParentPortalWordLists::NextOne() {
    listNum = listNum >= kListCount ? 1 : listNum + 1;
    UpdateList();
}

void ParentPortalWordLists::AddToPracticeList(int32_t WordNum) {
    // The button gives the place on the page, 1 to 10, and the shown list makes it a word index:
    // place 4 on list 3 is 20 + 3 = 23, the same index ShowListWords uses for that row.
    CheckPracticeWord((listNum - 1) * 10 + (WordNum - 1));
}

// When AddPracticeWord returns false, nothing is saved or redrawn.
void ParentPortalWordLists::CheckPracticeWord(int32_t wordIndex) {
    log().Line("Check Practice word index for " + std::to_string(wordIndex));
    // Saved when set, as coins are: a parent who closes the game here expects it kept.
    if (!GameManager::gm->AddPracticeWord(wordIndex)) return;
    GameManager::gm->Save();
    UpdateList();
}

// pracNum counts from 1, unlike the arrays of the practice panel, which count from 0.
void ParentPortalWordLists::RemoveWordFromPracticeList(int32_t pracNum) {
    GameManager::gm->RemovePracticeWord(pracNum);
    GameManager::gm->Save();
    UpdateList();
}

// One gift per locking time, so a double tap counts once. With the lock at 1 second, taps at 0,
// 0.4 and 1.5 seconds give forty coins: the middle one returns at the first line.
void ParentPortalWordLists::AddTwentyCoins() {
    if (isInputCoinLocked()) return;
    GameManager::gm->AddTwentyCoins();
    LockCoinInput();
    GameManager::gm->Save();
    ShowCoins();
}

void ParentPortalWordLists::LockCoinInput() {
    // Locked before the task starts, so that the unlocking comes last whatever the waiting time
    // is.
    _inputCoinLocked = true;
    StartTask(UnlockCoinInputLater());
}

Task ParentPortalWordLists::UnlockCoinInputLater() {
    // Suspends only this task; the screen goes on running, and other buttons work while the coins
    // are locked.
    co_await Wait(coinInputLockingTime);
    UnlockCoinInput();
}

void ParentPortalWordLists::OpenProgress() {
    ParentPortalGate::KeepOpen(engine());
    engine().LoadScreen("ParentPortalProgress");
}

// Goes to the player's home whatever the previous scene was; GoBack is the one that follows the
// scene memory.
void ParentPortalWordLists::LoadPlayerHome() {
    GameManager::gm->Save();
    engine().LoadScreen("PlayerHome");
}

// One press undoes one thing, from the top down: the score pop-up, then the overview of all lists,
// then the screen itself.
void ParentPortalWordLists::GoBack() {
    // A panel's interactable flag is read here as the sign that it is showing, so a panel must not
    // be left interactable while hidden.
    if (popUp->Information->interactable) {
        popUp->InformationRedX();
    } else if (allListsPanel->interactable) {
        HideAllLists();
    } else {
        GameManager& gm = *GameManager::gm;
        gm.Save();
        const std::string& from = gm.GetPreviousScene();
        if (from == "ParentPortalSelectUser") {
            // The grown-up passed the gate to come here: the choice of player does not ask again.
            ParentPortalGate::KeepOpen(engine());
            engine().LoadScreen(from);
        } else {
            // Just two scene names are followed back; any other one leads to the main menu.
            engine().LoadScreen(from == "PlayerHome" ? "PlayerHome" : "Home");
        }
    }
}

void ParentPortalWordLists::Update() {
    if (input().backPressed() && !ParentalGate::IsOpenOn(screen())) {
        GoBack();
        // Leaves a waiting redraw request set, for a later Update to handle.
        return;
    }
    if (isUpdatedNeeded) {
        // Several requests made between two updates cost a single redraw, since they share this
        // flag.
        isUpdatedNeeded = false;
        UpdateList();
    }
}

// UpdateList leaves this text alone, so code that changes the coins has to call this itself, as
// AddTwentyCoins does.
void ParentPortalWordLists::ShowCoins() {
    coinsText->text = std::to_string(GameManager::gm->GetCoins()) + " coins";
}

// The cells are filled at each opening, because scores and list states may have changed since the
// last one. They are not refreshed while the panel stays open.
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

// Takes a number from 1 to 33 without checking it; the overview's cells pass exactly those.
void ParentPortalWordLists::ShowList(int32_t list) {
    listNum = list;
    HideAllLists();
    UpdateList();
}

std::string ParentPortalWordLists::ExportFileName(int32_t slot, const DateTime& day) {
    // Relies on ToString beginning with year, month and day in ten characters and drops what
    // follows. Two exports for the same slot on one day therefore share a name.
    return "WordReef-player" + std::to_string(slot) + "-" + day.ToString().substr(0, 10) + ".csv";
}

// Builds both texts in memory before the first write, one with a line per word and one from the
// progress record.
void ParentPortalWordLists::ExportProgress() {
    GameManager& gm = *GameManager::gm;
    // The status line contains commas, so it is quoted to stay in one spreadsheet cell.
    std::string csv = "\"" + std::string(kExportStatusLine) + "\"\nlist,word,status\n";
    // Whole-number division gives the list: with ten words to a list, index 23 is 2 + 1 = list 3.
    // The line order is that of SightWords.
    for (int i = 0; i < kWordCount; ++i)
        csv += std::to_string(i / kWordsPerList + 1) + "," + wl.SightWords[i] + "," +
               std::to_string(gm.GetWordStatus(i)) + "\n";
    // Named by slot and date, never by the typed player name, so the name cannot steer the path.
    const int32_t slot = gm.GetPlayer()->GetSlot();
    // Has to end in ".csv": the next step cuts off four characters to put "-days.csv" in their
    // place.
    const std::string name = ExportFileName(slot, engine().clock().Now());
    // The days played beside it: "...-days.csv".
    const std::string daysName = name.substr(0, name.size() - 4) + "-days.csv";
    const std::string days = gm.progress.ExportCsv(slot, wl.SightWords);
    Platform& platform = engine().platform();
    DataFolder* documents = platform.system.Documents();
    DataFolder& folder = documents ? *documents : platform.dataFolder;
    // Both writes share one try, so the parent reads "Saved" only after both have returned, and a
    // DataFolderError from either leads to the message below.
    try {
        // The folder takes bytes; the span looks straight into the string, which must stay
        // unchanged during the call.
        folder.Write(name, std::span(reinterpret_cast<const uint8_t*>(csv.data()), csv.size()));
        folder.Write(daysName,
                     std::span(reinterpret_cast<const uint8_t*>(days.data()), days.size()));
        exportText->text = "Saved to " + folder.Path() + "/" + name + " and " + daysName;
        log().Line("Progress exported to " + folder.Path() + "/" + name + " and " + daysName);
    } catch (const DataFolderError& e) {
        // The parent gets a likely cause in plain words; the error's own text goes to the log.
        exportText->text = "The progress could not be saved. Is the device full?";
        log().Line(std::string("Progress not exported: ") + e.what());
    }
}

namespace {

using namespace widgets;

// Returns the object rather than its image, so callers take the Image from it with Get.
Object& Picture(Screen& s, Object* parent, const std::string& name, Vec2 position, Vec2 size,
                const std::string& sprite) {
    Object& o = s.Create(name, parent);
    o.localPosition = {position.x, position.y, 0};
    o.size = size;
    o.Add<Image>(sprite);
    return o;
}

// The pop-up in which the parent sets one word's score, and the exit panel.
void PlaceStatusPopUp(Screen& s, PopUpCanvasChangeFishStatus& popUp) {
    auto [info, card] = Panel(s, {.name = "Information", .cardSize = {1100, 820}});
    Label(s, {.name = "InformationTitle",
              .parent = &card,
              .at = {-40, 320},
              .size = {900, 90},
              .text = "Score of the word"});
    Label(s, {.name = "sightWordText",
              .parent = &card,
              .at = {0, 200},
              .size = {1000, 140},
              .fontSize = 120,
              .bold = true});
    Label(s, {.name = "InformationHint",
              .parent = &card,
              .at = {0, 90},
              .size = {1000, 70},
              .text = "0: not yet known    1 to 2: learning    3: known",
              .fontSize = 40,
              .color = Color{90, 90, 110, 255}});
    Object& field = s.Create("inputField", &card);
    field.localPosition = {-300, -40, 0};
    field.size = {300, 150};
    field.Add<Image>("", kWhite);
    field.Add<Text>("", 96, kInk).bold = true;
    InputField& input = field.Add<InputField>();
    input.placeholder = "0 to 3";
    // These buttons just put their digit into the field; the score is handed on when Save calls
    // SetFishStatus. The choices stop at 3, which already counts as known and shows all three
    // fish.
    for (int v = 0; v <= 3; ++v)
        BigButton(s, {.name = "StatusChoice" + std::to_string(v),
                      .parent = &card,
                      .at = {-40.f + 160 * v, -40},
                      .color = kSand,
                      .word = std::to_string(v),
                      .fontSize = 80,
                      .onClick = [input = Ref(&input), v] { input->text = std::to_string(v); }});
    BigButton(s, {.name = "SetFishStatus",
                  .parent = &card,
                  .at = {0, -260},
                  .size = {420, 170},
                  .color = kKelp,
                  .picture = "IconCheck",
                  .word = "Save",
                  .onClick = [popUp = Ref(&popUp)] { popUp->SetFishStatus(); }});
    BigButton(s, {.name = "InformationRedX",
                  .parent = &card,
                  .at = {460, 320},
                  .color = kCoral,
                  .picture = "IconClose",
                  .onClick = [popUp = Ref(&popUp)] { popUp->InformationRedX(); }});
    // GoBack reads this group on the first press of the Back key, so it must be wired even if the
    // pop-up is never opened.
    popUp.Information = info.Get<CanvasGroup>();
    popUp.inputField = &input;
    // Looked up by the name given to the label above; the two strings must stay the same.
    popUp.sightWordText = s.Find("sightWordText")->Get<Text>();

    popUp.ExitGame = &PlaceExitPanel(s, {.question = "Leave the parent portal?",
                                         .fontSize = 70,
                                         .bold = false,
                                         .cardSize = {1100, 620},
                                         .questionY = 140,
                                         .questionHeight = 160,
                                         .buttonSize = {400, 180},
                                         .buttonX = 250,
                                         .buttonY = -140,
                                         .yes = [popUp = Ref(&popUp)] { popUp->ExitYes(); },
                                         .no = [popUp = Ref(&popUp)] { popUp->ExitRedX(); }});
}

// One picture of all 33 lists: status and known words, each a way to that list.
void PlaceAllLists(Screen& s, ParentPortalWordLists& view) {
    auto [panel, card] = Panel(s, {.name = "AllLists", .cardSize = {1860, 1040}});
    Label(s, {.name = "AllListsTitle",
              .parent = &card,
              .at = {0, 440},
              .size = {1400, 100},
              .text = "Each list and the words known of ten",
              .fontSize = 60,
              .bold = true});
    BigButton(s, {.name = "HideAllLists",
                  .parent = &card,
                  .at = {840, 440},
                  .color = kCoral,
                  .picture = "IconClose",
                  .onClick = [view = Ref(&view)] { view->HideAllLists(); }});
    // Eleven columns by three rows give the 33 cells. The grid is 1750 wide on a card of 1860 and
    // reaches from y 360 down to the card's lower edge at -520, clear of the title, which ends at
    // 390.
    const Grid cells{
        .center = {0, -80}, .columns = 11, .rows = 3, .cell = {150, 280}, .gap = {10, 20}};
    // n counts from 0 for the cells and arrays; names, captions and ShowList use n + 1.
    for (int n = 0; n < kListCount; ++n) {
        const std::string number = std::to_string(n + 1);
        Object& cell = BigButton(s, {.name = "ShowList" + number,
                                     .parent = &card,
                                     .at = cells.At(n),
                                     .size = cells.cell,
                                     .color = kWhite,
                                     .onClick = [view = Ref(&view), n] { view->ShowList(n + 1); }});
        // The button's own image is kept because ShowAllLists tints the whole cell by status;
        // white is merely its starting colour.
        view.allListsCell[n] = cell.Get<Image>();
        Label(s, {.name = "AllListsName" + number,
                  .parent = &cell,
                  .at = {0, 100},
                  .size = {150, 60},
                  .text = "List " + number,
                  .fontSize = 36,
                  .bold = true});
        view.allListsStatus[n] =
            Picture(s, &cell, "AllListsStatus" + number, {0, 5}, {110, 110}, "Locked").Get<Image>();
        view.allListsKnown[n] = Label(s, {.name = "AllListsKnown" + number,
                                          .parent = &cell,
                                          .at = {0, -95},
                                          .size = {150, 60},
                                          .fontSize = 32})
                                    .Get<Text>();
    }
    view.allListsPanel = panel.Get<CanvasGroup>();
    // Starts hidden: GoBack would otherwise take the overview for open and close it instead of
    // leaving the screen.
    view.allListsPanel->Hide();
}

// The bar along the top: the way home, the player, paging through the lists, and the tools.
void PlaceTopBar(Screen& s, Object& main, ParentPortalWordLists& view) {
    // Just a backdrop: the buttons and texts below are children of main, so their positions are
    // main's and moving the bar would not move them.
    Object& bar = s.Create("TopBar", &main);
    bar.localPosition = {0, 425, 0};
    bar.size = {Camera::kDesignWidth, 230};
    bar.Add<Image>("", Color{255, 255, 255, 215});
    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .parent = &main,
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [view = Ref(&view)] { view->LoadPlayerHome(); }},
                 Corner::TopLeft);
    view.playerNameText = Label(s, {.name = "playerNameText",
                                    .parent = &main,
                                    .at = {-620, 455},
                                    .size = {300, 80},
                                    .bold = true})
                              .Get<Text>();
    view.coinsText = Label(s, {.name = "coinsText",
                               .parent = &main,
                               .at = {-620, 385},
                               .size = {300, 60},
                               .fontSize = 40})
                         .Get<Text>();
    BigButton(s, {.name = "BackOne",
                  .parent = &main,
                  .at = {-380, 420},
                  .color = kSea,
                  .picture = "IconPageBack",
                  .onClick = [view = Ref(&view)] { view->BackOne(); }});
    // "List 33" on one line between the arrows.
    view.ListNumber = Label(s, {.name = "ListNumber",
                                .parent = &main,
                                .at = {-205, 420},
                                .size = {200, 120},
                                .fontSize = 54,
                                .bold = true})
                          .Get<Text>();
    view.ListNumber->wrap = false;
    view.listStatusImage =
        Picture(s, &main, "listStatusImage", {-45, 420}, {120, 120}, "Locked").Get<Image>();
    BigButton(s, {.name = "NextOne",
                  .parent = &main,
                  .at = {95, 420},
                  .color = kSea,
                  .picture = "IconPageNext",
                  .onClick = [view = Ref(&view)] { view->NextOne(); }});
    // Four tools on the right, 180 wide each.
    BigButton(s, {.name = "AddTwentyCoins",
                  .parent = &main,
                  .at = {270, 420},
                  .size = {180, 150},
                  .color = kSand,
                  .picture = "Coin",
                  .word = "+20",
                  .onClick = [view = Ref(&view)] { view->AddTwentyCoins(); }});
    // The tools' centres lie 193 apart (270, 463, 656, 849), which leaves 13 between neighbours; a
    // fifth tool or a wider one means new positions for the rest.
    BigButton(s, {.name = "ShowAllLists",
                  .parent = &main,
                  .at = {463, 420},
                  .size = {180, 150},
                  .color = kKelp,
                  .word = "All lists",
                  .onClick = [view = Ref(&view)] { view->ShowAllLists(); }});
    BigButton(s, {.name = "OpenProgress",
                  .parent = &main,
                  .at = {656, 420},
                  .size = {180, 150},
                  .color = kKelp,
                  .word = "Progress",
                  .sound = std::string(menu_clips::kProgress),
                  .onClick = [view = Ref(&view)] { view->OpenProgress(); }});
    BigButton(s, {.name = "ExportProgress",
                  .parent = &main,
                  .at = {849, 420},
                  .size = {180, 150},
                  .color = kWhite,
                  .word = "Export",
                  .onClick = [view = Ref(&view)] { view->ExportProgress(); }});
}

}  // namespace

void BuildParentPortalWordLists(Screen& s) {
    Engine& engine = s.engine();
    Background(s, "MenuBackground");
    Object& main = s.Create("MainCanvas");
    CanvasGroup& mainCanvas = main.Add<CanvasGroup>();
    mainCanvas.interactable = false;  // until the gate lets a grown-up in
    ParentPortalWordLists& view = main.Add<ParentPortalWordLists>();
    // Created beside MainCanvas, not under it, so the pop-up is outside the group that is closed
    // to input here.
    PopUpCanvasChangeFishStatus& popUp = s.Create("PopUpCanvas").Add<PopUpCanvasChangeFishStatus>();
    popUp.MainCanvas = &mainCanvas;
    view.popUp = &popUp;
    PlaceTopBar(s, main, view);

    // Two columns of five words; each row: the word (tap to score it), its fish, and "+".
    const Grid rows{
        .center = {-290, -99}, .columns = 2, .rows = 5, .cell = {612, 150}, .gap = {24, 12}};
    for (int j = 0; j < 10; ++j) {
        // Turns reading down the columns into the grid's count along the rows: j = 1 gives cell 2,
        // below the first word, and j = 5 gives cell 1, the top of the right column. Words 1 to 5
        // thus stand on the left, 6 to 10 on the right.
        const Vec2 row = rows.At((j % 5) * 2 + j / 5);
        // The parts of a row are placed from its left edge: the word covers 0 to 260, the three
        // fish 269 to 453, and "+" is centred at 537 of 612.
        const float left = row.x - rows.cell.x / 2;
        const std::string place = std::to_string(j + 1);
        Object& word =
            BigButton(s, {.name = "ChangeFishStatus" + place,
                          .parent = &main,
                          .at = {left + 130, row.y},
                          .size = {260, 150},
                          .onClick = [popUp = Ref(&popUp), j] { popUp->ChangeFishStatus(j + 1); }});
        view.words[j] =
            Label(s, {.name = "words" + std::to_string(j), .parent = &word, .size = {240, 140}})
                .Get<Text>();
        // Stored at 3 * j + k, the order ShowListWords counts on.
        for (int k = 0; k < 3; ++k)
            view.fish[3 * j + k] = Picture(s, &main, "fish" + std::to_string(3 * j + k),
                                           {left + 299 + 62.f * k, row.y}, {60, 60}, "GreenFish")
                                       .Get<Image>();
        // Passes the place, not a word index; the list is looked up at the tap, so paging needs no
        // new wiring.
        BigButton(s, {.name = "AddToPracticeList" + place,
                      .parent = &main,
                      .at = {left + 537, row.y},
                      .color = kKelp,
                      .word = "+",
                      .fontSize = 90,
                      .onClick = [view = Ref(&view), j] { view->AddToPracticeList(j + 1); }});
    }

    Object& practice = s.Create("PracticePanel", &main);
    practice.localPosition = {634, -112, 0};
    practice.size = {560, 845};
    practice.Add<Image>("", Color{255, 255, 255, 215});
    Label(s, {.name = "PracticeTitle",
              .parent = &practice,
              .at = {0, 385},
              .size = {520, 60},
              .text = "Practice words",
              .fontSize = 48,
              .bold = true});
    // Positions here are relative to the practice panel. The five rows lie 155 apart, at y 280,
    // 125, -30, -185 and -340, leaving 15 between texts 140 high.
    for (int p = 0; p < kCurrentWords; ++p) {
        const float y = 280.f - 155 * p;
        view.practiceWords[p] = Label(s, {.name = "practiceWords" + std::to_string(p),
                                          .parent = &practice,
                                          .at = {-150, y},
                                          .size = {220, 140},
                                          .fontSize = 50})
                                    .Get<Text>();
        for (int k = 0; k < 3; ++k)
            view.practiceFish[3 * p + k] =
                Picture(s, &practice, "practiceFish" + std::to_string(3 * p + k),
                        {-10 + 52.f * k, y}, {50, 50}, "GreenFish")
                    .Get<Image>();
        // The Button itself is kept so that UpdateList can grey it when the slot is empty.
        view.removePracticeWord[p] =
            BigButton(
                s, {.name = "RemoveWordFromPracticeList" + std::to_string(p + 1),
                    .parent = &practice,
                    .at = {195, y},
                    .color = kCoral,
                    .picture = "IconClose",
                    .onClick = [view = Ref(&view), p] { view->RemoveWordFromPracticeList(p + 1); }})
                .Get<Button>();
    }
    // The hint line also says where an export went.
    view.exportText =
        Label(s, {.name = "exportText",
                  .parent = &main,
                  .at = {-290, -517},
                  .size = {1248, 40},
                  .text = "Tap a word to set its score.  + makes it a practice word.  "
                          "Fish: 1 to 3 for the score.",
                  .fontSize = 30})
            .Get<Text>();

    // Until the progress page has been opened on this device, the hint line points at it, and
    // says so once the gate is passed.
    const bool hint = !GameManager::gm->progress.progressPageSeen();
    // The flag was read once and is copied into the gate's callback, so the written hint and the
    // spoken one go together.
    if (hint) {
        view.exportText->text = std::string(ParentPortalWordLists::kProgressHintText);
        view.exportText->color = kSea;
        view.exportText->bold = true;
    }

    PlaceAllLists(s, view);
    PlaceStatusPopUp(s, popUp);
    // The callbacks can run after this function has returned, so the canvas goes in as a Ref and
    // the hint as a copy. Leaving at the gate leads to the player's home, not to the main menu as
    // on the choice of player.
    ParentPortalGate::Place(
        s,
        [mainCanvas = Ref(&mainCanvas), &engine, hint] {
            mainCanvas->interactable = true;
            if (hint) engine.audio().Play(menu_clips::kProgressHint);
        },
        [&engine] { engine.LoadScreen("PlayerHome"); });
}

}  // namespace wr
