// "EngineDemo": a developers' screen that exercises the engine. Reached only with --screen.
#include <string>

#include "app/screens.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/follow_pointer.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {
namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{30, 30, 40, 255};

// Does nothing on a screen without a StatusText, but an object of that name must carry a Text,
// because the result of Get is used unchecked.
void SetStatus(Screen& screen, const std::string& text) {
    if (Object* status = screen.Find("StatusText")) status->Get<Text>()->text = text;
}

// Swims sideways and turns about at the side walls; its label is counter-turned to stay readable.
class DemoSwimmer final : public Behaviour {
  public:
    // The speed is in units a second, whatever the frame rate: at 120 a frame of a 60th of a
    // second moves the fish 2 units.
    explicit DemoSwimmer(float speed) : speed_(speed) {}
    void Update() override {
        // The step is subtracted, so a direction of 1 swims towards smaller x and -1 towards
        // larger x.
        if (!held_) object().localPosition.x -= speed_ * direction_ * deltaTime();
    }
    // Only the side walls carry this tag, so meeting another swimmer or a pearl changes nothing.
    void OnTriggerEnter(Object& other) override {
        if (other.tag() != "SideOfTank") return;
        direction_ = -direction_;
        object().Rotate180AboutY();
        // The children turn with their parent, so a second half turn of their own cancels the
        // first and the word reads the right way round.
        for (auto& child : object().children()) child->Rotate180AboutY();
    }
    // Its FollowPointer moves it while it is held.
    void OnPointerDown(const PointerEvent&) override { held_ = true; }
    // Swimming resumes from wherever the fish was let go, in the direction it had before.
    void OnPointerUp(const PointerEvent&) override { held_ = false; }

  private:
    float speed_;
    float direction_ = 1;
    bool held_ = false;
};

// A letter dragged onto the place with the same letter locks there.
class DemoPearl final : public Behaviour {
  public:
    // Both tags are tested because locking changes them: a filled place takes no second pearl, and
    // a locked pearl ignores further places.
    void OnTriggerEnter(Object& other) override {
        if (other.tag() != "CorrectPearl" || object().tag() != "GuessPearl") return;
        if (other.Get<Text>()->text != object().Get<Text>()->text) return;
        const Vec3 place = other.position();
        // The pearl takes the place's x and y but keeps its own z, which is 10 where the place has
        // 0.
        object().SetPosition({place.x, place.y, object().position().z});
        // From here on neither a dynamic body nor the pointer may move the pearl, so the body
        // turns kinematic and FollowPointer is switched off below.
        object().Get<RigidBody>()->type = RigidBody::Type::Kinematic;
        object().SetTag("FilledPearl");
        other.SetTag("FilledPearl");
        object().Get<FollowPointer>()->enabled = false;
        object().GetOrAdd<AudioSource>().Play("sfx/pop");
        SetStatus(screen(), "Locked " + object().Get<Text>()->text);
    }
};

// The screen's controller: the Back key and the timed sequence.
class DemoController final : public Behaviour {
  public:
    void Update() override {
        if (input().backPressed()) SetStatus(screen(), "Back key");
    }
    // A click during a running countdown is ignored, so two tasks never write to SequenceText in
    // turn. The flag is cleared only when the task reaches its end.
    void StartCountdown() {
        if (!running_) StartTask(Countdown());
    }

  private:
    Task Countdown() {
        running_ = true;
        // The reference is held across the waits below, so the label has to live as long as the
        // task does.
        Text& label = *screen().Find("SequenceText")->Get<Text>();
        // Each word stands for one second, so "Done" appears about three seconds after the start.
        for (const char* step : {"Ready", "Set", "Go!"}) {
            label.text = step;
            co_await Wait(1);
        }
        object().GetOrAdd<AudioSource>().Play("voice/word-000");
        label.text = "Done";
        running_ = false;
    }
    bool running_ = false;
};

// The position is relative to the parent. The object is returned so that callers can add more to
// it, as DemoButton does with an Image and a Button.
Object& Label(Object& parent, std::string_view name, std::string text, Vec3 at, Vec2 size,
              float fontSize, Color color = kWhite) {
    Object& o = parent.AddChild(name);
    o.localPosition = at;
    o.size = size;
    o.Add<Text>(std::move(text), fontSize, color);
    return o;
}

// The button is one object: its text, its background and its click handler are all components of
// it, so its size is also that of the label.
Object& DemoButton(Object& parent, std::string_view name, std::string text, Vec3 at,
                   std::function<void()> onClick) {
    Object& o = Label(parent, name, std::move(text), at, {300, 90}, 40, kInk);
    o.Add<Image>("", Color{255, 205, 80, 255});
    o.Add<Button>().onClick = std::move(onClick);
    return o;
}

// The swimmer template: a body with a label that must stay readable when it turns.
Template Swimmer(const std::string& word, Color color, float speed) {
    // The lambda captures by value, so the template can be used after the arguments of Swimmer are
    // gone.
    return [=](Object& o) {
        o.SetName("Swimmer" + word);
        o.SetTag("GreenFish");
        o.size = {180, 110};
        o.Add<Image>("GreenFishLevel1", color);
        // The radius is half the height of 110, so the circle leaves out the ends of the 180 wide
        // body.
        o.Add<CircleCollider>(55.f);
        o.Add<RigidBody>(RigidBody::Type::Kinematic);
        o.Add<DemoSwimmer>(speed);
        o.Add<FollowPointer>();
        // The word is a child and not a component of the fish, because DemoSwimmer counter-turns
        // only children.
        Label(o, "Text", word, {0, 0, 0}, {170, 60}, 44, kInk).SetTag("Text");
    };
}

void BuildEngineDemo(Screen& s) {
    Engine& engine = s.engine();
    Object& root = s.root();
    Object& background = s.Create("Background");
    background.size = {1920, 1080};
    background.Add<Image>("", Color{20, 90, 150, 255});
    Label(root, "TitleText", "Engine demo", {0, 480, 0}, {1200, 100}, 64).Get<Text>()->bold = true;
    Label(root, "StatusText", "Tap, drag, type", {0, 400, 0}, {1200, 70}, 40);

    // The tank: sand, two side walls and three swimmers.
    Object& sand = s.Create("Sand");
    sand.localPosition = {0, -10, 0};
    sand.size = {1800, 20};
    sand.Add<Image>("", Color{230, 200, 140, 255});
    // Each wall is 40 wide, so the inner faces stand at -860 and 860. As triggers they report the
    // touch that makes a swimmer turn.
    for (float x : {-880.f, 880.f}) {
        Object& wall = s.Create("SideOfTank");
        wall.SetTag("SideOfTank");
        wall.localPosition = {x, 180, 0};
        wall.size = {40, 360};
        wall.Add<Image>("", Color{90, 160, 210, 255});
        wall.Add<BoxCollider>(Vec2{40, 360}).isTrigger = true;
    }
    Object& tank = s.Create("Tank");
    const char* words[] = {"the", "and", "see"};
    const Color colours[] = {{120, 220, 120, 255}, {255, 170, 80, 255}, {240, 240, 120, 255}};
    for (int i = 0; i < 3; ++i) {
        // The three speeds come to 120, 180 and 240.
        Object& fish = s.Place(Swimmer(words[i], colours[i], 120.f + 60.f * i), tank);
        // This gives (-400, 60), (0, 160) and (400, 260), all between the walls, which reach from
        // y 0 to 360.
        fish.localPosition = {-400.f + 400.f * i, 60.f + 100.f * i, 10};
    }

    // Letters to drag onto their places.
    const std::string letters = "cat";
    for (int i = 0; i < 3; ++i) {
        Object& place = s.Create("Place" + std::to_string(i));
        place.SetTag("CorrectPearl");
        place.localPosition = {-700.f + 130.f * i, -130, 0};
        place.size = {100, 100};
        place.Add<Image>("", Color{255, 255, 255, 90});
        place.Add<Text>(letters.substr(i, 1), 50, Color{255, 255, 255, 160});
        // With the pearl's radius of 30 the circles meet when the centres are 50 apart, so a pearl
        // locks before it lies exactly on its place.
        place.Add<CircleCollider>(20.f).isTrigger = true;

        Object& pearl = s.Create("Pearl" + letters.substr(i, 1));
        pearl.SetTag("GuessPearl");
        // The shift by one keeps each pearl from starting below its own place: "c" starts under
        // the second, "a" under the third and "t" under the first.
        pearl.localPosition = {-700.f + 130.f * ((i + 1) % 3), -300, 10};
        pearl.size = {100, 100};
        pearl.Add<Image>("Pearl", Color{250, 230, 245, 255});
        pearl.Add<Text>(letters.substr(i, 1), 56, kInk);
        pearl.Add<CircleCollider>(30.f);
        pearl.Add<RigidBody>();
        pearl.Add<FollowPointer>();
        pearl.Add<DemoPearl>();
    }

    // A name field, a sound and a timed sequence.
    Object& field = Label(root, "NameField", "", {350, -130, 0}, {500, 90}, 44, kInk);
    field.Add<Image>("", kWhite);
    InputField& input = field.Add<InputField>();
    input.placeholder = "Type a name";
    input.characterLimit = 12;
    input.onEndEdit = [&s](const std::string& name) { SetStatus(s, "Hello " + name); };

    Object& controller = s.Create("DemoController");
    DemoController& demo = controller.Add<DemoController>();
    DemoButton(root, "PlaySoundButton", "Sound", {-180, -300, 0},
               [&engine] { engine.audio().Play("sfx/coin"); });
    DemoButton(root, "StartCountdownButton", "Countdown", {140, -300, 0},
               [demo = Ref(&demo)] { demo->StartCountdown(); });
    Label(root, "SequenceText", "", {140, -400, 0}, {300, 70}, 44);

    // A pop-up panel, shown and hidden by scale.
    DemoButton(root, "InformationCanvas", "Panel", {470, -300, 0},
               [&s] { s.Find("InformationPanel")->Get<CanvasGroup>()->Show(); });
    Object& disabled = DemoButton(root, "DisabledButton", "Disabled", {800, -300, 0}, [] {});
    disabled.Get<Button>()->interactable = false;
    Object& panel = s.Create("InformationPanel");
    panel.size = {900, 500};
    panel.Add<Image>("", Color{250, 245, 230, 245});
    // The panel starts hidden, and only the Panel button brings it up.
    panel.Add<CanvasGroup>().Hide();
    Label(panel, "InformationText", "A panel: Show() scales it to 1, Hide() to 0.", {0, 60, 0},
          {800, 200}, 48, kInk);
    DemoButton(panel, "InformationRedX", "Close", {0, -150, 0},
               [&s] { s.Find("InformationPanel")->Get<CanvasGroup>()->Hide(); });
}

}  // namespace

// The name must match the entry in the list of screens that need no player, or the demo would be
// sent back to Home when nobody is chosen.
void RegisterEngineDemo(ScreenRegistry& registry) {
    registry.Add("EngineDemo", BuildEngineDemo);
}

}  // namespace wr
