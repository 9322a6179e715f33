#include "engine/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/harness.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Notes how long the finger stayed down on it.
struct HoldProbe : Behaviour {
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
        h.Find("Answer")->Get<Button>()->onClick = [this] { ++clicks; };
    }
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
        EXPECT_NE(errors.find(why), std::string::npos) << errors;
    }
    EXPECT_EQ(clicks, 0);  // nothing after the failed line ran
}

TEST_F(ScriptTest, TheRunEndsWhenTheGameAsksToQuit) {
    h.Find("Answer")->Get<Button>()->onClick = [this] { h.platform().system.Quit(); };
    std::string errors;
    EXPECT_EQ(Run("tap Answer\nexpect-screen Elsewhere\n", &errors), 0) << errors;
    EXPECT_TRUE(h.log.Contains("Quit requested"));
}

}  // namespace
}  // namespace wr
