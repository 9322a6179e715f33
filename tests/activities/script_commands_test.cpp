// The script commands that drive activities: dragging onto a moving target, dragging a label,
// loading a screen and checking what was heard.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/harness.h"
#include "engine/script.h"
#include "engine/ui.h"

namespace wr {
namespace {

// Swims right, as a fish would.
struct Swimmer : Behaviour {
    void Update() override { object().localPosition.x += 4; }
};

// Notes where the finger let go, in design units.
struct DropProbe : Behaviour {
    // A position far outside the screen means that the piece was never let go.
    Vec3 droppedAt{-9999, -9999, 0};
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent& e) override {
        droppedAt = engine().camera().ScreenToWorld({e.position.x, e.position.y, 10});
    }
};

struct Speaker : Behaviour {
    // Plays as soon as the screen starts, so loading it is enough to be heard.
    void Start() override { object().GetOrAdd<AudioSource>().Play("voice/word-007"); }
};

// Builds a piece that can be dragged and remembers its drop. The letter sits on a child object, so
// a command that looks for a text has to get from the label to the piece around it. The
// CanvasGroup lets a test lock a single piece.
Object& Piece(Screen& s, std::string_view name, Vec3 at, std::string_view letter) {
    Object& piece = s.Create(name);
    piece.localPosition = at;
    piece.size = {120, 120};
    piece.Add<Image>();
    piece.Add<CanvasGroup>();
    piece.Add<DropProbe>();
    Object& label = s.Create(std::string(name) + "Letter", &piece);
    label.size = {100, 100};
    label.Add<Text>(std::string(letter));
    return piece;
}

struct ScriptCommandsTest : ::testing::Test {
    Harness h{[](ScreenRegistry& r) {
        r.Add("Tank", [](Screen& s) {
            Object& fish = s.Create("Fish");
            fish.localPosition = {-300, 100, 0};
            fish.Add<Swimmer>();
            Piece(s, "Shark", {0, -300, 0}, "");
            // Created before the loose pearl with the same letter, so a search that ignored
            // `interactable` would take this one first.
            Piece(s, "LockedPearl", {-600, -300, 0}, "b").Get<CanvasGroup>()->interactable = false;
            Piece(s, "LoosePearl", {600, -300, 0}, "b");
        });
        r.Add("Speaking", [](Screen& s) { s.Create("Voice").Add<Speaker>(); });
    }};
    void SetUp() override { h.Open("Tank"); }
    // Runs a script against the open harness and returns its status, 0 when every command succeeds
    // and 1 when one fails. The harness outlives the call, so a later script goes on from the same
    // screen. What the script printed is copied to `errors` if asked for.
    int Run(const std::string& script, std::string* errors = nullptr) {
        std::istringstream in(script);
        std::ostringstream out;
        const int status = RunScript(h, in, out);
        if (errors) *errors = out.str();
        return status;
    }
    Vec3 DroppedAt(std::string_view name) { return h.Find(name)->Get<DropProbe>()->droppedAt; }
};

TEST_F(ScriptCommandsTest, DragOntoFollowsTheTargetAndLetsGoWhereItIsNow) {
    ASSERT_EQ(Run("drag-onto Shark Fish\n"), 0);
    const Vec3 fish = h.Find("Fish")->position();
    // At 4 units a frame, passing -260 means the fish swam for more than ten frames, so a drag to
    // its starting point would miss.
    EXPECT_GT(fish.x, -300 + 4 * 10);  // it swam on during the drag
    // Allows the one frame, 4 units, that the fish may swim between the release and this reading,
    // and a little rounding.
    EXPECT_NEAR(DroppedAt("Shark").x, fish.x, 4.5);
    EXPECT_NEAR(DroppedAt("Shark").y, 100, 1);
}

TEST_F(ScriptCommandsTest, DragTextTakesTheFirstInteractableObjectWithThatLabel) {
    ASSERT_EQ(Run("drag-text b Fish\n"), 0);
    // Still the starting value: the locked pearl was never let go, so it was passed over.
    EXPECT_EQ(DroppedAt("LockedPearl").x, -9999);
    EXPECT_NEAR(DroppedAt("LoosePearl").y, 100, 1);
}

TEST_F(ScriptCommandsTest, LoadOpensAScreenAndExpectSoundLooksOnlySinceTheLastCheck) {
    ASSERT_EQ(Run("load Speaking\nexpect-screen Speaking\nexpect-sound voice/word-007\n"), 0);
    std::string errors;
    h.Open("Speaking");
    EXPECT_EQ(Run("expect-sound voice/word-007\nexpect-sound voice/word-007\n", &errors), 1);
    EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("since the last check: nothing"), std::string::npos) << errors;
}

TEST_F(ScriptCommandsTest, ACommandWithoutItsObjectFailsAndSaysWhy) {
    // Each line runs as its own script on the tank screen, where the labels read only "b" or
    // nothing and no sound plays. A single argument counts as the first one, so "drag-text Fish"
    // lacks its target.
    const std::pair<const char*, const char*> cases[] = {
        {"drag-onto Shark Nobody", "(no active object named Nobody)"},
        {"drag-onto Nobody Fish", "(no active object named Nobody)"},
        {"drag-onto Shark", "(needs NAME TARGET)"},
        {"drag-text c Fish", "(no interactable object reads c)"},
        {"drag-text Fish", "(needs TEXT TARGET)"},
        {"load", "(needs a screen name)"},
        {"expect-sound voice/word-001", "(not played; since the last check: nothing)"},
    };
    for (const auto& [line, why] : cases) {
        std::string errors;
        EXPECT_EQ(Run(std::string(line) + "\n", &errors), 1) << line;
        // Looks for the reason anywhere in the output, so the text around it may change freely.
        EXPECT_NE(errors.find(why), std::string::npos) << errors;
    }
}

}  // namespace
}  // namespace wr
