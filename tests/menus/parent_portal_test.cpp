/*
 * Drives the parent portal's word list screen, its number gate and its player chooser by tapping
 * named objects, then reads back texts, sprites, CanvasGroup state, log lines and the in-memory
 * folders. WordListsTest begins each test on the opened word lists, while PortalGateTest opens
 * screens behind the gate and answers it key by key. The tests share one manager with the screens,
 * so they can set scores or coins directly and check what a tap changed. After such a direct write
 * some tests page away and back, or call NeedUpdate and run a frame, before they read the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/parent_portal_word_lists.h"
#include "parent_portal_fixture.h"
#include "screens/parental_gate.h"

namespace wr {
namespace {

// Row r, counted from 0, of list n holds word (n - 1) * 10 + r, so row 2 of list 2 is word 12.
// Texts and fish are numbered from 0 (words2, fish2), but the buttons of that same row from 1
// (AddToPracticeList3, ChangeFishStatus3).
class WordListsTest : public PortalFixture {
  protected:
    void SetUp() override { OpenUnlocked("ParentPortalWordLists"); }
    std::vector<int> PracticeSlots() {
        std::vector<int> slots;
        for (int i = 0; i < 5; ++i) slots.push_back(manager.GetPracticeWord(i));
        return slots;
    }
    // Writes all five slots, so the vector must hold at least five entries; -1 leaves a slot
    // empty. The manager is written behind the screen's back, hence NeedUpdate and a frame for the
    // view to follow.
    void SetPracticeSlots(const std::vector<int>& slots) {
        for (int i = 0; i < 5; ++i) manager.SetPracticeWord(i, slots[i]);
        ParentPortalWordLists::NeedUpdate();
        h.Frames(1);
    }
    // Pages forward only and relies on the wrap after list 33 to reach a lower number. A number
    // outside 1 to 33 would never match, and the loop would not end.
    void GoToList(int list) {
        while (ParentPortalWordLists::GetListNum() != list) h.Tap("NextOne");
    }
    const std::string& Word(int index) { return manager.wl.SightWords[index]; }
};

TEST_F(WordListsTest, OpensOnListOneOfTheCurrentPlayer) {
    Player(1).SetName("Mia");
    Player(1).playerCoins = 35;
    h.QueueRandom(47);  // the number its gate asks for
    // SetUp has already opened the screen with the old name and coins, so it is opened again here.
    // The gate is left unanswered: the view is filled behind it and can be read all the same.
    h.Open("ParentPortalWordLists");
    EXPECT_EQ(Text("playerNameText"), "Mia");
    EXPECT_EQ(Text("coinsText"), "35 coins");
    EXPECT_EQ(Text("ListNumber"), "List 1");
    EXPECT_EQ(Text("words0"), Word(0));
    EXPECT_EQ(Text("words9"), Word(9));
    EXPECT_EQ(h.Find("listStatusImage")->Get<Image>()->sprite, "Unlocked");
    EXPECT_TRUE(h.log.Contains("UPdate List"));
}

TEST_F(WordListsTest, PagingWrapsAroundTheThirtyThreeLists) {
    h.Tap("BackOne");
    EXPECT_EQ(Text("ListNumber"), "List 33");
    // List 33 starts at (33 - 1) * 10 = 320, and its last word is 329.
    EXPECT_EQ(Text("words0"), Word(320));
    EXPECT_EQ(h.Find("listStatusImage")->Get<Image>()->sprite, "Locked");
    h.Tap("NextOne");
    EXPECT_EQ(Text("ListNumber"), "List 1");
    h.Tap("NextOne");
    EXPECT_EQ(Text("ListNumber"), "List 2");
    EXPECT_EQ(Text("words3"), Word(13));
}

TEST_F(WordListsTest, ListStatusPictureIgnoresLetterCase) {
    for (int i = 0; i < 10; ++i) manager.SetPlayerWordStatus(i, 3);
    Player(1).UnlockNextList(1);  // list 1 "passed", list 2 "unlocked"
    // This reaches list 2, not list 1: after the tap on NextOne the picture is ReviewList, while
    // list 1 still shows PassedList.
    Player(1).SetListStatusToReview(1);
    h.Tap("NextOne");
    EXPECT_EQ(h.Find("listStatusImage")->Get<Image>()->sprite, "ReviewList");
    h.Tap("BackOne");
    EXPECT_EQ(h.Find("listStatusImage")->Get<Image>()->sprite, "PassedList");
}

TEST_F(WordListsTest, WordsShowTheirScoreAsFish) {
    // The fish count is the score held between 0 and 3: -1 (not practised) and 0 both show none,
    // and 5 shows no more than three.
    const int statuses[] = {-1, 0, 1, 2, 3, 5};
    for (int j = 0; j < 6; ++j) manager.SetPlayerWordStatus(j, statuses[j]);
    // A practice slot takes its fish from the word it holds, not from its own position: slot 0
    // holds word 4 with score 3, slot 1 holds word 3 with score 2.
    manager.SetPracticeWord(0, 4);
    manager.SetPracticeWord(1, 3);
    // Going to list 2 and back makes the screen draw list 1 again with the scores written above.
    h.Tap("NextOne");
    h.Tap("BackOne");
    const int expected[] = {0, 0, 1, 2, 3, 3};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(FishShown("fish", j), expected[j]) << "status " << statuses[j];
    EXPECT_EQ(Text("practiceWords0"), Word(4));
    EXPECT_EQ(FishShown("practiceFish", 0), 3);
    EXPECT_EQ(FishShown("practiceFish", 1), 2);
    EXPECT_EQ(Text("practiceWords2"), "");
    EXPECT_EQ(FishShown("practiceFish", 2), 0);
}

TEST_F(WordListsTest, PracticeWordsShowOnTheViewAfterAnEdit) {
    GoToList(2);
    h.Tap("AddToPracticeList3");
    EXPECT_EQ(Text("practiceWords0"), Word(12));
    EXPECT_TRUE(h.log.Contains("Check Practice word index for 12"));
    EXPECT_TRUE(h.log.Contains("Practice Word Index 12"));
    EXPECT_FALSE(h.Find("RemoveWordFromPracticeList2")->Get<Button>()->interactable);
    // Button 1 belongs to practiceWords0. Its slot is empty afterwards, so the button must be
    // disabled, just as button 2 was while only one word had been added.
    h.Tap("RemoveWordFromPracticeList1");
    EXPECT_EQ(Text("practiceWords0"), "");
    EXPECT_FALSE(h.Find("RemoveWordFromPracticeList1")->Get<Button>()->interactable);
}

TEST_F(WordListsTest, StatusPopUpSetsAWholeNumberAndMakesOthersZero) {
    GoToList(2);
    manager.SetPlayerWordStatus(12, 2);
    h.Tap("ChangeFishStatus3");
    ASSERT_TRUE(h.Find("Information")->Get<CanvasGroup>()->interactable);
    EXPECT_FALSE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable);
    EXPECT_EQ(Text("sightWordText"), Word(12));
    EXPECT_EQ(Text("inputField"), "2");
    h.Tap("SetFishStatus");  // closed as it opened: the score stays 2
    ASSERT_EQ(manager.GetWordStatus(12), 2);

    // The entries run in order on the same word, and each starts from the score the one before
    // left. Whole numbers outside 0 to 3 give 0, as "7" and "-2" do. Text that is no whole number,
    // or is too big for an int, changes nothing: "+-5", "", "99999999999" and "2.5" stay at the 1
    // set by " 1 ", and "x" stays at the 0 left by "7". Moving an entry can therefore change what
    // its neighbours must expect.
    struct Entry {
        const char* typed;
        int status;
    };
    for (const Entry e :
         {Entry{"3", 3}, Entry{"7", 0}, Entry{"x", 0}, Entry{" 1 ", 1}, Entry{"+-5", 1},
          Entry{"", 1}, Entry{"99999999999", 1}, Entry{"2.5", 1}, Entry{"-2", 0}}) {
        h.Tap("ChangeFishStatus3");
        // The text is set after the pop-up opens, because opening fills the field from the word's
        // present score.
        h.Find("inputField")->Get<InputField>()->text = e.typed;
        h.Tap("SetFishStatus");
        EXPECT_EQ(manager.GetWordStatus(12), e.status) << "typed '" << e.typed << "'";
        EXPECT_FALSE(h.Find("Information")->Get<CanvasGroup>()->interactable);
    }
    EXPECT_TRUE(h.log.Contains("Index: 12"));
    EXPECT_TRUE(h.log.Contains("Update word status to: 3"));
    EXPECT_TRUE(h.log.Contains("Set status to zero: 7"));
    EXPECT_TRUE(h.log.Contains("Word status for index 12: 0"));

    // The view shows the new score on its next frame, and it is saved at once.
    const int saves = Saves();
    // The loop ended with score 0, so three fish can only come from this round. The count of saves
    // shows that opening the pop-up and picking a choice write nothing extra: the round costs one
    // save.
    h.Tap("ChangeFishStatus3");
    h.Tap("StatusChoice3");
    EXPECT_EQ(Text("inputField"), "3");
    h.Tap("SetFishStatus");
    h.Frames(1);
    EXPECT_EQ(FishShown("fish", 2), 3);
    EXPECT_EQ(Saves(), saves + 1);
}

// A parent who closes the game without leaving the portal finds all of it kept.
TEST_F(WordListsTest, AScoreAndPracticeWordsAreSavedWhenSet) {
    // Loads the save file into a separate manager, so the checks see what was written and not what
    // the test's own manager holds in memory. Entry 0 is the player in slot 1.
    const auto stored = [this] {
        GameManager reader(h.platform());
        reader.Load();
        return reader.allUsers.value().at(0);
    };
    GoToList(2);
    h.Tap("ChangeFishStatus3");
    h.Tap("StatusChoice3");
    h.Tap("SetFishStatus");
    EXPECT_EQ(stored()->GetWordStatus(12), 3);
    h.Tap("AddToPracticeList5");
    h.Tap("AddToPracticeList6");
    EXPECT_EQ(stored()->GetPracticeWord(0), 14);
    EXPECT_EQ(stored()->GetPracticeWord(1), 15);
    // Removing a word closes the gap: 15 moves from the second slot to the first, and the second
    // becomes -1.
    h.Tap("RemoveWordFromPracticeList1");
    EXPECT_EQ(stored()->GetPracticeWord(0), 15);
    EXPECT_EQ(stored()->GetPracticeWord(1), -1);
}

TEST_F(WordListsTest, StatusPopUpLeavesTheFieldEmptyForScoresItCannotSet) {
    for (int status : {-1, 4, 5}) {
        manager.SetPlayerWordStatus(0, status);
        // The field is given a score of its own first, so that text left over from an earlier
        // opening would show up as "2" instead of the expected empty field.
        h.Find("inputField")->Get<InputField>()->text = "2";
        h.Tap("ChangeFishStatus1");
        EXPECT_EQ(Text("inputField"), "") << status;
        h.Tap("InformationRedX");
    }
    EXPECT_TRUE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable);
}

TEST_F(WordListsTest, CoinGiftIsLockedForASecondAndSavedAtOnce) {
    const int saves = Saves();
    h.Tap("AddTwentyCoins");
    // This second tap falls within the lock and must give no coins and cause no save, so the total
    // is 20 and not 40. After the one-second wait the button works again.
    h.Tap("AddTwentyCoins");
    EXPECT_EQ(manager.GetCoins(), 20);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(Text("coinsText"), "20 coins");
    h.Wait(1);
    h.Tap("AddTwentyCoins");
    EXPECT_EQ(manager.GetCoins(), 40);
}

TEST_F(WordListsTest, TheHouseAndBackBothKeepTheParentsChanges) {
    const std::pair<bool, const char*> cases[] = {{false, "PlayerHome"}, {true, "Home"}};
    for (auto [byBack, to] : cases) {
        // Each round ends on another screen, so the next one has to open the word lists afresh.
        OpenUnlocked("ParentPortalWordLists");
        // The empty slots are saved before the taps, so word 2 in the first slot of the file must
        // come from this round and not from the round before.
        SetPracticeSlots({-1, -1, -1, -1, -1});
        manager.Save();
        h.Tap("AddToPracticeList3");
        h.Tap("ChangeFishStatus3");
        h.Tap("StatusChoice2");
        h.Tap("SetFishStatus");
        if (byBack)
            h.Back();
        else
            h.Tap("LoadPlayerHome");
        h.Frames(1);
        EXPECT_EQ(h.engine().screenName(), to) << to;
        // What the next screen reads from the save file.
        manager.Load();
        // The getters below answer for the current player, so slot 1 is chosen again on the
        // freshly loaded data.
        manager.SetPlayer(1);
        EXPECT_EQ(manager.GetPracticeWord(0), 2) << to;
        EXPECT_EQ(manager.GetWordStatus(2), 2) << to;
    }
}

TEST_F(WordListsTest, BackClosesThePanelOnTopBeforeLeaving) {
    const std::pair<const char*, const char*> cases[] = {{"ShowAllLists", "AllLists"},
                                                         {"ChangeFishStatus1", "Information"}};
    for (auto [opener, panel] : cases) {
        OpenUnlocked("ParentPortalWordLists");
        h.Tap(opener);
        ASSERT_TRUE(h.Find(panel)->Get<CanvasGroup>()->interactable) << panel;
        // The first Back is used up by the open panel and gives the main canvas its input back;
        // only the second one leaves the screen.
        h.Back();
        h.Frames(1);
        EXPECT_EQ(h.engine().screenName(), "ParentPortalWordLists") << panel;
        EXPECT_FALSE(h.Find(panel)->Get<CanvasGroup>()->interactable) << panel;
        EXPECT_TRUE(h.Find("MainCanvas")->Get<CanvasGroup>()->interactable) << panel;
        h.Back();
        h.Frames(1);
        EXPECT_EQ(h.engine().screenName(), "Home") << panel;
    }
}

TEST_F(WordListsTest, BackReturnsWhereTheGrownUpCameFrom) {
    const std::pair<const char*, const char*> cases[] = {
        {"PlayerHome", "PlayerHome"},
        {"ParentPortalSelectUser", "ParentPortalSelectUser"},
        {"SelectAFish", "Home"},  // left by a quiz for the aquarium: not the portal's way in
    };
    for (auto [from, to] : cases) {
        // The previous scene decides where Back leads. It has to be set before the screen is
        // opened, and a name that is not one of the portal's ways in falls back to Home.
        manager.SetPreviousScene(from);
        OpenUnlocked("ParentPortalWordLists");
        h.Back();
        h.Frames(2);
        EXPECT_EQ(h.engine().screenName(), to) << from;
        // Both sides would be plain character pointers without the string_view, and == would then
        // compare addresses instead of text.
        if (std::string_view(to) == "ParentPortalSelectUser") {  // the gate is not asked again
            EXPECT_FALSE(h.Find("ParentalGate")->Get<CanvasGroup>()->interactable);
        }
    }
}

TEST_F(WordListsTest, AllListsShowEachStatusAndKnownWordsAndLeadToAList) {
    for (int i = 0; i < 10; ++i) manager.SetPlayerWordStatus(i, 3);
    Player(1).UnlockNextList(1);
    // A word counts as known above score 2. In list 2 word 10 with score 4 counts and word 11 with
    // score 2 does not, which gives "1 of 10".
    manager.SetPlayerWordStatus(10, 4);
    manager.SetPlayerWordStatus(11, 2);
    h.Tap("ShowAllLists");
    ASSERT_TRUE(h.Find("AllLists")->Get<CanvasGroup>()->interactable);
    EXPECT_EQ(Text("AllListsKnown1"), "10 of 10");
    EXPECT_EQ(Text("AllListsKnown2"), "1 of 10");
    EXPECT_EQ(Text("AllListsKnown33"), "0 of 10");
    EXPECT_EQ(h.Find("AllListsStatus1")->Get<Image>()->sprite, "PassedList");
    EXPECT_EQ(h.Find("AllListsStatus2")->Get<Image>()->sprite, "Unlocked");
    EXPECT_EQ(h.Find("AllListsStatus3")->Get<Image>()->sprite, "Locked");
    h.Tap("ShowList7");
    EXPECT_FALSE(h.Find("AllLists")->Get<CanvasGroup>()->interactable);
    EXPECT_EQ(Text("ListNumber"), "List 7");
    EXPECT_EQ(Text("words0"), Word(60));
}

TEST_F(WordListsTest, ExportGoesToTheDocumentsFolderNamedByTheDay) {
    // The player changes while the screen is open: the export follows the manager's current
    // player, both in the file name and in the scores.
    manager.SetPlayer(2);
    manager.SetPlayerWordStatus(12, 3);
    h.clock.SetNow(DateTime::FromCivil(2026, 12, 23, 21, 5, 0));
    h.system.hasDocuments = true;
    h.Tap("ExportProgress");
    const std::string name = "WordReef-player2-2026-12-23.csv";
    const auto file = h.system.documents.Read(name);
    ASSERT_TRUE(file);
    EXPECT_FALSE(h.dataFolder.Exists(name));
    const std::string csv(file->begin(), file->end());
    // The first line is quoted because its text contains commas, which would otherwise split it
    // into several CSV fields.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "\"Status: -1 not practised yet, 0 to 5 the score, above 2 known\"");
    EXPECT_NE(csv.find("\nlist,word,status\n1," + Word(0) + ",-1\n"), std::string::npos);
    // One line explains the status, one names the columns, and 33 lists of 10 words make 330 more:
    // 332 in all, each ended by a newline.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 332);
    EXPECT_NE(csv.find("\n2," + Word(12) + ",3\n"), std::string::npos);
    EXPECT_NE(csv.find("\n33," + Word(329) + ",-1\n"), std::string::npos);
    EXPECT_EQ(Text("exportText"),
              "Saved to /memory/" + name + " and WordReef-player2-2026-12-23-days.csv");

    // A failed write must replace the earlier success message, so the parent is not left reading
    // that the file was saved.
    h.system.documents.failWrites = true;
    h.Tap("ExportProgress");
    EXPECT_EQ(Text("exportText"), "The progress could not be saved. Is the device full?");
}

TEST_F(WordListsTest, TheExportHasTheDaysPlayedBesideIt) {
    manager.SetPlayer(2);
    ProgressDay& day = manager.progress.Today(2);
    // 750 seconds are written as 750 / 60 = 12.5 minutes. In wrongFirst each pair is a word index
    // and a count, written as word:count with a space between pairs.
    day.secondsPlayed = 750;
    day.wordsKnown = 14;
    day.listsPassed = 1;
    day.coinsEarned = 9;
    day.wrongFirst = {{12, 2}, {40, 1}};
    manager.progress.Today(1).secondsPlayed = 60;  // another player's day stays out
    h.Tap("ExportProgress");
    const auto file = h.dataFolder.Read("WordReef-player2-2026-01-05-days.csv");
    ASSERT_TRUE(file);
    EXPECT_EQ(std::string(file->begin(), file->end()),
              "date,minutes played,words known,lists passed,coins earned,wrong first\n"
              "2026-01-05,12.5,14,1,9," +
                  Word(12) + ":2 " + Word(40) + ":1\n");
}

// The fake system keeps its default of no documents folder here, so the same export lands beside
// the game's own data.
TEST_F(WordListsTest, ExportGoesToTheDataFolderWhereThereIsNoDocumentsFolder) {
    h.Tap("ExportProgress");
    EXPECT_TRUE(h.dataFolder.Exists("WordReef-player1-2026-01-05.csv"));
}

class PortalGateTest : public PortalFixture {
  protected:
    // Opens a portal screen behind its gate, which asks for the number 47.
    void OpenGated(std::string_view screen) {
        // The number must be queued before the screen opens, because the gate asks its question as
        // part of the opening.
        h.QueueRandom(47);
        h.Open(screen);
        h.Frames(1);
    }
    // Fits only a gate that asks for 47. The second digit completes the answer; there is no key to
    // confirm it.
    void PassGate() {
        h.Tap("ParentalGateKey4");
        h.Tap("ParentalGateKey7");
    }
    bool Usable() { return h.Find("MainCanvas")->Get<CanvasGroup>()->interactable; }
};

TEST_F(PortalGateTest, WordListsOpenOnlyForAGrownUp) {
    OpenGated("ParentPortalWordLists");
    EXPECT_TRUE(h.Find("ParentalGate")->Get<CanvasGroup>()->interactable);
    EXPECT_FALSE(Usable());
    const Vec3 next = h.Find("NextOne")->position();
    // The tap goes to the button's place on the screen rather than to the button by name, so
    // whatever lies on top receives it. The list number must stay 1.
    h.TapAt({next.x, next.y});  // the gate takes it
    EXPECT_EQ(ParentPortalWordLists::GetListNum(), 1);
    PassGate();
    EXPECT_TRUE(Usable());
    h.Tap("NextOne");
    EXPECT_EQ(ParentPortalWordLists::GetListNum(), 2);
}

TEST_F(PortalGateTest, TheRedXAndBackLeaveTheGateForTheSamePlace) {
    const struct {
        const char* screen;
        bool byBack;
        const char* to;
    } cases[] = {{"ParentPortalWordLists", false, "PlayerHome"},
                 {"ParentPortalWordLists", true, "PlayerHome"},
                 {"ParentPortalSelectUser", false, "Home"},
                 {"ParentPortalSelectUser", true, "Home"}};
    for (const auto& c : cases) {
        OpenGated(c.screen);
        if (c.byBack)
            h.Back();
        else
            h.Tap("ParentalGateClose");
        h.Frames(1);
        EXPECT_EQ(h.engine().screenName(), c.to) << c.screen << (c.byBack ? " Back" : " red X");
    }
}

TEST_F(PortalGateTest, AWrongAnswerDoesNotOpenThePortal) {
    OpenGated("ParentPortalWordLists");
    // Queued after the gate has taken 47 and before the second 9 completes the wrong answer 99,
    // because that digit makes the gate ask anew.
    h.QueueRandom(38);  // the number asked next
    h.Tap("ParentalGateKey9");
    h.Tap("ParentalGateKey9");
    EXPECT_FALSE(Usable());
    EXPECT_TRUE(h.Find("ParentalGate")->Get<CanvasGroup>()->interactable);  // tried again
    EXPECT_EQ(h.engine().screenName(), "ParentPortalWordLists");
}

TEST_F(PortalGateTest, OneGateForTheChooserAndTheWordListsButNotForLater) {
    Player(2).SetName("Leo");
    OpenGated("ParentPortalSelectUser");
    PassGate();
    EXPECT_EQ(Text("player2Text"), "Leo");
    // Slot 2 has a name, so the chooser goes straight to the word lists, and the gate passed at
    // the chooser still counts there.
    h.Tap("CheckMemorySlot2");
    h.Frames(1);
    ASSERT_EQ(h.engine().screenName(), "ParentPortalWordLists");
    EXPECT_EQ(Text("playerNameText"), "Leo");
    EXPECT_TRUE(Usable());

    // Back at the player's home, the way in through its parent button asks again.
    h.Tap("LoadPlayerHome");
    h.Frames(2);
    OpenGated("ParentPortalWordLists");
    EXPECT_FALSE(Usable());
}

TEST_F(PortalGateTest, ChooserNamesAFreeSlotThenOpensItsWordLists) {
    OpenGated("ParentPortalSelectUser");
    PassGate();
    EXPECT_EQ(Text("player3Text"), "Empty");
    // A free slot goes through the naming screen first. That detour neither loses the chosen slot
    // nor makes the gate ask again at the word lists.
    h.Tap("CheckMemorySlot3");
    h.Frames(1);
    EXPECT_TRUE(h.log.Contains("EditName"));
    ASSERT_EQ(h.engine().screenName(), "EnterName");
    EXPECT_EQ(manager.GetPlayer()->GetSlot(), 3);
    h.Type("Ada");
    h.Tap("SetPlayerName");
    h.Frames(1);
    ASSERT_EQ(h.engine().screenName(), "ParentPortalWordLists");
    EXPECT_EQ(Text("playerNameText"), "Ada");
    EXPECT_TRUE(Usable());
}

TEST_F(PortalGateTest, RenamingANamedPlayerGoesThroughTheNamingScreenToo) {
    Player(1).SetName("Mia");
    OpenGated("ParentPortalSelectUser");
    PassGate();
    // The tap on a slot's edit button also makes that slot's player the current one, which is the
    // player the naming screen will rename.
    h.Tap("EditName1");
    h.Frames(1);
    ASSERT_EQ(h.engine().screenName(), "EnterName");
    EXPECT_EQ(manager.GetPlayer()->GetSlot(), 1);
}

}  // namespace
}  // namespace wr
