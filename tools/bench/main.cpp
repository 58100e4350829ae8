// tarrow-bench: how fast and how small the desktop game is. docs/performance.md has the results.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/desktop/Desktop.h"
#include "tools/bench/Process.h"
#include "tools/bench/Replay.h"
#include "tools/play/Folders.h"

namespace tarrow::bench {
namespace {

using play::Gesture;
using play::Script;

// The parent passes this to its child in firstFrame, and main looks for it.
constexpr std::string_view kFirstFrameOnly = "--first-frame-only";

// The store is in the temporary folder, apart from the one of a game that is really played.
Desktop::Options desktopOptions() {
  return {.packFolder = play::packFolder(),
          .storeFolder = std::filesystem::temp_directory_path() / "tarrow-bench",
          .windowed = true};
}

// Runs the real event loop for this long. The time left is rounded up, so that a remainder below
// one unit of Time counts as one and not as zero.
void keepTurning(Desktop& desktop, Time length) {
  const Clock::time_point end = Clock::now() + length;
  while (Clock::now() < end) desktop.loop().turn(std::chrono::ceil<Time>(end - Clock::now()));
}

// From starting a new process, with its loading of libraries, to its first finished frame.
void firstFrame(benchmark::State& state) {
  // Names the running program itself, wherever it was started from. The strings are not const
  // because posix_spawn takes pointers to writable characters.
  std::string program = "/proc/self/exe";
  std::string option(kFirstFrameOnly);
  char* const arguments[] = {program.data(), option.data(), nullptr};
  for ([[maybe_unused]] auto run : state) {
    pid_t child = 0;
    int status = 0;
    // posix_spawn returns its error instead of setting errno. The status is zero only if the child
    // exited by itself with 0, so a crash counts as a failure too.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
      state.SkipWithError("the game did not start");
    }
  }
}
// The work is done in the child while this process just waits, so only real time says anything.
BENCHMARK(firstFrame)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

// The nine rooms' scripts, as many times over as the argument says.
void wholeGames(benchmark::State& state) {
  const Pack pack(play::packFolder());
  std::vector<Script> scripts;
  for (const int level : play::scriptedLevels()) {
    scripts.push_back(Script::load(play::roomScriptFile(level)));
  }
  // Worked out before the timed loop, so that running the scripts is no part of the result.
  const std::vector<Gesture> game = gesturesOf(scripts, pack);

  const std::jthread fontLoader(loadFonts);
  // One Replay serves all the games of a run, so its durations add up over them and memory that
  // one game leaves behind shows in the figures after the next.
  Replay replay(pack);
  for ([[maybe_unused]] auto run : state) {
    for (int played = 1; played <= state.range(); ++played) {
      replay.play(game);
      state.counters["MB_after_" + std::to_string(played)] = residentMegabytes();
    }
  }
  // The peak is that of the whole process since its start, not of this run alone.
  state.counters.insert({{"MB_peak", peakResidentMegabytes()},
                         {"touches", replay.touches.count()},
                         {"touch_p50_ms", replay.touches.percentile(50)},
                         {"touch_p99_ms", replay.touches.percentile(99)},
                         {"touch_max_ms", replay.touches.percentile(100)},
                         {"frames", replay.frames.count()},
                         {"frame_p99_ms", replay.frames.percentile(99)},
                         {"frame_max_ms", replay.frames.percentile(100)}});
}
// With a single iteration the game is played exactly once or five times, and no later pass
// overwrites the MB_after counters.
BENCHMARK(wholeGames)->Arg(1)->Arg(5)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The real event loop in a room, with its clock running and the music switched off.
void stillScreen(benchmark::State& state) {
  // Finds the way once without a screen; the desktop game below then gets the same presses at the
  // same points.
  const std::vector<Gesture> way = gesturesOf(
      {Script::parse("still", "start 1\ntouch options\ntouch sound\nhome\nexpect not music")},
      Pack(play::packFolder()));
  Desktop desktop(desktopOptions());
  Stage& stage = desktop.game().stage();
  for (const Gesture& gesture : way) {
    // Waits are spent in the event loop, since the desktop game runs on the real clock.
    if (gesture.kind == Gesture::Kind::Wait) keepTurning(desktop, gesture.length);
    if (gesture.kind == Gesture::Kind::Press) stage.press(gesture.at);
    if (gesture.kind == Gesture::Kind::Release) stage.release();
  }
  keepTurning(desktop, 3s);
  // Without this check the figure could be that of some other screen.
  if (!desktop.game().room()) return state.SkipWithError("the way into the room was lost");

  constexpr auto kWatch = 20s;
  const auto before = processorTime();
  for ([[maybe_unused]] auto run : state) keepTurning(desktop, kWatch);
  // Seconds of processor time over seconds watched: 0.4 in 20 is 2 percent. It counts all threads,
  // so it may exceed 100. Dividing by one kWatch holds only for a single iteration.
  state.counters["percent_of_a_core"] = 100 * (processorTime() - before) / kWatch;
}
BENCHMARK(stillScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarrow::bench

int main(int argc, char** argv) {
  using namespace tarrow;
  // Comes before the benchmark library sees the arguments, which would report this one as
  // unrecognized.
  if (argc == 2 && argv[1] == bench::kFirstFrameOnly) {
    Desktop desktop(bench::desktopOptions());
    desktop.loop().turn();
    // Leaves without running destructors or exit handlers, so that the parent does not time the
    // shutdown. The 0 is the status that it checks for.
    _exit(0);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
}
