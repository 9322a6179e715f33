/*
 * Runs the achievements screens headless: the badges for time played, the page of one list's ten
 * words with their fish, and the listing of all 33 lists. The tests change slot 1's record before
 * they open a screen, then read the result from named objects, the log and the sounds played. The
 * list page takes its list from a class-wide choice, so a list button or the helper here has to
 * set that before the page opens.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/clips.h"
#include "menus/achievements_and_badges.h"
#include "menus/achievements_by_list.h"
#include "parent_portal_fixture.h"

namespace wr {
namespace {

class AchievementsTest : public PortalFixture {
  protected:
    int BadgesLit() {
        int lit = 0;
        for (const auto& badge : AchievementsAndBadges::kBadges)
            lit += h.Find(badge.name)->Get<Button>()->interactable;
        return lit;
    }
    // Sets the choice first, as the page is built from it; the text is passed on unchecked, so a
    // test can ask for a list that does not exist.
    void OpenList(const std::string& list) {
        AchievementsByList::SetList(list);
        h.Open("AchievementsByList");
    }
    // One frame in which the first finger moves by dx screen pixels.
    void Swipe(float dx) {
        // The finger lands in a frame of its own, so the move has a place to be measured from; it
        // lifts where it stopped and adds no movement.
        h.engine().input().PointerDown(0, {900, 500});
        h.Frames(1);
        h.engine().input().PointerMove(0, {900 + dx, 500});
        h.Frames(1);
        h.engine().input().PointerUp(0, {900 + dx, 500});
        h.Frames(1);
    }
};

TEST_F(AchievementsTest, BadgesLightUpForEveryHalfHourPlayed) {
    // Lit badges are the whole half hours played, at most fifteen: 9000 / 1800 is 5, 26999 is a
    // second short of the fifteenth, and 90000 would make 50 but stays at 15.
    const struct {
        float seconds;
        int lit;
    } cases[] = {{0, 0}, {1799.9f, 0}, {1800, 1}, {9000, 5}, {26999, 14}, {27000, 15}, {90000, 15}};
    for (const auto& c : cases) {
        Player(1).playerTime = c.seconds;
        h.Open("Achievements");
        EXPECT_EQ(BadgesLit(), c.lit) << c.seconds << " s";
    }
    EXPECT_TRUE(h.log.Contains("Time: 1799.9"));
    EXPECT_TRUE(h.log.Contains("Time: 1800"));
}

TEST_F(AchievementsTest, AListButtonOpensThatListsWordsAndFish) {
    // List 7 starts at word (7 - 1) * 10 = 60. A status of 1 to 3 shows as many fish, 5 is held to
    // three, and 0 and -1 show none.
    const int statuses[] = {1, 2, 3, 5, -1, 0};
    for (int j = 0; j < 6; ++j) manager.SetPlayerWordStatus(60 + j, statuses[j]);
    h.Open("Achievements");
    h.Tap("LoadListAchievements7");
    h.Frames(1);
    ASSERT_EQ(h.engine().screenName(), "AchievementsByList");
    EXPECT_EQ(Text("ListNumber"), "List 7");
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(Text("words" + std::to_string(j)), manager.wl.SightWords[60 + j]);
    const int fish[] = {1, 2, 3, 3, 0, 0};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(FishShown("fish", j), fish[j]) << "status " << statuses[j];
    EXPECT_EQ(AchievementsByList::_listNum, "List 7");
}

TEST_F(AchievementsTest, ATappedWordIsSpoken) {
    OpenList("7");
    // The SayWord buttons count places on the page, not words: place 2 of list 7 is word 62, and
    // place 9 of list 8 is 70 + 9 = 79.
    h.Tap("SayWord2");
    EXPECT_TRUE(h.audio.WasPlayed(clips::WordClip(62)));
    h.Tap("NextOne");
    h.Tap("SayWord9");
    EXPECT_TRUE(h.audio.WasPlayed(clips::WordClip(79)));
}

TEST_F(AchievementsTest, ABadgeSaysItsTimeWhenTappedEarnedOrNot) {
    Player(1).playerTime = 1800;
    h.Open("Achievements");
    h.Tap("ThirtyMinutes");
    EXPECT_TRUE(h.audio.WasPlayed("voice/badge-1"));
    h.Tap("SenenHalfHours");  // not earned yet
    EXPECT_TRUE(h.audio.WasPlayed("voice/badge-15"));
    // The recordings are numbered from 1, one to a badge, so a badge added to kBadges needs its
    // own file too.
    for (size_t i = 1; i <= AchievementsAndBadges::kBadges.size(); ++i)
        EXPECT_TRUE(std::filesystem::exists(std::string(WORDREEF_ASSET_DIR) + "/voice/badge-" +
                                            std::to_string(i) + ".ogg"))
            << i;
}

TEST_F(AchievementsTest, AListThatIsNotOneToThirtyThreeShowsListOne) {
    // Only a bare number from 1 to 33 counts: 0 and 34 lie just outside, and the caption "List 7"
    // is no number.
    for (const char* asked : {"", "x", "0", "34", "-3", "List 7"}) {
        OpenList(asked);
        EXPECT_EQ(Text("ListNumber"), "List 1") << "asked for '" << asked << "'";
    }
    OpenList("33");
    EXPECT_EQ(Text("ListNumber"), "List 33");
}

TEST_F(AchievementsTest, SwipingPagesWithWrapping) {
    OpenList("1");
    Swipe(40);  // to the right: the list before
    EXPECT_EQ(Text("ListNumber"), "List 33");
    h.Wait(0.1);
    Swipe(-40);
    EXPECT_EQ(Text("ListNumber"), "List 1");
    h.Wait(0.1);
    Swipe(4);  // too slow to turn a page
    EXPECT_EQ(Text("ListNumber"), "List 1");
    h.Tap("BackOne");
    EXPECT_EQ(Text("ListNumber"), "List 33");
    h.Tap("NextOne");
    EXPECT_EQ(Text("ListNumber"), "List 1");
}

TEST_F(AchievementsTest, OneLongSwipeTurnsOnePage) {
    OpenList("1");
    h.engine().input().PointerDown(0, {1500, 500});
    h.Frames(1);
    // x runs from 1460 down to 220 in 32 moves, each as long as the short swipe that turns a page
    // above; if every fast frame turned one, the page would end far from list 2.
    for (float x = 1460; x > 200; x -= 40) {  // a second and more of moving, 40 pixels a frame
        h.engine().input().PointerMove(0, {x, 500});
        h.Frames(1);
    }
    EXPECT_EQ(Text("ListNumber"), "List 2");
    h.engine().input().PointerUp(0, {200, 500});
    h.Wait(0.1);
    Swipe(-40);  // the next swipe turns the next page
    EXPECT_EQ(Text("ListNumber"), "List 3");
}

TEST_F(AchievementsTest, WaysOut) {
    OpenList("3");
    h.Back();
    h.Frames(1);
    EXPECT_EQ(h.engine().screenName(), "Achievements");
    h.Back();
    h.Frames(1);
    EXPECT_EQ(h.engine().screenName(), "PlayerHome");
}

TEST_F(AchievementsTest, TheListingShowsEveryWordWithItsFishListByList) {
    manager.SetPracticeWord(0, 42);
    manager.SetPlayerWordStatus(12, 2);
    manager.SetPlayerWordStatus(329, 5);
    h.Open("AchievementsAllWords");
    EXPECT_EQ(Text("ListCaption1"), "List 1");
    EXPECT_EQ(Text("ListCaption33"), "List 33");
    EXPECT_EQ(Text("words0"), manager.wl.SightWords[0]);  // no practice-slot numbers after it
    EXPECT_EQ(Text("words329"), manager.wl.SightWords[329]);
    EXPECT_EQ(FishShown("fish", 12), 2);
    EXPECT_EQ(FishShown("fish", 329), 3);
    EXPECT_EQ(FishShown("fish", 0), 0);
    EXPECT_TRUE(h.log.Contains("33"));

    // The first list stands at the top of the view, under the title; a drag from a word moves
    // the column up, so the later lists come into view.
    const float captionTop = h.Find("ListCaption1")->position().y + 40;
    EXPECT_LE(captionTop, 350);
    EXPECT_GT(captionTop, 300);
    const float before = h.Find("content")->localPosition.y;
    const Vec3 p = h.Find("word5")->position();
    // y grows upwards, so a finger rising by 400 lifts the content, and more than 300 of that must
    // arrive.
    h.Drag("word5", {p.x, p.y + 400});
    EXPECT_GT(h.Find("content")->localPosition.y, before + 300);
    h.Back();
    h.Frames(1);
    EXPECT_EQ(h.engine().screenName(), "PlayerHome");
}

}  // namespace
}  // namespace wr
