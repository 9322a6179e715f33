/*
 * Drives the EngineDemo screen through the harness, which stands in for the player by dragging,
 * tapping and waiting. The tests then look up objects by name and check their tags, texts,
 * positions and sounds. The same screen is also driven by a text script and written out as a
 * picture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/screens.h"
#include "engine/harness.h"
#include "engine/physics.h"
#include "engine/script.h"

namespace wr {
namespace {

struct EngineDemoTest : ::testing::Test {
    // GoogleTest builds a new fixture for every test, so a pearl locked in one test is loose again
    // in the next.
    Harness h{RegisterScreens};
    void SetUp() override { h.Open("EngineDemo"); }
};

TEST_F(EngineDemoTest, ALetterDraggedOntoItsPlaceLocksThere) {
    h.Drag("Pearlc", {-700, -130});
    h.Frames(2);
    Object* pearl = h.Find("Pearlc");
    EXPECT_EQ(pearl->tag(), "FilledPearl");
    EXPECT_TRUE(pearl->Get<RigidBody>()->isKinematic());
    EXPECT_EQ(h.TextOf("StatusText"), "Locked c");
    EXPECT_TRUE(h.audio.WasPlayed("sfx/pop"));
}

TEST_F(EngineDemoTest, ALetterDroppedOnAnotherPlaceStaysLoose) {
    // This place lies 130 to the right of the one where "c" locks.
    h.Drag("Pearlc", {-570, -130});  // the place of "a"
    h.Frames(2);
    EXPECT_EQ(h.Find("Pearlc")->tag(), "GuessPearl");
}

TEST_F(EngineDemoTest, SwimmersTurnAtTheWallsAndKeepTheirLabelsReadable) {
    Object* fish = h.Find("Swimmerthe");
    const float start = fish->position().x;
    h.Wait(1);
    EXPECT_LT(fish->position().x, start);  // swims left first
    h.Wait(3);                             // reaches the left wall at about 3.4 s
    // 1 + 3 = 4 seconds have passed, so the turn at about 3.4 is over and the next second's swim
    // must go right.
    EXPECT_TRUE(fish->turned);
    // The turned fish is mirrored, so its label has to be mirrored once more to read normally.
    EXPECT_FALSE(fish->children()[0]->WorldMatrix().Mirrored());
    const float turnedAt = fish->position().x;
    h.Wait(1);
    EXPECT_GT(fish->position().x, turnedAt);
}

TEST_F(EngineDemoTest, TheCountdownStepsBySecondsAndEndsWithAWord) {
    h.Tap("StartCountdownButton");
    EXPECT_EQ(h.TextOf("SequenceText"), "Ready");
    h.Wait(1);
    EXPECT_EQ(h.TextOf("SequenceText"), "Set");
    h.Wait(2.1);
    EXPECT_EQ(h.TextOf("SequenceText"), "Done");
    EXPECT_TRUE(h.audio.WasPlayed("voice/word-000"));
}

TEST_F(EngineDemoTest, AScriptDrivesTheScreenAndStopsAtTheFirstFailure) {
    std::istringstream good(
        "# a name, a panel\n"
        "tap NameField\ntype Zoë\nback\nexpect-text NameField Zoë\n"
        "tap InformationCanvas\nexpect-text InformationRedX Close\n"
        "tap InformationRedX\nexpect-screen EngineDemo\n");
    std::ostringstream errors;
    EXPECT_EQ(RunScript(h, good, errors), 0) << errors.str();
    EXPECT_EQ(h.Find("InformationPanel")->localScale.x, 0);

    std::istringstream bad("frames 1\nexpect-screen Home\ntap NoSuchButton\n");
    EXPECT_EQ(RunScript(h, bad, errors), 1);
    EXPECT_EQ(errors.str(),
              "Script line 2 failed: expect-screen Home (the screen is EngineDemo)\n");
}

TEST_F(EngineDemoTest, AScreenshotIsAPng) {
    // Named after this run: other checkouts may run the same test at the same time.
    const auto path = std::filesystem::temp_directory_path() /
                      ("wordreef-engine-demo-" + std::to_string(getpid()) + ".png");
    // An assertion, because file_size throws when the file does not exist.
    ASSERT_TRUE(h.Screenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10'000u);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace wr
