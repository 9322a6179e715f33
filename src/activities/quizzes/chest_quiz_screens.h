/*
 * Declares the functions that add two chest quiz screens to a registry.
 */
#pragma once
#include "engine/screen.h"

namespace wr {

void RegisterFlashCardQuiz(ScreenRegistry& registry);
void RegisterQuizHidingCrab(ScreenRegistry& registry);

}  // namespace wr
