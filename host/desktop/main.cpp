/*
 * Reads the options, then builds the desktop and runs its loop until the player quits. A standard
 * exception thrown on the way becomes one logged line and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>
#include <span>
#include <string>

#include "host/desktop/Desktop.h"
#include "host/desktop/Log.h"

namespace {

// Differs from EXIT_FAILURE, so that a caller can tell a wrong option from a game that failed.
constexpr int kBadUsage = 2;
constexpr const char* kHelp = R"(Usage: tarrow [--windowed]
Escape from Tarrow House: nine rooms, and a way out of each.

  --windowed  play in a window instead of on the whole screen
  --help      show this text
  --version   show the version

Play with the mouse or a finger. The left and right arrow keys tilt; Escape offers to quit.
)";

void play(bool windowed) {
  using namespace tarrow;
  Desktop desktop({.packFolder = programFolder() / "pack",
                   .storeFolder = userDataFolder(),
                   .windowed = windowed,
                   .game = {.seed = std::random_device()()}});
  desktop.loop().run();
}

}  // namespace

int main(int argc, char** argv) try {
  bool windowed = false;
  // Starts after the program's name. Options count in order: "--windowed --help" prints the help
  // and opens no window, and an unknown option ends the program before later ones are read.
  for (const std::string argument : std::span(argv + 1, argv + argc)) {
    if (argument == "--windowed") {
      windowed = true;
    } else if (argument == "--help" || argument == "--version") {
      std::cout << (argument == "--help" ? kHelp : "tarrow " TARROW_VERSION "\n");
      return EXIT_SUCCESS;
    } else {
      tarrow::logLine("unknown option " + argument + "; try --help");
      return kBadUsage;
    }
  }
  play(windowed);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  // By now the desktop has been destroyed, so the window is gone before the message appears.
  tarrow::logLine(error.what());
  return EXIT_FAILURE;
}
