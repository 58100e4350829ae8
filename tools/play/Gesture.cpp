/*
 * Writes a gesture as a line that the interpreter can read back as a command.
 */
#include "tools/play/Gesture.h"

#include <array>
#include <charconv>

namespace tarrow::play {
namespace {

// The shortest text that reads back as the same value.
template <class Number>
std::string exactly(Number value) {
  std::array<char, 32> text{};
  // to_chars adds no closing zero, so the text ends at the pointer that it returns.
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

}  // namespace

std::string Gesture::command() const {
  switch (kind) {
    case Kind::Wait:
      // Always in milliseconds, with a fraction where there is one: 1.5 seconds become "wait
      // 1500".
      return "wait " + exactly(std::chrono::duration<double, std::milli>(length).count());
    case Kind::Press: return "press " + exactly(at.x) + " " + exactly(at.y);
    case Kind::Move: return "move " + exactly(at.x) + " " + exactly(at.y);
    case Kind::Release: return "release";
    case Kind::Tilt: return "tilt " + exactly(tilt);
    case Kind::Back: return "back";
    case Kind::FocusOn: return "focus on";
    case Kind::FocusOff: return "focus off";
  }
  return {};
}

}  // namespace tarrow::play
