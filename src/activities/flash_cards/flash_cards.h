#pragma once
// "FlashCards": a green fish swims in from a side of the water with a word; the child drags the
// shark onto it. A catch removes the fish and speaks its word, and the next fish comes once the
// word has been said; the eleventh catch pays a coin and leads to the treasure-chest quiz.
#include <string>

#include "activities/frame/activity.h"
#include "activities/frame/activity_components.h"
#include "engine/physics.h"
#include "engine/screen.h"

namespace wr {

extern const ActivityRow kFlashCards;

class FlipFlashCards final : public Activity {
  public:
    static constexpr int kFish = 11;
    // A new fish comes in this far from the middle, on the side away from the shark when the
    // shark is nearer than kReach to that side's way in.
    static constexpr float kEntryX = 860;
    static constexpr float kReach = 500;

    FlipFlashCards();
    static void ResetCount() { count = 0; }
    static void IncreaseCount() { ++count; }
    static int GetCount() { return count; }
    // The word of the current fish: CurrentWord[count mod 5].
    static const std::string& GetWord();

    void NewGreenFish();
    // After a catch: the next fish comes once the caught one's word has been said.
    void NextFishAfterWord();
    void LockInput() override;
    void UnlockInput() override;

    Template greenFishPrefab;
    Ref<Object> greenFish;
    Ref<Object> newParent;
    Ref<CircleCollider> fishCollider;
    bool isDirectionsDone = false;

    void Awake() override;
    void Start() override { StartTask(PlayDirections()); }
    void Update() override;

  protected:
    void DirectionsDone() override;
    void ShowMove() override;
    void SayCurrentWord() override { SpeakWord(CurrentWordAt(count)); }

  private:
    Task FishAfterWord();
    static int count;  // fish caught on this screen, 0 to 10
    bool fishComing_ = false;
};

// Follows the finger that pressed it and catches the fish it is steered onto: a shark at rest
// lets fish swim past.
class Shark final : public Behaviour {
  public:
    // A shark let go of still catches for this long, so a fling onto a fish counts.
    static constexpr double kCatchAfterRelease = 0.5;
    Ref<FlipFlashCards> ffc;
    Ref<WordAudio> wa;
    int x = 0;
    float y = 0;

    void SetSharkLocation();
    void LoadNextScene();
    void PlayCongrats();

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Object& other) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    bool Steered() const;
    Task Bite();
    bool dragged_ = false;
    double releasedAt_ = -kCatchAfterRelease;
};

// A tap on a swimming fish says its word.
class SayWordOnTap final : public Behaviour {
  public:
    void OnPointerDown(const PointerEvent& e) override;
};

// Swims a fish across the water in straight stretches and waves, turning at the sides. On
// "FlashCards" it carries the current word on its label (the child tagged "Text").
class FlashCardFish final : public Behaviour {
  public:
    int moveSpeed = 50;     // units a second
    int upDownRange = 100;  // frames of one wave cycle
    int goStraight = 100;   // shortest straight stretch, frames
    bool isMoveLeftAndRight = true;

    float rand = 0;
    float randStraight = 0;
    float countStraight = 0;
    int x = 0;
    float y = 0;
    int32_t count = 0;
    int direction = 1;  // 1 swims toward negative x, -1 toward positive x
    float horizontalAllowed = 1;
    std::string scene;
    Ref<Object> FCText;
    std::string word;
    bool wordSet = false;

    void SetWord();
    void SetDirection();
    void FlipText();
    // Swims the other way: the fish and, on "FlashCards", its label turn.
    void TurnAround();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;

  private:
    bool OnFlashCards() const { return scene == "FlashCards"; }
    Object* FindLabel() const;
    Task FlipTextStart();
    Task WagTail();
    // `steps` small steps at once: down (-1) or up (1) by frame time × 0.7 each, and along.
    void Push(int steps, float up, bool along);
};

// "FlashCards".
void RegisterFlashCards(ScreenRegistry& registry);

}  // namespace wr
