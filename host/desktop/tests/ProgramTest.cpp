/*
 * Starts the built program as a process of its own and judges it from outside, by its exit code,
 * its error output and the pixels of a virtual X screen. Clicks and keys go in through xdotool and
 * screenshots come out through xwd, each as a shell command that must exit with 0. The fixture
 * first brings the game to the level select page. The last test does without a screen and runs a
 * copy of the program beside its own pack.
 */
#include <gmock/gmock.h>

#include <functional>
#include <numeric>

#include "host/desktop/tests/Process.h"
#include "host/native/tests/ScratchFolder.h"

namespace tarrow {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const fs::path kProgram = TARROW_BUILD_DIR "/tarrow";

std::string inQuotes(const fs::path& path) { return "'" + path.string() + "'"; }

// A screen of its own, larger than the stage, that takes real pointer and key events.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const ScratchFolder& folder)
      : folder_(folder),
        server_("Xvfb -displayfd 1 -noreset -screen 0 1600x900x24 >" +
                inQuotes(folder.path() / "display")) {
    // The server picks a free display and writes its number with a newline. Waiting for the
    // newline keeps a half-written number from being used: "7\n" gives the prefix "env DISPLAY=:7
    // ".
    EXPECT_TRUE(eventually([&] { return folder.read("display").ends_with('\n'); }));
    const std::string number = folder.read("display");
    prefix_ = "env DISPLAY=:" + number.substr(0, number.find('\n')) + " ";
  }

  std::string command(const std::string& program) const { return prefix_ + program; }
  void send(const std::string& events) { run("xdotool " + events); }
  // Stage units become screen pixels by 5/4, rounded down: 322, 388 is clicked at 402, 485.
  void click(int stageX, int stageY) {
    send("mousemove " + std::to_string(stageX * 5 / 4) + " " + std::to_string(stageY * 5 / 4) +
         " click 1");
  }

  // Whether, after the action, that much of the screen comes to look different.
  bool changesOn(const std::function<void()>& action, std::size_t percent = 5) {
    // Taken before the action, or a quick change would already be in the picture it is compared
    // with.
    const std::string before = shot();
    action();
    return eventually([&] {
      const std::string after = shot();
      // Counts the bytes that differ. At 5 percent, more than 50,000 of 1,000,000 must do so.
      return std::inner_product(before.begin(), before.end(), after.begin(), std::size_t{0},
                                std::plus(), std::not_equal_to()) > before.size() * percent / 100;
    });
  }

  // Whether the screen comes to stand still, for longer than any step of an animation lasts.
  bool comesToRest() {
    return eventually([&] {
      const std::string before = shot();
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
      return shot() == before;
    });
  }

 private:
  void run(const std::string& program) { EXPECT_EQ(Process(command(program)).awaitExitCode(), 0); }
  std::string shot() {
    run("xwd -root -silent -out " + inQuotes(folder_.path() / "shot"));
    return folder_.read("shot");
  }

  const ScratchFolder& folder_;
  Process server_;
  std::string prefix_;
};

// The game in a real window, without a sound device, on the level select page.
class RunningProgram : public Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display.changesOn([&] {
      game.emplace(display.command("SDL_AUDIODRIVER=none XDG_DATA_HOME=" + inQuotes(folder.path()) +
                                   " " + inQuotes(kProgram)));
    })) << "the splash screen";
    // Nothing is done here: the title page has to replace the splash screen by itself.
    ASSERT_TRUE(display.changesOn([] {})) << "the title page";
    ASSERT_TRUE(leadsOn(322, 388)) << "the level select page";
  }

  // Waiting for rest as well keeps the next click from landing in the middle of a transition.
  bool leadsOn(int x, int y) {
    return display.changesOn([&] { display.click(x, y); }) && display.comesToRest();
  }

  // Destroyed in reverse order: the game ends before its display, and the display before the
  // folder it writes to.
  const ScratchFolder folder;
  VirtualDisplay display{folder};
  std::optional<Process> game;
};

TEST_F(RunningProgram, AnswersThePointerAndTheKeysWithoutASoundDevice) {
  ASSERT_TRUE(display.changesOn([&] { display.send("key Escape"); })) << "the quit dialog";
  display.click(526, 446);  // yes
  EXPECT_EQ(game->awaitExitCode(), 0);
}

TEST_F(RunningProgram, TheLeftArrowKeyTipsTheBedroomsTelephoneOffItsStand) {
  ASSERT_TRUE(leadsOn(1084, 331)) << "levels 4 to 6";
  ASSERT_TRUE(leadsOn(912, 317)) << "the bedroom";
  ASSERT_TRUE(leadsOn(980, 410)) << "the telephone";
  // The key is held until the fall is over, and 1 percent of the screen is change enough.
  ASSERT_TRUE(display.changesOn([&] { display.send("keydown Left"); }, 1)) << "its fall";
  ASSERT_TRUE(display.comesToRest());
  display.send("keyup Left");
  EXPECT_TRUE(leadsOn(250, 600)) << "the closer view of it on the floor";
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
  struct Case {
    const char* complaint;
    std::function<void(const fs::path& pack)> spoil;
  };
  const Case cases[] = {
      {"no display", [](const fs::path&) {}},
      {"missing", [](const fs::path& pack) { fs::remove_all(pack); }},
      {"damaged", [](const fs::path& pack) { fs::resize_file(pack / "library.json", 100); }},
      {"damaged", [](const fs::path& pack) { fs::resize_file(pack / "pictures.bin", 100); }},
  };
  for (const auto& [complaint, spoil] : cases) {
    const ScratchFolder folder;
    fs::copy(kProgram, folder.path());
    fs::copy(TARROW_PACK_DIR, folder.path() / "pack");
    spoil(folder.path() / "pack");

    // The display is unusable in each case, so a spoiled pack has to be reported in place of the
    // missing display, and in a single line.
    Process game("env -i DISPLAY=nowhere XDG_DATA_HOME=" + inQuotes(folder.path()) + " " +
                 inQuotes(folder.path() / "tarrow") + " 2>" + inQuotes(folder.path() / "said"));
    EXPECT_EQ(game.awaitExitCode(), 1) << complaint;
    EXPECT_THAT(folder.read("said"), AllOf(HasSubstr(complaint), Contains('\n').Times(1)));
  }
}

}  // namespace
}  // namespace tarrow
