#pragma once
#include <cstdint>

namespace wr {

// An entry of a player's priority queue: a word index and how much practice it still needs.
class Word {
  public:
    static constexpr int32_t kStartPriority = 15;

    explicit Word(int32_t i) : priority(kStartPriority), index(i) {}
    Word(int32_t i, int32_t p) : priority(p), index(i) {}

    int32_t GetIndex() const { return index; }
    int32_t GetPriority() const { return priority; }
    int32_t DecreasePriority() { return --priority; }

    // Highest priority first: -1 when this entry comes before `other`, 1 when after or when
    // there is no other entry, 0 when equal.
    int CompareTo(const Word* other) const {
        if (other == nullptr || priority < other->priority) return 1;
        return priority > other->priority ? -1 : 0;
    }

  private:
    int32_t priority;
    int32_t index;
};

}  // namespace wr
