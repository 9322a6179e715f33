/*
 * Alternates level frames with slices of a wave; `count` runs on between slices, so each resumes
 * the cycle where the last one stopped.
 */
#include "engine/swim_wave.h"

namespace wr {

float SwimWaveStep(int upDownRange, int goStraight, float& rand, float& randStraight,
                   float& countStraight, int32_t& count, Random& random) {
    if (countStraight < randStraight) {
        countStraight += 1;
        return 0;
    }
    const int halfCycle = upDownRange / 2;  // whole frames
    if (countStraight > randStraight + float(halfCycle)) {
        countStraight = 0;
        randStraight = float(random.Range(goStraight, goStraight + 50));
        return 0;
    }
    countStraight += 1;
    const int32_t r = count % upDownRange;
    count += 1;
    if (r == 0) {
        // At 40 frames a cycle the draw lies between 12 and 28; a draw of 20 rises for r 1 to 19
        // and falls from 20 to 39.
        rand = random.Range(0.3f, 0.7f) * float(upDownRange);
        return 0;
    }
    return rand > float(r) ? 0.5f : -0.5f;
}

}  // namespace wr
