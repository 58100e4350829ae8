#pragma once

#include <stdexcept>

namespace tarrow::play {

// A command is malformed, or the game is not in a state to do it.
class Failure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The game itself has gone wrong, which neither `try` nor a lenient replay passes over.
class Fault : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tarrow::play
