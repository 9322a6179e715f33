/*
 * Drives the engine without a window and checks transforms, templates, screen loading, frame
 * timing, pointer input, text editing and physics contacts. A typical test registers a screen
 * builder, loads that screen, runs frames, then reads the objects or the event lists that small
 * behaviours filled. Pointer changes, and loads asked for during a frame, show their effect only
 * once that frame has run, so checks follow it. Design positions count from the middle of the
 * screen with y upwards; pointer positions are pixels from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/physics.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace wr {
namespace {

using EngineTest = EngineFixture;

TEST_F(EngineTest, ATurnedParentMirrorsItsChildrenAndATurnedLabelReadsAgain) {
    registry.Add("A", [](Screen&) {});
    engine.LoadScreen("A");
    Object& fish = engine.screen().Create("Fish");
    fish.localPosition = {100, 50, 10};
    Object& label = fish.AddChild("Text");
    label.localPosition = {30, 0, 0};
    EXPECT_FLOAT_EQ(fish.RotationY(), 0);
    fish.Rotate180AboutY();
    // The value is the y part of a quaternion, the sine of half the angle: 0 unturned, 1 at 180
    // degrees. Either sign stands for the same half turn, hence the abs.
    EXPECT_FLOAT_EQ(std::abs(fish.RotationY()), 1);
    EXPECT_FLOAT_EQ(fish.EulerY(), 180);
    // The child's offset of 30 is turned to -30, so 100 - 30 = 70.
    EXPECT_FLOAT_EQ(label.position().x, 70);  // mirrored about the fish
    EXPECT_TRUE(label.WorldMatrix().Mirrored());
    // The label's own half turn cancels its parent's, so its text reads the right way round again
    // while its place stays mirrored.
    label.Rotate180AboutY();
    EXPECT_FALSE(label.WorldMatrix().Mirrored());
    // SetPosition takes a world position and must undo the parent's turn: world x 0 is 100 to the
    // left of the fish, which is +100 in its turned space.
    label.SetPosition({0, 0, 10});
    EXPECT_FLOAT_EQ(label.localPosition.x, 100);
    EXPECT_FLOAT_EQ(label.position().x, 0);
}

TEST_F(EngineTest, PlacingATemplateTwiceGivesIndependentCopiesThatWakeBeforePlaceReturns) {
    struct Probe : Behaviour {
        // Starts at a value the template never sets, so an Awake that did not run cannot pass for
        // one that did.
        Vec3 atAwake{-1, -1, -1};
        void Awake() override { atAwake = object().localPosition; }
    };
    const Template fish = [](Object& o) {
        o.SetName("Fish");
        o.SetTag("GreenFish");
        o.localPosition = {5, 6, 7};
        o.AddChild("Text").Add<Text>("cat");
        o.Add<Probe>();
    };
    registry.Add("A", [](Screen&) {});
    engine.LoadScreen("A");
    Object& a = engine.screen().Place(fish, engine.screen().root());
    EXPECT_EQ(a.Get<Probe>()->atAwake, (Vec3{5, 6, 7}));  // set-up saw the template's values
    // Changes the first copy and its child before the second is placed; values shared with the
    // template or between copies would show up in b as 500 or "dog".
    a.localPosition.x = 500;
    a.children()[0]->Get<Text>()->text = "dog";
    Object& b = engine.screen().Place(fish, engine.screen().root());
    EXPECT_EQ(b.localPosition.x, 5);
    EXPECT_EQ(b.children()[0]->Get<Text>()->text, "cat");
    EXPECT_EQ(engine.screen().FindAllWithTag("GreenFish").size(), 2u);
    a.SetActive(false);
    EXPECT_EQ(engine.screen().FindWithTag("GreenFish"), &b);  // finds active objects only
}

TEST_F(EngineTest, AnUnknownScreenShowsComingSoonWithAWayHome) {
    registry.Add("Home", [](Screen& s) { s.Create("HomeMarker"); });
    engine.LoadScreen("Aquarium");
    // The screen keeps the name that was asked for, though no builder is registered under it.
    EXPECT_EQ(engine.screenName(), "Aquarium");
    ASSERT_NE(engine.screen().Find("HomeButton"), nullptr);
    // The built-in HomeButton lies 250 units below the middle; tapping it loads the registered
    // Home screen.
    TapAt({0, -250});
    EXPECT_EQ(engine.screenName(), "Home");
}

TEST_F(EngineTest, ALoadDuringAFrameWaitsForTheEndOfIt) {
    struct Leaver : Behaviour {
        // Points at a counter in the test, which can still be read once screen A has been left.
        int* updates;
        explicit Leaver(int* u) : updates(u) {}
        void Update() override {
            ++*updates;
            engine().LoadScreen("B");
            object().localPosition.x = 1;  // still here for the rest of the frame
        }
    };
    int updates = 0;
    registry.Add("A", [&](Screen& s) { s.Create("Leaver").Add<Leaver>(&updates); });
    registry.Add("B", [](Screen&) {});
    engine.LoadScreen("A");
    // One frame covers it all: Update runs once and asks for B, the rest of the frame finishes on
    // A, and the switch comes at its end.
    Frames(1);
    EXPECT_EQ(engine.screenName(), "B");
    EXPECT_EQ(updates, 1);
}

TEST_F(EngineTest, AFrameAfterALongPauseMovesNoFurtherThanAShortOneButWaitsRunOut) {
    // Moves by the frame's deltaTime while its task waits on game time, so one long frame shows
    // how the two differ.
    struct Mover : Behaviour {
        bool waited = false;
        void Start() override { StartTask(Later()); }
        Task Later() {
            co_await wr::Wait(3);
            waited = true;
        }
        void Update() override { object().localPosition.x += 600 * deltaTime(); }
    };
    registry.Add("A", [](Screen& s) { s.Create("Fish").Add<Mover>(); });
    engine.LoadScreen("A");
    // Lets Start run, so that the three second wait has begun before the pause. This frame also
    // moves the fish, which is why x is set back to 0 below.
    Frames(1);
    Object& fish = *engine.screen().Find("Fish");
    fish.localPosition.x = 0;
    fake.clock.Advance(30);  // the game came back from the background
    engine.Frame();
    // The step is held to a tenth of a second: 600 * 0.1 = 60, where the full 30 seconds would
    // give 18000. The wait counts the whole pause, so its 3 seconds are over.
    EXPECT_FLOAT_EQ(fish.localPosition.x, 60);
    EXPECT_TRUE(fish.Get<Mover>()->waited);
}

TEST(HarnessTest, ADrawThatTheTestDidNotQueueFailsTheFrameEvenWhereTheEngineCaughtIt) {
    struct Drawer : Behaviour {
        // Outside the range of the draw, which gives 0, 1 or 2, so it can only mean that nothing
        // was drawn yet.
        int drawn = -1;
        void Update() override { drawn = random().Range(0, 3); }
    };
    Harness h(
        [](ScreenRegistry& r) { r.Add("A", [](Screen& s) { s.Create("D").Add<Drawer>(); }); });
    // Queued before Open because opening the screen already runs Update once, and that draw uses
    // up the only number.
    h.QueueRandom(2);
    h.Open("A");
    EXPECT_EQ(h.Find("D")->Get<Drawer>()->drawn, 2);
    try {
        // The engine catches the error inside Update and logs it; the harness must still throw it
        // out of Frames, or a test could pass on a draw nobody chose.
        h.Frames(1);
        ADD_FAILURE() << "an unqueued draw went on";
    } catch (const DriverError& e) {
        EXPECT_STREQ(e.what(), "random: no scripted whole number left for [0, 3)");
    }
    EXPECT_TRUE(h.log.Contains(
        "A controller on D ended with an error: no scripted whole number left for [0, 3)"));
}

// Records the pointer hooks in the order they arrive. A drag also notes its x movement cut to a
// whole number, so a test can compare plain strings.
struct PressProbe : Behaviour {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerDrag(const PointerEvent& e) override {
        events.push_back("drag " + std::to_string(int(e.delta.x)));
    }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
};

TEST_F(EngineTest, APressGoesToTheTopmostObjectOrUpToAParentThatTakesIt) {
    registry.Add("A", [](Screen& s) {
        Object& card = s.Create("Card");
        card.size = {200, 200};
        card.Add<PressProbe>();
        Object& label = card.AddChild("Label");
        label.size = {100, 50};
        label.Add<Text>("cat");  // catches the press but has no hook: it goes to the card
        Object& under = s.Create("Under");
        under.localPosition = {500, 0, 0};
        under.size = {200, 200};
        under.Add<Image>("");
        under.Add<PressProbe>();
        Object& over = s.Create("Over");  // later sibling: drawn above Under
        over.localPosition = {500, 0, 0};
        over.size = {200, 200};
        over.Add<Image>("");
        over.Add<PressProbe>();
    });
    engine.LoadScreen("A");
    auto& card = *engine.screen().Find("Card")->Get<PressProbe>();
    // Pixel (960, 540) is the middle of the 1920 by 1080 window, so the press lands on the label
    // at the centre of the card.
    engine.input().PointerDown(-1, {960, 540});
    // A frame after each pointer change lets the hooks for that change run before the next one is
    // made.
    Frames(1);
    engine.input().PointerMove(-1, {990, 540});
    Frames(1);
    engine.input().PointerUp(-1, {990, 540});
    Frames(1);
    EXPECT_EQ(card.events, (std::vector<std::string>{"down", "drag 30", "up"}));
    TapAt({500, 0});
    // A tap gives two events, down and up, with no drag between them. Under has the same place and
    // size, and must get neither.
    EXPECT_EQ(engine.screen().Find("Over")->Get<PressProbe>()->events.size(), 2u);
    EXPECT_TRUE(engine.screen().Find("Under")->Get<PressProbe>()->events.empty());
}

TEST_F(EngineTest, AColliderOnAHiddenPanelIsNotHitEvenAtItsCentre) {
    registry.Add("A", [](Screen& s) {
        Object& panel = s.Create("Panel");
        // Hiding scales the panel to 0, which draws both pearls together at its centre. A circle
        // of radius 0 there still has distance 0 to a tap at that very point, the case this test
        // guards.
        panel.Add<CanvasGroup>().Hide();
        for (Vec3 at : {Vec3{0, 0, 0}, Vec3{300, 0, 0}}) {
            Object& pearl = panel.AddChild("Pearl");
            pearl.localPosition = at;
            if (at.x == 0)
                pearl.Add<CircleCollider>(40.f);
            else
                pearl.Add<BoxCollider>(Vec2{80, 80});
            pearl.Add<PressProbe>();
        }
    });
    engine.LoadScreen("A");
    TapAt({0, 0});
    // The second tap is where the box pearl would be if the panel were shown.
    TapAt({300, 0});
    for (auto& pearl : engine.screen().Find("Panel")->children())
        EXPECT_TRUE(pearl->Get<PressProbe>()->events.empty());
    EXPECT_EQ(engine.screen().physics().OverlapPoint({0, 0}), nullptr);
}

TEST_F(EngineTest, AButtonClicksOnlyWhileItAndItsPanelAreInteractable) {
    int clicks = 0;
    registry.Add("A", [&](Screen& s) {
        Object& panel = s.Create("Panel");
        panel.Add<CanvasGroup>();
        Object& button = panel.AddChild("PlayButton");
        button.size = {200, 100};
        button.Add<Button>().onClick = [&] { ++clicks; };
    });
    engine.LoadScreen("A");
    auto& panel = *engine.screen().Find("Panel")->Get<CanvasGroup>();
    auto& button = *engine.screen().Find("PlayButton")->Get<Button>();
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    // The two flags are switched off one at a time, to show that either alone stops the click.
    button.interactable = false;
    TapAt({0, 0});
    button.interactable = true;
    panel.interactable = false;
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    panel.Hide();  // scale 0: nothing to hit any more
    // With both flags on again, only the panel's zero scale can keep the tap from the button.
    panel.interactable = true;
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    panel.Show();
    TapAt({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EngineTest, TouchPhasesFollowTheFinger) {
    registry.Add("A", [](Screen&) {});
    engine.LoadScreen("A");
    std::vector<TouchPhase> phases;
    auto frame = [&] {
        Frames(1);
        // A failed ASSERT leaves only this lambda, not the test. The phase is then not recorded,
        // so the comparison at the end fails as well.
        ASSERT_EQ(engine.input().touchCount(), 1);
        phases.push_back(engine.input().touches()[0].phase);
    };
    engine.input().PointerDown(7, {10, 10});
    frame();
    engine.input().PointerMove(7, {20, 10});
    frame();
    // A frame with no new event: the finger is still down but has not moved, which reads as
    // Stationary.
    frame();
    engine.input().PointerUp(7, {20, 10});
    frame();
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended}));
    // A lifted finger is reported for one frame as Ended and is dropped in the next.
    Frames(1);
    EXPECT_EQ(engine.input().touchCount(), 0);
}

// SDL gives the mouse in the window's points, from the top left, and a finger as a share of the
// window; on a screen of two pixels a point both land on the pixel under them.
TEST_F(EngineTest, MouseAndFingerLandOnThePixelUnderThemOnAHighDensityScreen) {
    Input input;
    input.SetScreenSize(1920, 1080, {2, 2});
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 50;
    input.HandleEvent(press);
    input.BeginFrame();
    // Points become pixels and y is turned over: x = 100 * 2 = 200, y = 1080 - 50 * 2 = 980.
    EXPECT_EQ(input.pointerPosition(), (Vec2{200, 980}));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    input.HandleEvent(finger);
    input.BeginFrame();
    // The mouse button was never released, so it still counts as the first touch and the finger
    // comes second.
    ASSERT_EQ(input.touchCount(), 2);
    // A share of the window needs no density factor: 0.25 * 1920 = 480 and 0.5 * 1080 = 540.
    EXPECT_EQ(input.touches()[1].position, (Vec2{480, 540}));
}

TEST_F(EngineTest, TextFieldsEditWholeCharactersWithinTheirLimit) {
    registry.Add("A",
                 [](Screen& s) { s.Create("EnterName").Add<InputField>().characterLimit = 5; });
    engine.LoadScreen("A");
    auto& field = *engine.screen().Find("EnterName")->Get<InputField>();
    // The limit counts characters, not bytes: Z, o, ë, the fish and x make five, though they take
    // nine bytes, and y and z are dropped.
    field.Insert("Zoë🐟xyz");
    EXPECT_EQ(field.text, "Zoë🐟x");
    // The two calls take off x and then the fish, whose four bytes must go together or broken
    // UTF-8 would be left.
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.text, "Zoë");
    field.Backspace();
    EXPECT_EQ(field.text, "Zo");
    field.Backspace();
    field.Backspace();
    // The text is already empty here, and a further Backspace must leave it so.
    field.Backspace();
    EXPECT_EQ(field.text, "");
    // Bytes that are no UTF-8 (a cut-off "é", a stray continuation, 0xFF) and control
    // characters never reach the name.
    field.Insert(
        "a\xC3"
        "b\x80\xFF\x7F\tc\xE2\x82");
    // The literal above is split after \xC3 because a hex escape runs on over any hex digits, and
    // b is one. Its last two bytes begin a three-byte character that never ends.
    EXPECT_EQ(field.text, "abc");
}

// Physics: a kinematic swimmer meets fixed trigger walls; hooks arrive after the step and may
// destroy what they touch.
struct Swimmer : Behaviour {
    std::vector<std::string> events;
    // 600 units a second is 10 units in each 60th of a second.
    void Update() override { object().localPosition.x += 600 * deltaTime(); }
    void OnTriggerEnter(Object& other) override {
        events.push_back("enter " + other.tag());
        if (other.tag() == "Food") other.Destroy();
    }
    void OnTriggerStay(Object& other) override {
        // Keeps a run of stays as one entry. It relies on an enter having been recorded first,
        // since back() on an empty vector is undefined.
        if (events.back() != "stay " + other.tag()) events.push_back("stay " + other.tag());
    }
};

TEST_F(EngineTest, TriggersReportEnterThenStayAndHooksMayDestroy) {
    registry.Add("A", [](Screen& s) {
        Object& fish = s.Create("Fish");
        fish.Add<CircleCollider>(20.f);
        fish.Add<RigidBody>(RigidBody::Type::Kinematic);
        fish.Add<Swimmer>();
        Object& wall = s.Create("Wall");
        wall.SetTag("SideOfTank");
        wall.localPosition = {300, 0, 0};
        wall.Add<BoxCollider>(Vec2{100, 400}).isTrigger = true;
        Object& food = s.Create("Food");
        food.SetTag("Food");
        food.localPosition = {100, 0, 0};
        food.Add<CircleCollider>(10.f).isTrigger = true;
    });
    engine.LoadScreen("A");
    // 36 frames take the fish to about x = 360. It meets the food at 100 - 20 - 10 = 70 and the
    // wall at 250 - 20 = 230, and is still touching the wall, which it would leave at 370.
    Seconds(0.6);
    auto& events = engine.screen().Find("Fish")->Get<Swimmer>()->events;
    EXPECT_EQ(engine.screen().Find("Food"), nullptr);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "enter Food");
    EXPECT_EQ(events[1], "enter SideOfTank");
    EXPECT_EQ(events[2], "stay SideOfTank");
    // The point is inside the wall, which spans 250 to 350 across and -200 to 200 up, and out of
    // reach of the fish at y = 0.
    EXPECT_EQ(engine.screen().physics().OverlapPoint({300, 150}), engine.screen().Find("Wall"));
}

TEST_F(EngineTest, AControllerStartsBeforeItsFirstContact) {
    struct Starter : Behaviour {
        // startedAtContact copies started at the moment of contact. It stays false if no contact
        // comes, so the one check covers both the order and the contact.
        bool started = false, startedAtContact = false;
        void Start() override { started = true; }
        void OnTriggerEnter(Object&) override { startedAtContact = started; }
    };
    registry.Add("A", [](Screen& s) {
        Object& fish = s.Create("Fish");  // already inside the zone when the screen opens
        fish.Add<CircleCollider>(20.f);
        fish.Add<RigidBody>(RigidBody::Type::Kinematic);
        fish.Add<Starter>();
        // Zone and fish both keep the default position, so they overlap before the first step.
        s.Create("Zone").Add<CircleCollider>(50.f).isTrigger = true;
    });
    engine.LoadScreen("A");
    fake.clock.Advance(1.0 / 30);  // a first frame long enough for a physics step
    engine.Frame();
    EXPECT_TRUE(engine.screen().Find("Fish")->Get<Starter>()->startedAtContact);
}

TEST_F(EngineTest, ARigidBodyAddedInPlayMakesTheColliderMeetFixedZones) {
    registry.Add("A", [](Screen& s) {
        Object& wall = s.Create("Wall");
        wall.SetTag("SideOfTank");
        wall.localPosition = {300, 0, 0};
        wall.Add<BoxCollider>(Vec2{100, 400}).isTrigger = true;
    });
    engine.LoadScreen("A");
    Object& fish = engine.screen().Create("Fish");  // in play: each part wakes as it is added
    fish.Add<CircleCollider>(20.f);
    // The collider is already awake without a body, so adding the body must change how it meets
    // the fixed wall.
    fish.Add<RigidBody>(RigidBody::Type::Kinematic);
    Swimmer& swimmer = fish.Add<Swimmer>();
    Seconds(0.6);
    ASSERT_FALSE(swimmer.events.empty());
    EXPECT_EQ(swimmer.events[0], "enter SideOfTank");
}

TEST_F(EngineTest, DynamicBodiesAreSolidAndKinematicOnesStayPut) {
    struct Bump : Behaviour {
        int hits = 0;
        void OnCollisionEnter(Object&) override { ++hits; }
    };
    registry.Add("A", [](Screen& s) {
        Object& a = s.Create("A");
        a.Add<CircleCollider>(30.f);
        a.Add<RigidBody>();
        a.Add<Bump>();
        Object& b = s.Create("B");
        // Two radii of 30 reach 60 but the centres are 40 apart, so the bodies start 20 deep in
        // each other and A has to be pushed out.
        b.localPosition = {40, 0, 0};
        b.Add<CircleCollider>(30.f);
        b.Add<RigidBody>(RigidBody::Type::Kinematic);
    });
    engine.LoadScreen("A");
    Seconds(0.5);
    // The enter hook fires once for the contact, not again on later steps.
    EXPECT_EQ(engine.screen().Find("A")->Get<Bump>()->hits, 1);
    EXPECT_FLOAT_EQ(engine.screen().Find("B")->localPosition.x, 40);
    // The type is changed in play. As a kinematic body A must keep the position written to it
    // through the next 12 frames.
    engine.screen().Find("A")->Get<RigidBody>()->type = RigidBody::Type::Kinematic;
    engine.screen().Find("A")->localPosition = {-300, 0, 0};
    Seconds(0.2);
    EXPECT_FLOAT_EQ(engine.screen().Find("A")->localPosition.x, -300);
}

}  // namespace
}  // namespace wr
