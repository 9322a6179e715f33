#pragma once
// The mermaid screens: the child spells each of the five current words by dragging letter pearls
// onto the places of the mermaid's necklace, one screen a word, chosen by the word's length.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "activities/frame/activity.h"
#include "activities/frame/waypoint_mover.h"
#include "engine/follow_pointer.h"
#include "engine/physics.h"

namespace wr {

extern const ActivityRow kMermaidSpelling;

class MermaidSpelling final : public Activity {
  public:
    // Said before the word is spelled letter by letter, and the wait after it.
    static constexpr std::string_view kSpellingLeadIn = "voice/spelling-lead-in";
    static constexpr double kLeadInSeconds = 1.9;
    static constexpr std::array<std::string_view, 1> kClips{kSpellingLeadIn};

    MermaidSpelling() : Activity(kMermaidSpelling) {}

    // Pearls locked into the necklace on this screen.
    static int countCorrectLetters;

    // The coin trail, from the necklace to the coin count.
    Ref<WaypointMover> wm;
    std::string directionsPart2;
    // The letter names "a" to "z", then the apostrophe and the blank.
    std::array<std::string, 28> alphabetAudio;
    std::string alphabet = "abcdefghijklmnopqrstuvwxyz' ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string mermaidWord;
    int32_t curWordAudioIndex = 0;
    // The necklace's places in the word's order, and the letters on the loose pearls.
    std::vector<Ref<Text>> correctPearlText;
    std::vector<Ref<Text>> randomPearlText;
    std::vector<std::string> randomLetterOptions;
    // False while the directions, the word or its spelling is being spoken.
    bool isDirectionsDone = false;

    void SetupPearlLetters();
    // A pearl locked in.
    void IncreaseCount();
    void Coin();
    // Buttons: hear the word again; hear it spelled letter by letter.
    void ReplayAudio();
    void SpellWord();
    void LoadNextScene();

  protected:
    void Awake() override;
    // The directions open the round; each later word of it is said at once.
    void Start() override;
    void DirectionsDone() override;
    void ShowMove() override;
    void SayCurrentWord() override { SayWord(); }

  private:
    // The word the counter is on, read within the word table whatever the save file held.
    std::string WordInPlay() const;
    // Speaks the word; false (and a log line) when it has no clip.
    bool SayWord();
    Task Replay();
    Task Spell();
    Task NewNecklace();
    Task LoadNextSceneAfterWord();
};

// One loose letter pearl, dragged by the child. A pearl held by the finger is never moved away
// from it; when it is let go on a free place with its character it locks in, and on another
// pearl, a place that does not fit or a "DeathZone" it goes back to a random place in its area.
class GuessPearl final : public Behaviour {
  public:
    Ref<RigidBody> rb;
    Ref<CanvasGroup> cg;
    Ref<CircleCollider> myCollider;
    Ref<FollowPointer> follow;  // carries the pearl while it is held
    Ref<Text> letter;
    // Where the pearl is placed and re-placed, in its parent's coordinates: [min, max).
    int minX = 0, maxX = 1, minY = 0, maxY = 1;
    int x = 0;
    float y = 0;
    bool isMoving = false;

    void SetPearlLocation();
    void ResetPearlLocation();
    void MovePearl(const Collider& coll);
    bool IsLoose() const { return cg && cg->interactable; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnTriggerEnter(Object& other) override { Touch(other); }
    void OnTriggerStay(Object& other) override { Touch(other); }

  private:
    void Touch(Object& other);
    void LockInto(Object& place);
    // Set by a contact, carried out after the physics step: a pearl that also locked in during
    // that step stays where it locked.
    bool goBack_ = false;
};

}  // namespace wr
