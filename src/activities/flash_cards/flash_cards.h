#pragma once
// "FlashCards": a green fish swims across the water with a word; the child drags the shark onto
// it. Each catch brings the next fish and speaks its word; the eleventh catch pays a coin and
// leads to the treasure-chest quiz.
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

    FlipFlashCards();
    static void ResetCount() { count = 0; }
    static void IncreaseCount() { ++count; }
    static int GetCount() { return count; }
    // The word of the current fish: CurrentWord[count mod 5].
    static const std::string& GetWord();

    void NewGreenFish();
    void LockInput() override;
    void UnlockInput() override;

    Template greenFishPrefab;
    Ref<Object> greenFish;
    Object* newParent = nullptr;
    Ref<CircleCollider> fishCollider;
    bool isDirectionsDone = false;

    void Awake() override;
    void Start() override { StartTask(PlayDirections()); }
    void Update() override;

  protected:
    void DirectionsDone() override;

  private:
    static int count;  // fish caught on this screen, 0 to 10
};

// Follows the child's finger and catches the fish it touches.
class Shark final : public Behaviour {
  public:
    FlipFlashCards* ffc = nullptr;
    WordAudio* wa = nullptr;
    int x = 0;
    float y = 0;

    void SetSharkLocation();
    void LoadNextScene();
    void PlayCongrats();

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Object& other) override;

  private:
    Task Bite();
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
    int count = 0;
    int direction = 1;  // 1 swims toward negative x, -1 toward positive x
    float horizontalAllowed = 1;
    std::string scene;
    Object* FCText = nullptr;
    std::string word;
    bool wordSet = false;

    void SetWord();
    void SetDirection();
    void FlipText();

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

// Removes every body that touches it, except the shark. Removal waits for the frame's Update, so
// the shark's catch of the same contact is never lost, whichever hook runs first.
class DeathZone final : public Behaviour {
  public:
    void OnTriggerEnter(Object& other) override;
    void Update() override;

  private:
    std::vector<Ref<Object>> touched_;
};

// "FlashCards".
void RegisterFlashCards(ScreenRegistry& registry);

}  // namespace wr
