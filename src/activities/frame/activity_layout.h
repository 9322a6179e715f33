#pragma once
// The pieces every activity screen lays out in the same place: the home button, the coin
// display, the congratulation overlay with its fireworks, and the quizzes' progress bar.
#include "engine/screen.h"

namespace wr {

class Activity;

// "LoadPlayerHome": the house at the top left, bound to the activity's LoadPlayerHome(), and
// beside it "RepeatDirections", bound to its RepeatDirections().
Object& PlaceHomeButton(Screen& screen, Activity& activity);
// "CoinTracker" at the top right: a coin and the player's coins in "coinText".
Object& PlaceCoinTracker(Screen& screen);
// "CongratsCanvas": a hidden overlay of praise, and the "Fireworks" above it. Lay it out after
// the playing area so it covers it.
Object& PlaceCongratsCanvas(Screen& screen);
// "PointingHand" shows the child the move once, while the directions are spoken: it presses at
// `from` and, when `to` differs, drags to `to` (design points), carrying `carried` along when
// given; then it fades away.
void ShowGesture(Screen& screen, Vec3 from, Vec3 to, Object* carried = nullptr);
// "ProgressBar" along the top, with its "ProgressBarFill".
Object& PlaceProgressBar(Screen& screen);

}  // namespace wr
