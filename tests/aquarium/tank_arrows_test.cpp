// The arrows at the screen's edges that lead to what waits out of sight.
#include "aquarium/aquarium_fixture.h"

namespace wr {
namespace {

using Json = AquariumFixture::Json;

struct TankArrowsTest : AquariumFixture {
    // Shown means an x scale of exactly 1. The scale is read as the last frame left it, so run a
    // frame after moving anything before asking.
    bool ArrowShown(std::string_view arrow) { return engine.Find(arrow)->localScale.x == 1; }
    float TankScroll() { return engine.Find("TankContent")->localPosition.x; }
};

TEST_F(TankArrowsTest, AnArrowLeadsToWhatWaitsOutOfSightOnItsSide) {
    // Random draws that no test scripted answer with their lower bound, which keeps the runs
    // alike.
    fake.random.AnswerUnscriptedWithLowerBound();
    struct Case {
        std::string_view cls, name;
        double minutesSinceFed;
        float x;         // its place in the tank
        float scrolled;  // the tank's content: 0 at its left end, -1080 at its right
        bool left, right;
    } cases[]{
        {"RewardDecor", "Decor Coral Build Done", 0, 2600, 0, false, true},
        {"RewardDecor", "Decor Coral Build Done", 0, 1000, 0, false, false},  // in sight
        {"RewardDecor", "Decor Coral Build Done", 0, 300, -1080, true, false},
        {"RewardDecor", "Decor Coral Build", 0, 2600, 0, false, false},      // still building
        {"RewardDecor", "Decor Coral", 0, 2600, 0, false, false},            // finished
        {"RewardDecor", "Spin Wheel Build Done", 0, 2600, 0, false, false},  // a site for good
        {"CommonFish", "Green Fish", 10, 2600, 0, false, true},              // hungry
        {"CommonFish", "Green Fish", 0, 2600, 0, false, false},
        {"CommonFish", "Green Fish Egg Done", 0, 2600, 0, false, true},
        {"CommonFish", "Green Fish Egg", 0, 2600, 0, false, false},
    };
    for (const Case& c : cases) {
        Player(9, 0, {Record(c.cls, c.name, 0, 9999, 0, -250)}, c.minutesSinceFed);
        Open("Aquarium");
        // The place is set after opening and before the frame that updates the arrows. The cases
        // fit a view from 0 to 1920: 2600 at scroll 0 lies past the right edge, while 300 at
        // scroll -1080 comes to -780, past the left.
        InTank(c.cls == "RewardDecor" ? "Decor" : "SmallFish").at(0)->localPosition.x = c.x;
        engine.Find("TankContent")->localPosition.x = c.scrolled;
        Frames(1);
        EXPECT_EQ(ArrowShown("TankArrowLeft"), c.left) << c.name << " " << c.x;
        EXPECT_EQ(ArrowShown("TankArrowRight"), c.right) << c.name << " " << c.x;
    }
}

TEST_F(TankArrowsTest, ATapOnTheArrowScrollsUntilWhatWaitsIsInSight) {
    fake.random.AnswerUnscriptedWithLowerBound();
    Player(0, 0, {Record("CommonFish", "Green Fish Egg Done", 0, 0)});
    Open("Aquarium");
    Object& egg = *InTank("SmallFish").at(0);
    // The first egg waits just past the right edge, the second near the tank's far end, where even
    // the full scroll of -1080 brings it no further than 1820 of 1920.
    for (float x : {2100.f, 2900.f}) {
        // The tap of the round before left the tank scrolled, so each round starts again from the
        // left end.
        engine.Find("TankContent")->localPosition.x = 0;
        egg.localPosition.x = x;
        Frames(1);
        ASSERT_TRUE(ArrowShown("TankArrowRight")) << x;
        Tap("TankArrowRight");
        Seconds(1);
        // Here x counts from the middle of the screen and 960 is half its width, so the egg's
        // outer edge must be inside too.
        EXPECT_LE(std::abs(egg.position().x) + egg.size.x / 2, 960) << x;
        EXPECT_FALSE(ArrowShown("TankArrowRight")) << x;
    }
}

}  // namespace
}  // namespace wr
