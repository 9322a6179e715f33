#pragma once
// Small moments of life in the tank, shared by its fish and decorations.
#include <string>
#include <string_view>

#include "engine/object.h"

namespace wr {

// A burst of `count` pictures flying out from where `at` stands, on an object of its own in the
// tank's effects layer (the object's own parts are shown and hidden by its countdown), gone once
// the burst ends.
void Burst(Object& at, const std::string& picture, int count, float speed, float gravity = 0);

// Said when a child taps an egg or a build site whose time is not up yet.
inline constexpr std::string_view kNotReadyClip = "voice/tank-not-ready";

}  // namespace wr
