// tarrow-walkthrough: makes a page of pictures from a room's script.

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/native/Pack.h"
#include "tools/play/Folders.h"
#include "tools/walkthrough/Album.h"
#include "tools/walkthrough/Marks.h"
#include "tools/walkthrough/Storyboard.h"

namespace tarrow::walkthrough {
namespace {

namespace fs = std::filesystem;

// Inserting a buffer that yields no characters sets the stream's fail bit, so an empty file is
// refused just like a missing one.
std::string read(const fs::path& file) {
  std::ostringstream text;
  if (!(text << std::ifstream(file).rdbuf()))
    throw std::runtime_error("cannot read " + file.string());
  return text.str();
}

void fill(std::string& page, const std::string& blank, const std::string& text) {
  // The search goes on behind the inserted text, so a blank that occurs inside the text is left
  // alone and cannot keep the loop going forever.
  for (auto at = page.find(blank); at != page.npos; at = page.find(blank, at + text.size())) {
    page.replace(at, blank.size(), text);
  }
}

std::string stepsOf(const Storyboard& board, Album& album) {
  std::string html;
  for (const Step& step : board.steps) {
    html += "<section>\n";
    for (const Moment& moment : step) {
      // Adding the screen also writes its file, unless an equal one is there. The marks keep to
      // stage coordinates whatever the picture's width, because the viewBox scales them.
      html += "<figure><img loading='lazy' alt='' src='" + album.add(moment.screen) + "'>";
      html += "<svg viewBox='0 0 1280 720'>" + marksOf(moment) + "</svg></figure>\n";
    }
    html += "</section>\n";
  }
  return html;
}

// The pictures go in a folder beside the page, of the same name.
void make(const fs::path& script, const fs::path& layout, const fs::path& output) {
  const Pack pack(play::packFolder());
  // The script is played before the album is made, since the album empties its folder: a script
  // that fails leaves the earlier pictures in place.
  const Storyboard board = Storyboard::of(play::Script::load(script), pack);
  // Counts moments, not different screens, so it may exceed the number of files.
  std::size_t pictures = 0;
  for (const Step& step : board.steps) pictures += step.size();
  // For out/room.html the folder is out/room.
  Album album(pack, output.parent_path() / output.stem(), pictures);

  std::string page = read(layout);
  fill(page, "{{level}}", std::to_string(board.level));
  fill(page, "{{steps}}", stepsOf(board, album));
  if (!(std::ofstream(output) << page << std::flush)) {
    throw std::runtime_error("cannot write " + output.string());
  }
}

}  // namespace
}  // namespace tarrow::walkthrough

int main(int argc, char** argv) {
  try {
    // The extension also keeps page and folder apart: without one, stem() would give the page's
    // own name, and the album would clear that path. The comparison is exact, so ".HTML" is
    // refused.
    if (argc != 4 || std::filesystem::path(argv[3]).extension() != ".html") {
      throw std::runtime_error("usage: tarrow-walkthrough SCRIPT TEMPLATE PAGE.html");
    }
    tarrow::walkthrough::make(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tarrow-walkthrough: " << error.what() << '\n';
    return 1;
  }
}
