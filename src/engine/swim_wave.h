#pragma once
// The rise and fall of a swimming fish, one step a frame: a straight stretch of a drawn length,
// then half a wave cycle of half-unit steps, rising for a drawn part of each cycle. The flash
// cards' fish and the aquarium's fish swim the same wave.
#include <cstdint>

#include "platform/random.h"

namespace wr {

// This frame's rise (0.5, -0.5 or 0) of a wave `upDownRange` frames a cycle with straight
// stretches of at least `goStraight` frames. The swimmer keeps the counters between frames:
// `rand` the rising steps of the current cycle, `randStraight` the length of the current
// straight stretch, `countStraight` the frames of it so far, `count` the wave's steps so far.
float SwimWaveStep(int upDownRange, int goStraight, float& rand, float& randStraight,
                   float& countStraight, int32_t& count, Random& random);

}  // namespace wr
