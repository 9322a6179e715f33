/*
 * Runs text scripts and single presses against small screens, and checks that they act as a finger
 * would and fail with a clear reason. RunScript reads commands from one stream, writes failures to
 * another and returns a status, 0 for a run that ended well and 1 for a failed line. Presses made
 * directly on the harness report failure by throwing DriverError instead. Time is game time from
 * the harness's clock, so waits and holds can be checked to within two frames. The last test holds
 * the engine README against the command table.
 */
#include "engine/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/harness.h"
#include "engine/task.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Notes how long the finger stayed down on it.
struct HoldProbe : Behaviour {
    // -1 means not touched yet. If no touch came, the difference would be 0 and could not pass for
    // a hold.
    double downAt = -1, upAt = -1;
    void OnPointerDown(const PointerEvent&) override { downAt = engine().time(); }
    void OnPointerUp(const PointerEvent&) override { upAt = engine().time(); }
};

struct ScriptTest : ::testing::Test {
    Harness h{[](ScreenRegistry& r) {
        r.Add("A", [](Screen& s) {
            Object& answer = s.Create("Answer");
            answer.localPosition = {-400, 0, 0};
            answer.size = {300, 200};
            answer.Add<Image>();
            answer.Add<Button>();
            Object& label = s.Create("AnswerText", &answer);
            label.localPosition = {0, 50, 0};  // off the button's centre: the label is tapped
            // The label's top edge is at 50 + 40 = 90, within the button's half height of 100, so
            // the whole label lies on the button.
            label.size = {200, 80};
            label.Add<Text>("47");
            Object& hold = s.Create("Holder");
            hold.localPosition = {400, 0, 0};
            hold.size = {200, 200};
            hold.Add<Image>();
            hold.Add<HoldProbe>();
        });
    }};
    int clicks = 0;
    void SetUp() override {
        h.Open("A");
        // The handler can be set only once the screen is open, because opening it creates the
        // button.
        h.Find("Answer")->Get<Button>()->onClick = [this] { ++clicks; };
    }
    // Runs share the one harness, so clicks, time and queued numbers carry over from one call to
    // the next within a test.
    int Run(const std::string& script, std::string* errors = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        const int status = RunScript(h, in, out);
        if (errors) *errors = out.str();
        return status;
    }
};

TEST_F(ScriptTest, TapTextPressesTheButtonOfALabelAndHoldKeepsTheFingerDown) {
    ASSERT_EQ(Run("tap-text 47\nhold Holder 2\n"), 0);
    EXPECT_EQ(clicks, 1);
    const HoldProbe& probe = *h.Find("Holder")->Get<HoldProbe>();
    EXPECT_NEAR(probe.upAt - probe.downAt, 2, 2.0 / 60);
}

TEST_F(ScriptTest, QueuedRandomNumbersAnswerTheNextDraws) {
    ASSERT_EQ(Run("random 5 7\n"), 0);
    // The queue outlives the script that filled it and is used up in the order written.
    EXPECT_EQ(h.engine().random().Range(0, 10), 5);
    EXPECT_EQ(h.engine().random().Range(0, 10), 7);
}

TEST_F(ScriptTest, ACommandThatCannotHoldStopsTheScriptAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap-text 48", "(no active object reads 48)"},
        {"hold Nobody 1", "(no active object named Nobody)"},
        {"hold Holder", "(needs NAME SECONDS)"},
        {"random 5 x", "(needs whole numbers)"},
        {"random", "(needs whole numbers)"},
    };
    for (const auto& [line, why] : cases) {
        std::string errors;
        EXPECT_EQ(Run(std::string(line) + "\ntap-text 47\n", &errors), 1) << line;
        // A search, not a comparison, because the report also holds the line number and the
        // command itself.
        EXPECT_NE(errors.find(why), std::string::npos) << errors;
    }
    EXPECT_EQ(clicks, 0);  // nothing after the failed line ran
}

// A shop: a panel over the screen's button, a hidden one, and cards in a scroll view that shows
// only the first.
struct PressTest : ::testing::Test {
    Harness h{[](ScreenRegistry& r) {
        r.Add("Shop", [](Screen& s) {
            auto box = [&s](std::string_view name, Vec3 at, Vec2 size, Object* parent) -> Object& {
                Object& o = s.Create(name, parent);
                o.localPosition = at;
                o.size = size;
                o.Add<Image>();
                return o;
            };
            box("OpenShop", {-600, 0, 0}, {200, 200}, nullptr).Add<Button>();
            // Created after OpenShop at the same centre, so it lies above it, and at 400 by 400 it
            // covers the 200 by 200 button completely.
            box("ShopPanel", {-600, 0, 0}, {400, 400}, nullptr).Add<CanvasGroup>();
            Object& closed = box("ClosedPanel", {0, 300, 0}, {400, 300}, nullptr);
            // Only the panel is hidden. The button inside it is left as it is, so a press on that
            // button has to look at its parents to be refused.
            closed.Add<CanvasGroup>().Hide();
            box("BuyDecorCoral", {0, 0, 0}, {200, 200}, &closed).Add<Button>();
            Object& view = box("ShopScroll", {400, -200, 0}, {400, 300}, nullptr);
            view.Add<ScrollView>();
            box("BuyFishA", {0, 0, 0}, {200, 200}, &view).Add<Button>();
            // Its left edge is 600 - 100 = 500 to the right of the view's centre, past the view's
            // half width of 200, so no part of it shows.
            box("BuyFishX", {600, 0, 0}, {200, 200}, &view).Add<Button>();
            // It can be found by name but has no image or button for a finger to land on.
            s.Create("Empty").localPosition = {0, -400, 0};
        });
        r.Add("Later", [](Screen&) {});
    }};
    void SetUp() override { h.Open("Shop"); }
};

// Reaching an object does not require a button: ShopPanel has none and still passes. A refusal
// names what stands in the way, which may be a parent, as ClosedPanel is for BuyDecorCoral.
TEST_F(PressTest, APressByNameFailsWhereTheFingerWouldNotReachTheObject) {
    const struct {
        const char* name;
        const char* failure;  // empty where the press reaches it
    } cases[] = {
        {"BuyFishA", ""},
        {"ShopPanel", ""},
        {"OpenShop", "tap OpenShop: covered by ShopPanel"},
        {"BuyDecorCoral", "tap BuyDecorCoral: ClosedPanel is hidden"},
        {"BuyFishX", "tap BuyFishX: outside ShopScroll"},
        {"Empty", "tap Empty: reaches nothing"},
        {"Nobody", "tap Nobody: no active object named Nobody"},
    };
    for (const auto& c : cases) {
        // Stays empty when Tap does not throw, so presses that succeed and presses that fail share
        // one comparison.
        std::string failure;
        try {
            h.Tap(c.name);
        } catch (const DriverError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, c.failure);
    }
}

TEST_F(PressTest, ACoveredPressFailsTheScriptBeforeAnythingIsPressed) {
    int opened = 0;
    h.Find("OpenShop")->Get<Button>()->onClick = [&opened] { ++opened; };
    // Only the start of the drag is covered. BuyFishA, where it would end, can be reached.
    std::istringstream script("drag-onto OpenShop BuyFishA\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScript(h, script, errors), 1);
    EXPECT_EQ(errors.str(),
              "Script line 1 failed: drag-onto OpenShop BuyFishA (covered by ShopPanel)\n");
    // A point names no object, so this press is not refused as the drag was.
    h.TapAt({-600, 0});  // a finger there lands on the panel
    EXPECT_EQ(opened, 0);
}

TEST_F(PressTest, WaitsForAScreenOrASoundEndWhenItComesOrFailAtTheirTime) {
    // The lambda is a temporary that is gone after this statement, while its coroutine runs on. It
    // therefore captures nothing and takes the engine as a parameter, which the coroutine keeps.
    h.headlessEngine.screen().root().StartTask([](Engine& e) -> Task {
        co_await Wait(2);
        e.audio().Play("voice/word-007");
        e.LoadScreen("Later");
    }(h.engine()));
    const struct {
        const char* line;
        const char* failure;
        double after;  // seconds of game time when it ended
    } cases[] = {
        {"wait-for-screen Later 1", "(the screen is still Shop after 1 s)", 1},
        {"wait-for-sound voice/word-007 0.5", "(not played within 0.5 s)", 1.5},
        {"wait-for-sound voice/word-007", "", 2},
        {"wait-for-screen Later", "", 2},
        {"wait-for-screen Later 5 more", "(needs a name and at most SECONDS)", 2},
    };
    const double start = h.clock.SecondsSinceStart();
    // The cases share one clock, so the times add up. The first gives up at 1 s, the second 0.5 s
    // later at 1.5 s, and the third ends with the sound at 2 s. The screen changes at that moment
    // too, so the fourth needs no more time, and the last fails on its extra word without waiting.
    for (const auto& c : cases) {
        std::istringstream script(std::string(c.line) + "\n");
        std::ostringstream errors;
        RunScript(h, script, errors);
        EXPECT_NE(errors.str().find(c.failure), std::string::npos)
            << c.line << ": " << errors.str();
        // An empty text is found in any report, so the check above cannot notice an unwanted
        // failure. This one demands a report exactly where a failure is expected.
        EXPECT_EQ(errors.str().empty(), *c.failure == 0) << c.line;
        EXPECT_NEAR(h.clock.SecondsSinceStart() - start, c.after, 2.0 / 60) << c.line;
    }
}

TEST_F(ScriptTest, TheRunEndsWhenTheGameAsksToQuit) {
    h.Find("Answer")->Get<Button>()->onClick = [this] { h.platform().system.Quit(); };
    std::string errors;
    // The second line would fail if it ran, as no screen here is called Elsewhere. Status 0
    // therefore shows that the quit ended the run first.
    EXPECT_EQ(Run("tap Answer\nexpect-screen Elsewhere\n", &errors), 0) << errors;
    EXPECT_TRUE(h.log.Contains("Quit requested"));
}

// The engine README's table of commands lists each command of the table, as it is used, in the
// table's order.
TEST(ScriptCommands, TheEngineReadmesTableIsTheCommandTable) {
    std::ifstream readme(WORDREEF_SOURCE_DIR "/src/engine/README.md");
    ASSERT_TRUE(readme) << "no engine README";
    std::vector<std::string> documented;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("| Command |")) inTable = true;
        if (!inTable || line.starts_with("| Command |") || line.starts_with("|---")) continue;
        // The first line after the header that is not a command row ends the table, so later
        // tables are not read.
        if (!line.starts_with("| `")) break;
        // The usage starts at index 3, after the bar, space and backtick, and runs to the closing
        // backtick. A row beginning with `hold NAME SECONDS` has that backtick at 20, which gives
        // 20 - 3 = 17 characters.
        documented.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    std::vector<std::string> usages;
    for (const ScriptCommand& command : kScriptCommands) {
        usages.emplace_back(command.usage);
        EXPECT_TRUE(command.usage.starts_with(command.name)) << command.usage;
    }
    // Comparing whole lists catches a command missing on either side. If the table is not found,
    // the documented list stays empty and the test fails.
    EXPECT_EQ(documented, usages);
}

}  // namespace
}  // namespace wr
