#pragma once
// A fish of the tank: it swims sideways with a slow bob, turns at the side walls, keeps off the
// top and bottom, can be picked up and dragged, hatches from its egg when pressed, and eats food
// while it is hungry. Its state is its reward record's name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/reward.h"
#include "engine/behaviour.h"
#include "engine/follow_pointer.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {

class FishSwimAquarium final : public Behaviour {
  public:
    // Settings a fish template may change; the tank's placing overwrites several.
    int32_t moveSpeed = 50;     // tank units a second, sideways
    int32_t upDownRange = 100;  // swim steps of one up-and-down cycle; 0 keeps the fish still
    int32_t goStraight = 100;   // least steps of a straight stretch
    bool isMoveLeftAndRight = true;
    // Where a new fish is put, in the tank's coordinates.
    int32_t minX = 50, maxX = 3000, minY = -300, maxY = 300;

    float rand = 0;          // rising steps of the current up-and-down cycle
    float randStraight = 0;  // length of the current straight stretch, in steps
    float countStraight = 0;
    int32_t x = 0;
    float y = 0;
    int32_t count = 0;      // bob steps, over the fish's whole life
    int32_t direction = 1;  // +1 swims toward smaller x (left on screen), -1 toward larger x
    float horizontalAllowed = 1;
    std::string scene;
    bool isMoving = false;  // held by the player: swimming pauses

    Ref<CircleCollider> myCollider;
    Ref<CanvasGroup> cg;
    Ref<FollowPointer> follow;  // moves the fish while it is held
    Ref<ScrollView> aquariumSR;
    Ref<Image> greenFishImage;
    Ref<Text> countDownText;
    std::vector<std::shared_ptr<Reward>> myRewards;

    // The fish's own copy of its reward record (its FishRecord).
    RewardFish& rewardFish() const;

    // Copies a fish record (of the five fish classes) into this fish's own record.
    void TransferReward(const Reward& r);
    // After a feeding: when no record of the player is hungry any more, the ten minutes of the
    // hunger clock start again.
    void CheckIfFishStillHungry();
    void SetDirection();
    void SetDirection(int32_t d);
    // Counter-turns the labels after the fish has turned, so they stay readable.
    void FlipText();

    // Still an egg, growing or ready to hatch: it rests on the sand.
    bool IsEgg() const;

    // What one swim step does (the per-frame hook schedules one), and the countdown label as the
    // record's time left reads now (Update calls it every frame).
    void SwimStep();
    void RefreshCountDown();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Object& other) override;
    void OnTriggerStay(Object& other) override;
    void OnCollisionEnter(Object& other) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    int32_t DrawDirection();
    Task Swim();
    void Hatch(const struct Species& s);
    // Away from the top or bottom of the tank: 30 small steps of `dy` each.
    void PushOff(float dy, bool sideways);
    bool dragged_ = false;  // since the last press: a release after a drag is no tap
};

}  // namespace wr
