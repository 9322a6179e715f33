#pragma once
#include "engine/screen.h"

namespace wr {

// "FlashCardQuiz" and "QuizHidingCrab".
void RegisterQuizScreens(ScreenRegistry& registry);

}  // namespace wr
