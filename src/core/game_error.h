#pragma once
#include <stdexcept>

namespace wr {

// A refusal of the game's rules that the caller may catch ("You don't have enough coins").
class GameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace wr
