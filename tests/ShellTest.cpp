/*
 * Plays through the menus and rooms as a whole, and checks what a game leaves on disk. The tests
 * on disk give the game a file storage in a folder of their own and compare the stored JSON with
 * the score that the page shows.
 */
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "host/native/FileStorage.h"
#include "tests/support/Fairness.h"
#include "tests/support/GameTest.h"

namespace tarrow {
namespace {

using Shell = GameTest;

TEST_F(Shell, ScriptLeadsThroughThePagesAndPanels) {
  play(play::Script::load(TARROW_SOURCE_DIR "/tests/scripts/shell.play"));
}

TEST_F(Shell, AWholeGameMeetsOnlyFairTargets) {
  Fairness fairness(player(), {}, Fairness::Scope::RoomsAndPages);
  play("await page playPage\n touch combobox lb1");
  play("start 1\n touch options closeOp\n back\n touch no_btn");
  for (int level = 1; level <= 9; ++level) play(roomScript(level));
  play(R"(touch nextbtnn1
          repeat up_mc until hidden up_mc
          touch Again_btn
          expect page playPage)");
  for (const std::string& complaint : fairness.complaints()) ADD_FAILURE() << complaint;
}

class ShellOnDisk : public GameTest {
 protected:
  ~ShellOnDisk() override { std::filesystem::remove_all(folder); }

  void escapeTheStudy() {
    restart({}, &storage);
    play(roomScript(1));
  }

  void escapeAndBeKilled() {
    escapeTheStudy();
    // The process ends here without running destructors, so a score found later was stored before
    // the script returned.
    std::raise(SIGKILL);
  }

  int storedScore() {
    return nlohmann::json::parse(storage.read("Tarrow").value()).at("gameScore1");
  }

  // The process id keeps test programs that run side by side out of each other's folder. Declared
  // before `storage`, which is built from it.
  const std::filesystem::path folder = testing::TempDir() + "tarrow-" + std::to_string(getpid());
  FileStorage storage{folder};
};

TEST_F(ShellOnDisk, AResultSurvivesAKillRightAfterTheLevelsEnd) {
  // The escape runs in a child process, so just the file brings its result back to this one.
  EXPECT_EXIT(escapeAndBeKilled(), testing::KilledBySignal(SIGKILL), "");
  const int first = storedScore();

  // The second escape adds to the seconds, and still shows the first one's score.
  escapeTheStudy();
  play("expect text levelscore_txt " + std::to_string(first));
  play("tap nextbtnn\n expect page levelpage");
}

TEST_F(ShellOnDisk, ADamagedFileIsKeptBesideTheNewResults) {
  // Lacks its closing brace, so it does not parse, yet it must come back unchanged under the other
  // name.
  const std::string damaged = R"({"gameScore1": 12)";
  ASSERT_TRUE(storage.write("Tarrow", damaged));
  escapeTheStudy();
  play("expect text levelscore_txt " + std::to_string(storedScore()));
  EXPECT_EQ(storage.read("Tarrow.damaged-1"), damaged);
}

}  // namespace
}  // namespace tarrow
