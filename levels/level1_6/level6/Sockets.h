#pragma once

#include <array>
#include <string_view>

#include "levels/level1_6/level6/level6.h"

namespace tarrow::bedroom {

// A prop with three shaped recesses, s1 to s3, that goes to its frame 2 once each holds its item.
struct Sockets {
  struct Socket {
    Item item;
    bool Progress::*filled;
  };

  void acceptItems(level6& room) const;
  // Brings the prop up to date, if the scene holds it.
  void restore(level6& room) const;

  std::string_view clip;
  std::array<Socket, 3> sockets;
  bool Progress::*complete;

 private:
  void checkComplete(level6& room) const;
};

}  // namespace tarrow::bedroom
