#include "menus/notice.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/ui.h"

namespace wr {
namespace {

struct NoticeTest : EngineFixture {
    int pressed = 0;

    NoticeTest() {
        // A button at the top of the screen, where the notice shows.
        registry.Add("Plain", [this](Screen& screen) {
            Object& button = screen.Create("TopButton");
            button.localPosition = {300, 440, 0};
            button.size = {200, 120};
            button.Add<Image>("", Color{0, 0, 255, 255});
            button.Add<Button>().onClick = [this] { ++pressed; };
        });
        engine.LoadScreen("Plain");
        Frames(1);
    }
};

TEST_F(NoticeTest, WhatLiesUnderANoticeCanStillBePressed) {
    ShowNotice(engine.persistent(), kSaveFailedNotice);
    Frames(1);
    ASSERT_NE(engine.Find("NoticeText"), nullptr);
    TapAt({300, 440});
    EXPECT_EQ(pressed, 1);
    EXPECT_NE(engine.Find("Notice"), nullptr);  // and the notice stays for its time
    Seconds(kNoticeSeconds);
    EXPECT_EQ(engine.Find("Notice"), nullptr);
}

}  // namespace
}  // namespace wr
