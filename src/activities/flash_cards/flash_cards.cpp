/*
 * Runs a catching game in which the child drags a shark onto fish that carry words. The controller
 * places one fish at a time; a contact while the shark is steered destroys it, raises the shared
 * static count and speaks the word at the new count, and the next fish comes once the sound has
 * ended. That count picks the spoken word, the label and the word said on a tap, so it has to
 * change before they are read. The last catch pays a coin and starts the congratulations instead.
 */
#include "activities/flash_cards/flash_cards.h"

#include "activities/frame/activity_layout.h"
#include "activities/frame/waypoint_mover.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/particle_burst.h"
#include "engine/swim_wave.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "platform/log.h"
#include "screens/current_player.h"
#include "screens/pop_up_canvas.h"

namespace wr {

const ActivityRow kFlashCards{.directions = "voice/directions-flash-cards",
                              .inputLockingTime = 0.6f,
                              .fireworksFirst = true,
                              .nextScene = "FlashCardQuiz"};

// ---- FlipFlashCards ----

int FlipFlashCards::count = 0;

FlipFlashCards::FlipFlashCards() : Activity(kFlashCards) {
    coinAudio.clear();  // the end coin flies to the coins without a sound
}

const std::string& FlipFlashCards::GetWord() {
    return GameManager::gm->wl.SightWords[CurrentWordAt(count)];
}

void FlipFlashCards::Awake() {
    Activity::Awake();
    // The count is static and outlives the screen, so a second visit would otherwise go on from
    // where the last one stopped.
    ResetCount();
    isDirectionsDone = false;
    newParent = &object();
}

// The hand carries the shark into the middle of the water, where the fish swim.
void FlipFlashCards::ShowMove() {
    if (Object* shark = screen().FindWithTag("Shark"))
        ShowGesture(screen(), shark->position(), {0, 0, shark->position().z}, shark);
}

void FlipFlashCards::DirectionsDone() {
    isDirectionsDone = true;
    greenFish = screen().FindWithTag("GreenFish");
    if (!greenFish) NewGreenFish();
}

void FlipFlashCards::Update() {
    // Fills the water when it holds no fish, except while FishAfterWord waits: without fishComing_
    // the next fish would arrive in the middle of the word.
    if (isDirectionsDone && count <= 9 && !greenFish && !fishComing_) {
        log().Line("Update Green Fish");
        NewGreenFish();
    }
}

// The fish swims in from the side it faces away from, or from the other side when the shark
// waits near that one: it never comes within the shark's reach by itself.
void FlipFlashCards::NewGreenFish() {
    Object& fish = screen().Place(greenFishPrefab, *newParent);
    fish.localScale = {1, 1, 1};
    FlashCardFish& swimmer = *fish.Get<FlashCardFish>();
    const float y = float(random().Range(-200, 200));
    // Direction 1 swims left and so enters at +kEntryX, -1 at -kEntryX. The lambda reads direction
    // afresh, so the call after TurnAround gives the opposite side at the same height.
    auto entry = [&] { return float(swimmer.direction) * kEntryX; };
    fish.localPosition = {entry(), y, 10};
    if (const Object* shark = screen().FindWithTag("Shark")) {
        const Vec3 d = shark->position() - fish.position();
        if (d.x * d.x + d.y * d.y < kReach * kReach) {
            swimmer.TurnAround();
            fish.localPosition = {entry(), y, 10};
        }
    }
    greenFish = &fish;
    fishCollider = fish.Get<CircleCollider>();
    // Comes after fishCollider is set, since the lock works on that collider.
    LockInput();
}

void FlipFlashCards::NextFishAfterWord() {
    fishComing_ = true;
    StartTask(FishAfterWord());
}

Task FlipFlashCards::FishAfterWord() {
    co_await NextFrame();  // the shark's word starts in this frame (WordAudio::PlayAudio)
    co_await engine().audio().UntilSilent();
    // No wait lies between this line and the next, so Update cannot find the flag down and the
    // water still empty.
    fishComing_ = false;
    NewGreenFish();
}

// A new fish cannot be caught at once: the shark passes through it for inputLockingTime.
void FlipFlashCards::LockInput() {
    // As a trigger, the fish gives the shark no OnCollisionEnter, which is where a catch happens.
    // There is no collider before the first fish, hence the check.
    if (fishCollider) fishCollider->isTrigger = true;
    Activity::LockInput();
}

void FlipFlashCards::UnlockInput() {
    if (fishCollider) fishCollider->isTrigger = false;
    Activity::UnlockInput();
}

// ---- Shark ----

void Shark::Awake() {
    if (Object* controller = screen().FindWithTag("GameController"))
        ffc = controller->Get<FlipFlashCards>();
    wa = &object().GetOrAdd<WordAudio>();
    SetSharkLocation();
}

void Shark::SetSharkLocation() {
    if (object().tag() != "Shark") return;
    x = random().Range(-20, 20);
    y = float(random().Range(-20, 20));
    object().localPosition = {float(x), y, 10};
}

void Shark::Update() {
    object().SetAsLastSibling();
    if (!dragged_) return;
    const auto& touches = input().touches();
    if (touches.empty()) return;
    const Touch& first = touches.front();
    if (first.phase != TouchPhase::Stationary && first.phase != TouchPhase::Moved) return;
    // A world position, because the shark's parent is offset: the same numbers in localPosition
    // would land 620 to the left of the finger and 280 below it.
    object().SetPosition(engine().camera().ScreenToWorld({first.position.x, first.position.y, 1}));
}

void Shark::OnPointerDown(const PointerEvent&) {
    dragged_ = true;
}

void Shark::OnPointerUp(const PointerEvent&) {
    dragged_ = false;
    releasedAt_ = time();
}

// Still true for kCatchAfterRelease after the finger lifts, so a flick can catch. Past that, a
// fish that swims into the resting shark is left alone.
bool Shark::Steered() const {
    return dragged_ || time() - releasedAt_ < kCatchAfterRelease;
}

// A catch takes the fish off the water in this frame; a destroyed fish gets no second contact.
void Shark::OnCollisionEnter(Object& other) {
    if (other.tag() != "GreenFish" || !ffc || !Steered()) return;
    other.Destroy();
    StartTask(Bite());
    // The count starts at 0, so kFish - 1 marks the last fish, and the count stays there.
    if (FlipFlashCards::GetCount() >= FlipFlashCards::kFish - 1) {
        LoadNextScene();
        return;
    }
    // Raised before the word is spoken: the first catch takes the count from 0 to 1, so word 1 is
    // heard and the next fish's SetWord reads the same one.
    FlipFlashCards::IncreaseCount();
    wa->PlayAudio(FlipFlashCards::GetCount());
    ffc->NextFishAfterWord();
}

void SayWordOnTap::OnPointerDown(const PointerEvent&) {
    if (Object* controller = screen().FindWithTag("GameController"))
        if (auto* cards = controller->Get<FlipFlashCards>())
            cards->SpeakWord(Activity::CurrentWordAt(FlipFlashCards::GetCount()));
}

// The jaws snap: the shark swells for a moment and bubbles rise.
Task Shark::Bite() {
    for (auto& child : object().children())
        if (auto* bubbles = child->Get<ParticleBurst>()) bubbles->Play();
    // The picture has to be the first child. Scaling it alone leaves the shark, which carries the
    // collider, at its own size.
    Object& picture = *object().children().front();
    co_await ScaleTo(picture, {1.25f, 1.25f, 1}, 0.08, Ease::Out);
    co_await ScaleTo(picture, {1, 1, 1}, 0.15, Ease::In);
}

void Shark::LoadNextScene() {
    ffc->PayCoins(1);
    if (Object* trail = screen().Find("CoinTrail")) {
        // The mover makes its coin under the trail, so the trail goes to the shark first and the
        // coin sets out from the catch.
        trail->SetPosition(object().position());
        trail->Get<WaypointMover>()->CreateCoinThenMove();
    }
    PlayCongrats();
}

// The controller's frame shows the praise and leaves.
void Shark::PlayCongrats() {
    ffc->PlayCongrats();
}

// ---- FlashCardFish ----

void FlashCardFish::Awake() {
    scene = screen().name();
    // A fish not meant to swim sideways still creeps at a twentieth of its speed.
    horizontalAllowed = isMoveLeftAndRight ? 1.f : 0.05f;
    if (!OnFlashCards()) return;
    // The first fish enters at the right, away from the shark's start; later ones choose their
    // direction at random.
    if (FlipFlashCards::GetCount() == 0)
        direction = 1;
    else
        SetDirection();
    FCText = FindLabel();
    // A fish turned by SetDirection carries its label round with it, which would leave the word
    // mirrored.
    if (FCText && object().EulerY() == 180 && !FCText->turned) StartTask(FlipTextStart());
}

void FlashCardFish::Start() {
    // The swimmer's own counter for SwimWaveStep, not the word count of FlipFlashCards.
    count = 0;
    if (OnFlashCards()) StartTask(WagTail());
    // On the flash cards NewGreenFish chooses the place, which the random one below would
    // overwrite.
    if (scene != "Aquarium") return;
    x = random().Range(-400, 400);
    y = float(random().Range(-300, 300));
    object().localPosition = {float(x), y, 10};
    rand = random().Range(0.3f, 0.7f) * float(upDownRange);
    countStraight = 0;
    randStraight = float(random().Range(goStraight, goStraight + 50));
    SetDirection();
}

Object* FlashCardFish::FindLabel() const {
    for (auto& child : object().children())
        if (child->tag() == "Text") return child.get();
    return nullptr;
}

void FlashCardFish::SetWord() {
    word = FlipFlashCards::GetWord();
    // The word is taken once, so a later rise of the count does not change the label of a fish
    // already swimming.
    wordSet = true;
    if (FCText)
        if (auto* text = FCText->Get<Text>()) text->text = word;
}

void FlashCardFish::SetDirection() {
    direction = random().Range(0, 2) == 0 ? -1 : 1;
    // An unturned fish faces left, the way direction 1 swims, so only -1 needs a turn, and an
    // object already turned must not be turned back.
    if (direction == -1 && !object().turned) object().Rotate180AboutY();
}

void FlashCardFish::TurnAround() {
    direction = -direction;
    object().Rotate180AboutY();
    if (object().tag() == "GreenFish" && OnFlashCards()) FlipText();
}

void FlashCardFish::FlipText() {
    FCText = FindLabel();
    if (FCText) FCText->GetOrAdd<CountDownText>().FlipText();
}

Task FlashCardFish::FlipTextStart() {
    co_await NextFrame();
    if (FCText) FCText->GetOrAdd<CountDownText>().FlipText();
}

// The picture (the template's first child) swings a little either way as the fish swims.
Task FlashCardFish::WagTail() {
    Object& picture = *object().children().front();
    // Half a stroke first: the angle goes 0, -4, 4, -4, so the strokes of 8 stay centred on level.
    // The loop after it has no end of its own.
    co_await RotateBy(picture, -4, 0.2);
    for (;;) {
        co_await RotateBy(picture, 8, 0.4);
        co_await RotateBy(picture, -8, 0.4);
    }
}

void FlashCardFish::Update() {
    if (OnFlashCards()) {
        // Looked up before SetWord, which writes into the label and is not run again once wordSet
        // is true.
        if (!FCText) FCText = FindLabel();
        if (!wordSet) SetWord();
    }
    Vec3& at = object().localPosition;
    // Direction 1 lowers x: at moveSpeed 200 and full horizontalAllowed, a frame of 1/60 s moves
    // the fish about 3.3 units left.
    at.x += -1 * deltaTime() * float(moveSpeed * direction) * horizontalAllowed;

    // Vertical steps are per frame, not per second.
    at.y +=
        SwimWaveStep(upDownRange, goStraight, rand, randStraight, countStraight, count, random());
}

void FlashCardFish::Push(int steps, float up, bool along) {
    Vec3& at = object().localPosition;
    // The steps all run within one call. With 30 steps and a frame of 1/60 s the fish moves 30 ×
    // 0.7 / 60 = 0.35 units up or down, and 0.5 along when asked, whatever its moveSpeed.
    for (int i = 0; i < steps; ++i) {
        at.y += up * deltaTime() * 0.7f;
        if (along) at.x += -1 * deltaTime() * float(direction) * horizontalAllowed;
    }
}

void FlashCardFish::OnTriggerEnter(Object& other) {
    if (other.tag() == "TopOfTank") {
        Push(30, -1, true);
    } else if (other.tag() == "BottomOfTank") {
        Push(30, 1, true);
    } else if (other.tag() == "SideOfTank") {
        // Only a fish swimming out turns; one coming in from that side swims on.
        const bool outward = (other.position().x < object().position().x) == (direction == 1);
        // Direction 1 swims left. At x = -760 the left zone's centre, -900, is the lower, so both
        // comparisons are true and the fish turns; at x = 800 beside the right zone, 900 < 800 is
        // false and it swims on.
        if (outward) TurnAround();
    }
}

void FlashCardFish::OnTriggerStay(Object& other) {
    if (other.tag() == "TopOfTank") Push(30, -1, false);
    if (other.tag() == "BottomOfTank") Push(30, 1, false);
}

// ---- Layout ----

namespace {

// Named after its tag, so scripts find it.
Object& Tagged(Screen& screen, Object* parent, const char* tag) {
    Object& o = screen.Create(tag, parent);
    o.SetTag(tag);
    return o;
}

void Zone(Screen& screen, Object& tank, const char* tag, Vec2 at, Vec2 size) {
    Object& zone = Tagged(screen, &tank, tag);
    zone.localPosition = {at.x, at.y, 0};
    zone.Add<BoxCollider>(size).isTrigger = true;
}

void GreenFishTemplate(Object& fish) {
    Screen& screen = fish.screen();
    fish.SetName("GreenFish");
    fish.SetTag("GreenFish");
    // Created before the label, because WagTail swings the first child.
    Object& picture = screen.Create("GreenFishPicture", &fish);
    picture.size = {260, 170};
    picture.turned = true;  // the drawing faces right; an unturned fish swims left
    picture.Add<Image>("FlashCardFish");
    Object& label = Tagged(screen, &fish, "Text");
    label.localPosition = {0, -120, 0};
    label.size = {280, 100};
    label.Add<Image>("", Color{255, 255, 255, 235});
    Text& text = label.Add<Text>("", 72, widgets::kInk);
    text.bold = true;
    text.wrap = false;
    fish.Add<CircleCollider>(80.f);
    fish.Add<RigidBody>(RigidBody::Type::Kinematic);
    fish.Add<FlashCardFish>();
    fish.Add<SayWordOnTap>();
}

void CoinTemplate(Object& coin) {
    coin.SetName("FlyingCoin");
    coin.size = {130, 130};
    coin.Add<Image>("Coin");
}

void BuildFlashCards(Screen& screen) {
    widgets::Background(screen, "WaterBackground");
    Object& tank = screen.Create("Tank");
    // This band covers y from 420 to 540, and the bottom one mirrors it. With its radius of 80 a
    // fish touches it from 340, well clear of the ±200 in which NewGreenFish places it.
    Zone(screen, tank, "TopOfTank", {0, 480}, {1920, 120});
    Zone(screen, tank, "BottomOfTank", {0, -480}, {1920, 120});
    Zone(screen, tank, "SideOfTank", {-900, 0}, {120, 1080});
    Zone(screen, tank, "SideOfTank", {900, 0}, {120, 1080});

    // Built before the shark, whose Awake looks for it by tag.
    Object& controller = Tagged(screen, &tank, "GameController");
    FlipFlashCards& cards = controller.Add<FlipFlashCards>();
    cards.greenFishPrefab = GreenFishTemplate;

    // The shark waits at the lower left, away from where the fish come in.
    Object& sharkStart = screen.Create("SharkStart", &tank);
    sharkStart.localPosition = {-620, -280, 0};
    Object& shark = Tagged(screen, &sharkStart, "Shark");
    // The shark's first child, as Bite expects; the bubbles come second.
    Object& sharkPicture = screen.Create("SharkPicture", &shark);
    sharkPicture.size = {340, 240};
    sharkPicture.Add<Image>("Shark");
    Object& bubbles = screen.Create("SharkBubbles", &shark);
    bubbles.localPosition = {110, 20, 0};
    ParticleBurst& burst = bubbles.Add<ParticleBurst>();
    burst.picture = "Pearl";
    burst.count = 12;
    burst.size = 30;
    burst.speed = 260;
    burst.gravity = 300;
    burst.lifetime = 0.9f;
    shark.Add<CircleCollider>(100.f);
    shark.Add<RigidBody>(RigidBody::Type::Kinematic);
    // The shark speaks each later word; the controller speaks the directions.
    shark.Add<WordAudio>();
    shark.Add<Shark>();

    PlaceHomeButton(screen, cards);
    PlaceCongratsCanvas(screen);
    // Above the overlay: the child sees the coin land on the count.
    Object& coins = PlaceCoinTracker(screen);

    Object& trail = screen.Create("CoinTrail");
    Object& end = Tagged(screen, nullptr, "EndCoinTrail");
    // Copied from the coin display, so moving the display moves the flying coin's goal with it.
    end.localPosition = coins.localPosition;
    WaypointMover& mover = trail.Add<WaypointMover>();
    mover.movableObject = CoinTemplate;
    mover.parentObject = &trail;
    mover.myWaypoints = {&end};
    mover.moveSpeed = 1500;
    PopUpCanvas::Place(screen, "Move the shark onto the fish to catch it and hear its word.");
}

}  // namespace

void RegisterFlashCards(ScreenRegistry& registry) {
    registry.Add("FlashCards", ForCurrentPlayer(BuildFlashCards));
}

}  // namespace wr
