#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

// Two buttons on a row, one below them, one that cannot be pressed, and a panel's button that
// shows only while the panel does (drawn over the lower button's row, to its right).
struct KeyFocusTest : EngineFixture {
    std::map<std::string, int> clicks;

    KeyFocusTest() {
        registry.Add("Menu", [this](Screen& s) {
            auto button = [&](const std::string& name, Vec3 at, Object* parent = nullptr) {
                Object& o = s.Create(name, parent);
                o.localPosition = at;
                o.size = {200, 100};
                o.Add<Image>("");
                o.Add<Button>().onClick = [this, name] { ++clicks[name]; };
                return &o;
            };
            button("Right", {300, 200, 0});
            button("Left", {-300, 220, 0});  // a little higher, on the same row
            button("Below", {0, -200, 0});
            button("Off", {0, 0, 0})->Get<Button>()->interactable = false;
            Object& panel = s.Create("Panel");
            panel.Add<CanvasGroup>().Hide();
            button("PanelYes", {400, -200, 0}, &panel);
        });
        engine.LoadScreen("Menu");
        Frames(1);
    }

    std::string Focus() { return engine.KeyFocus() ? engine.KeyFocus()->name() : ""; }
    void Tab(bool backward = false) {
        engine.input().PressTab(backward);
        Frames(1);
    }
};

TEST_F(KeyFocusTest, TabGoesOverThePressableButtonsInReadingOrderAndRoundAgain) {
    EXPECT_EQ(Focus(), "");
    const char* order[] = {"Left", "Right", "Below", "Left"};
    for (const char* name : order) {
        Tab();
        EXPECT_EQ(Focus(), name);
    }
    Tab(true);
    EXPECT_EQ(Focus(), "Below");

    // A panel shown joins the round; hidden, its button loses the focus.
    engine.screen().Find("Panel")->Get<CanvasGroup>()->Show();
    Tab();
    EXPECT_EQ(Focus(), "PanelYes");
    engine.screen().Find("Panel")->Get<CanvasGroup>()->Hide();
    Frames(1);
    EXPECT_EQ(Focus(), "");
}

TEST_F(KeyFocusTest, EnterPressesTheFocusedButtonAsATapWouldAndNothingWithoutFocus) {
    engine.input().PressEnter();
    Frames(3);
    EXPECT_TRUE(clicks.empty());
    Tab();
    Tab();
    engine.input().PressEnter();
    Frames(3);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Right", 1}}));
}

}  // namespace
}  // namespace wr
