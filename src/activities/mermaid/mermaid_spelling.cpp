#include "activities/mermaid/mermaid_spelling.h"

#include <algorithm>

#include "activities/frame/activity_layout.h"
#include "activities/frame/deal.h"
#include "activities/mermaid/mermaid_layout.h"
#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/particle_burst.h"
#include "engine/tween.h"
#include "platform/log.h"
#include "words/word_counts.h"

namespace wr {

// The mermaid never locks input; its directions also speak the word before play starts.
const ActivityRow kMermaidSpelling{.directions = "voice/directions-mermaid",
                                   .directionsTime = 3.1,
                                   .inputLockingTime = 0,
                                   .nextScene = "SelectThirdGame"};

namespace {

constexpr std::string_view kSnap = "sfx/snap";

// A pearl that locks in swells a little and settles, so the child sees it click home.
Task Snap(Object& pearl) {
    co_await ScaleTo(pearl, {1.2f, 1.2f, 1}, 0.1, Ease::Out);
    co_await ScaleTo(pearl, {1, 1, 1}, 0.2, Ease::InOut);
}

}  // namespace

// ---- MermaidSpelling ----

int MermaidSpelling::countCorrectLetters = 0;

void MermaidSpelling::Awake() {
    Activity::Awake();
    directionsPart2 = kSpellingLeadIn;
    for (size_t i = 0; i < alphabetAudio.size(); ++i)
        alphabetAudio[i] = clips::LetterClip(static_cast<unsigned char>(alphabet[i]));
    curWordAudioIndex = CurrentWordAt(GameManager::gm->GetMermaidWordNumber());
    countCorrectLetters = 0;
    randomLetterOptions.assign(randomPearlText.size(), "");
    mermaidWord = WordInPlay();
    SetupPearlLetters();
}

void MermaidSpelling::SetupPearlLetters() {
    if (mermaidWord.empty()) mermaidWord = WordInPlay();
    // A screen opened by hand for a word of another length leaves its extra places empty.
    for (size_t i = 0; i < correctPearlText.size(); ++i)
        if (correctPearlText[i])
            correctPearlText[i]->text = i < mermaidWord.size() ? mermaidWord.substr(i, 1) : "";

    // The first options copy the places, so each place has a letter that fits it; the rest are
    // random small letters. With three places for "cat" and six pearls, the options are c, a, t
    // and three random ones, which may repeat a letter of the word.
    for (size_t i = 0; i < randomLetterOptions.size(); ++i)
        randomLetterOptions[i] = i < correctPearlText.size() && correctPearlText[i]
                                     ? correctPearlText[i]->text
                                     : std::string(1, char('a' + random().Range(0, 26)));

    std::vector<std::string> shuffled = randomLetterOptions;
    Shuffle(std::span(shuffled), random());
    for (size_t i = 0; i < randomPearlText.size(); ++i)
        if (randomPearlText[i]) randomPearlText[i]->text = shuffled[i];
}

std::string MermaidSpelling::WordInPlay() const {
    const GameManager& gm = *GameManager::gm;
    return gm.wl.SightWords[CurrentWordAt(gm.GetMermaidWordNumber())];
}

bool MermaidSpelling::SayWord() {
    if (curWordAudioIndex < 0 || curWordAudioIndex >= static_cast<int>(SightWordsAudio.size())) {
        log().Line("No clip for word index " + std::to_string(curWordAudioIndex));
        return false;
    }
    _audio->Play(SightWordsAudio[curWordAudioIndex]);
    return true;
}

// The pearl of the first letter drawn onto its place.
void MermaidSpelling::ShowMove() {
    if (correctPearlText.empty() || !correctPearlText[0]) return;
    for (const Ref<Text>& pearl : randomPearlText)
        if (pearl && pearl->text == correctPearlText[0]->text)
            return ShowGesture(screen(), pearl->object().position(),
                               correctPearlText[0]->object().position());
}

void MermaidSpelling::Start() {
    if (GameManager::gm->GetMermaidWordNumber() == 0)
        StartTask(PlayDirections());
    else
        SkipDirections();
}

void MermaidSpelling::DirectionsDone() {
    StartTask(Replay());
}

Task MermaidSpelling::Replay() {
    // A word without a clip skips the wait, but the flag is still set afterwards, so the speech
    // buttons work again.
    if (SayWord()) co_await Wait(1.2);
    isDirectionsDone = true;
}

void MermaidSpelling::ReplayAudio() {
    if (!isDirectionsDone) return;
    // Closed before the task starts, so a second press, here or on the spelling button, cannot
    // start overlapping speech. The task opens it again at its end.
    isDirectionsDone = false;
    StartTask(Replay());
}

void MermaidSpelling::SpellWord() {
    if (!isDirectionsDone) return;
    isDirectionsDone = false;
    StartTask(Spell());
}

Task MermaidSpelling::Spell() {
    _audio->Play(directionsPart2);
    co_await Wait(kLeadInSeconds);
    for (char c : mermaidWord) {
        const size_t position = alphabet.find(c);
        if (position == std::string::npos) continue;
        // The remainder folds capitals onto the small letters' clips: "A" stands at 28, and 28 %
        // 28 is 0, the clip for "a"; "Z" stands at 53 and gives 25. A character outside the
        // alphabet was skipped above, without a pause.
        _audio->Play(alphabetAudio[position % alphabetAudio.size()]);
        co_await Wait(1);
    }
    isDirectionsDone = true;
}

// The word is said once it is spelled; the last one is heard out before the praise.
void MermaidSpelling::IncreaseCount() {
    ++countCorrectLetters;
    if (countCorrectLetters < static_cast<int>(mermaidWord.size())) return;
    SayWord();
    GameManager& gm = *GameManager::gm;
    // Moved on before the test below and before NewNecklace, which reads the number to find the
    // next word. With five words counted from 0, reaching 5 ends the run.
    gm.IncrementMermaidWordNumber();
    if (gm.GetMermaidWordNumber() >= kCurrentWords) {
        StartTask(LoadNextSceneAfterWord());
        return;
    }
    Coin();
}

Task MermaidSpelling::LoadNextSceneAfterWord() {
    co_await engine().audio().UntilSilent();
    LoadNextScene();
}

void MermaidSpelling::Coin() {
    // The trail is optional; the coin is paid with or without it.
    if (wm) wm->CreateCoinThenMove();
    PayCoins(1);
    StartTask(NewNecklace());
}

Task MermaidSpelling::NewNecklace() {
    co_await Wait(2.5);
    co_await Wait(0.5);
    // The counter already stands on the next word here. Its length picks the screen: a word of ten
    // characters has no necklace, so "FlashCardQuiz" is logged and loaded instead.
    mermaidWord = WordInPlay();
    const std::string next = MermaidScreenFor(mermaidWord);
    if (next == "FlashCardQuiz") log().Line("Default");
    engine().LoadScreen(next);
}

void MermaidSpelling::LoadNextScene() {
    _audio->Play(coinAudio);
    PlayCongrats();
}

// ---- GuessPearl ----

void GuessPearl::Awake() {
    rb = &object().GetOrAdd<RigidBody>();
    rb->type = RigidBody::Type::Dynamic;
    cg = &object().GetOrAdd<CanvasGroup>();
    myCollider = &object().GetOrAdd<CircleCollider>();
    follow = &object().GetOrAdd<FollowPointer>();
    follow->enabled = false;  // until the pearl is picked up
    // Carried or let go, the whole pearl stays on the screen.
    const Vec2 half = object().size * 0.5f;
    // Keeps the centre half a pearl inside each edge: 65 units for a pearl 130 across. The half
    // size is copied now, so a later change of size does not move these limits, and the pearl must
    // be no larger than the screen for the clamp to be valid.
    follow->keepWithin = [half](Vec3 at) {
        return Vec3{
            std::clamp(at.x, half.x - Camera::kDesignWidth / 2, Camera::kDesignWidth / 2 - half.x),
            std::clamp(at.y, half.y - Camera::kDesignHeight / 2,
                       Camera::kDesignHeight / 2 - half.y),
            at.z};
    };
    if (!letter) letter = object().GetInChildren<Text>();
    isMoving = false;
    // The area's bounds must be set by now; the defaults would put the pearl at 0, 0.
    SetPearlLocation();
}

void GuessPearl::SetPearlLocation() {
    x = random().Range(minX, maxX);
    y = static_cast<float>(random().Range(minY, maxY));
    object().localPosition = {static_cast<float>(x), y, 10};
}

void GuessPearl::ResetPearlLocation() {
    // A locked pearl is passed over, which keeps it in place when the same physics step also
    // brought a contact that asked it to go back.
    if (IsLoose()) SetPearlLocation();
}

void GuessPearl::MovePearl(const Collider& coll) {
    if (&coll == myCollider.get()) isMoving = true;
}

// Only a press on the round pearl picks it up, not one on the corners of its square.
void GuessPearl::OnPointerDown(const PointerEvent& e) {
    if (!IsLoose() || !myCollider) return;
    const Vec3 at = engine().camera().ScreenToWorld({e.position.x, e.position.y, 0});
    if (!myCollider->OverlapPoint({at.x, at.y})) return;
    MovePearl(*myCollider.get());
    follow->enabled = isMoving;
    object().SetAsLastSibling();  // above the other pearls while it is carried
}

// Letting go judges nothing itself. Touch ignores a held pearl, so the next contact reported after
// the release decides whether it locks in or goes back.
void GuessPearl::OnPointerUp(const PointerEvent&) {
    isMoving = false;
    follow->enabled = false;
}

void GuessPearl::Touch(Object& other) {
    if (isMoving || !IsLoose()) return;
    if (other.tag() == "CorrectPearl") {
        const Text* place = other.Get<Text>();
        if (letter && place && place->text == letter->text) {
            LockInto(other);
            return;
        }
        // Not this place: a soft tone as the pearl floats back, once a drop.
        if (!goBack_) engine().audio().Play(clips::kTryAgainTone);
    } else if (other.tag() == "GuessPearl") {
        // A pearl in the finger, or one already on the necklace, moves nothing.
        const GuessPearl* pearl = other.Get<GuessPearl>();
        if (pearl && (pearl->isMoving || !pearl->IsLoose())) return;
    } else if (other.tag() == "DeathZone") {
        log().Line("DeathZone");
    }
    goBack_ = true;
}

void GuessPearl::LockInto(Object& place) {
    const Vec3 at = place.position();
    object().SetPosition({at.x, at.y, object().position().z});
    cg->interactable = false;
    rb->type = RigidBody::Type::Kinematic;
    place.SetTag("FilledPearl");
    engine().audio().Play(kSnap);
    if (auto* sparkle = object().Get<ParticleBurst>()) sparkle->Play();
    object().StartTask(Snap(object()));
    // The pearl reports to the controller of its own screen.
    if (Object* controller = screen().Find("MermaidSpelling"))
        if (auto* spelling = controller->Get<MermaidSpelling>()) spelling->IncreaseCount();
}

void GuessPearl::Update() {
    if (goBack_ && !isMoving) ResetPearlLocation();
    // Dropped even if the pearl is held, so a contact from before it was picked up cannot throw it
    // back after release.
    goBack_ = false;
}

}  // namespace wr
