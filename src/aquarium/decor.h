#pragma once
// A decoration of the tank: dragged to a new place, which its reward record keeps; finished
// when pressed after its build time; the daily treasure chest pays out when it is ready.
#include <cstdint>
#include <string>

#include "core/reward.h"
#include "engine/behaviour.h"
#include "engine/follow_pointer.h"
#include "engine/physics.h"
#include "engine/ui.h"

namespace wr {

class Decor final : public Behaviour {
  public:
    Ref<CircleCollider> myCollider;
    Ref<CanvasGroup> cg;
    Ref<FollowPointer> follow;  // moves the decoration while it is held
    Ref<ScrollView> aquariumSR;
    Ref<Image> decorImage;
    Ref<Text> countDownText;

    // The decoration's own copy of its reward record (its DecorRecord).
    RewardDecor& rewardDecor() const;

    void TransferReward(const std::string& n, int32_t c, int32_t m, DateTime cdt, DateTime upt,
                        int32_t x, int32_t y);
    // The countdown label as the record's time left reads now; Update calls it every frame.
    void RefreshCountDown();

    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    void PayOutChest();
    // The little show of a decoration that has no finished form, once it is done.
    void Play(std::string_view picture);
    bool dragged_ = false;  // since the last press: a release after a drag is no tap
};

// The chest object's animation: idle (closed) from its first frame.
class DailyTreasureChest final : public Behaviour {
  public:
    Ref<Animator> _animator;
    void Start() override;
};

// A portion of fish food that the player drags to a hungry fish; it sinks slowly when let go.
class FishFood final : public Behaviour {
  public:
    bool isMoving = false;
    Ref<ScrollView> aquariumSR;

    void Start() override;
    void Update() override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace wr
