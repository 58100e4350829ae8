// tarrow-soak: plays the rooms with random fingers, in search of faults and dead ends.

#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>

#include "host/native/Pack.h"
#include "tools/play/Failure.h"
#include "tools/play/Folders.h"
#include "tools/soak/Burst.h"

// The sanitizers are to end the program by a signal, so that the burst is reported.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }

namespace tarrow::soak {
namespace {

constexpr const char* kUsage = "usage: tarrow-soak [--level N] [--bursts K] [--seed S]";
constexpr int kMostFailures = 5;  // in one room; more would only repeat them

struct Request {
  std::vector<int> levels = play::scriptedLevels();
  int bursts = 100;
  std::uint32_t seed = 1;  // of the first burst
};

// Global, since a signal handler is given nothing but the signal's number. soakRoom sets it before
// each burst runs.
std::function<void(const std::string& what)> reportBurst;

// Hardly safe in a signal handler, but the program is lost anyway.
void reportCrash(int signal) {
  // The default action must be back before the raise below, or the raise would lead here again
  // instead of ending the program.
  std::signal(signal, SIG_DFL);
  if (reportBurst) reportBurst("crashed");
  std::raise(signal);
}

Request parse(play::Arguments arguments) {
  Request request;
  while (!arguments.empty()) {
    if (arguments.accept("--level")) {
      // Replaces the whole list, so of several --level options the last one counts.
      request.levels = {arguments.integer()};
    } else if (arguments.accept("--bursts")) {
      request.bursts = arguments.integer();
    } else if (arguments.accept("--seed")) {
      request.seed = arguments.seed();
    } else {
      throw play::Failure(kUsage);
    }
  }
  return request;
}

void report(const Burst& burst, int level, std::uint32_t seed, const std::string& what) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tarrow-soak-" + std::to_string(level) + "-" + std::to_string(seed) + ".play");
  // The flush brings out write errors that the buffer would still hide when the stream is tested.
  const bool written = bool(std::ofstream(file) << burst.replay() << std::flush);
  std::cout << "level " << level << ", seed " << seed << ": " << what << "\n  "
            << (written ? "replay: " : "cannot write ") << file.string() << std::endl;
}

// Gives each burst its own seed, counting up from the request's: with --seed 7 the fourth burst
// has seed 10, and --seed 10 --bursts 1 starts with that one. Stops early at kMostFailures, and
// returns true only if no burst failed.
bool soakRoom(const Pack& pack, int level, const Request& request) {
  const play::Script script = play::Script::load(play::roomScriptFile(level));
  int bursts = 0;
  int failures = 0;
  for (; bursts < request.bursts && failures < kMostFailures; ++bursts) {
    const std::uint32_t seed = request.seed + bursts;
    Burst burst(pack, level, script, seed);
    // Set ahead of the run, so that a crash inside it can still name the level and seed and save
    // the replay. It holds this pass's burst and seed by reference, hence the reset before the
    // pass ends.
    reportBurst = [&](const std::string& what) { report(burst, level, seed, what); };
    if (const auto trouble = burst.run()) {
      reportBurst(*trouble);
      ++failures;
    }
    reportBurst = nullptr;
  }
  std::cout << "level " << level << ": " << bursts << " bursts, " << failures << " failed"
            << std::endl;
  return failures == 0;
}

}  // namespace
}  // namespace tarrow::soak

int main(int argc, char** argv) {
  using namespace tarrow;
  std::signal(SIGABRT, soak::reportCrash);
#ifndef __SANITIZE_ADDRESS__
  // AddressSanitizer has its own handler for this signal. With abort_on_error its report ends in
  // SIGABRT, which is caught above.
  std::signal(SIGSEGV, soak::reportCrash);
#endif
  try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const soak::Request request = soak::parse(play::Arguments(words));
    const Pack pack(play::packFolder());
    bool sound = true;
    // The call stands before the &&, so later rooms are played even after one has failed.
    for (const int level : request.levels) sound = soak::soakRoom(pack, level, request) && sound;
    // The status is 0 if every room passed and 1 if a burst failed; an exception, such as bad
    // usage, gives 2.
    return sound ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "tarrow-soak: " << error.what() << '\n';
    return 2;
  }
}
