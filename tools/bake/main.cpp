/*
 * Command line entry: bakes an assets folder into a pack, or draws a preview of one file to a PNG.
 * run() reads the environment, picks the mode by the number and form of the arguments, and hands
 * an Oven to the chosen job. Problems are thrown as exceptions from wherever they occur, and
 * main() turns them into a message on stderr and a failing exit code.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "tools/bake/Bake.h"
#include "tools/bake/base/Words.h"
#include "tools/bake/preview/Preview.h"

namespace {

using namespace tarrow::bake;
using Arguments = std::vector<std::string>;

constexpr const char* kUsage = R"(usage: tarrow-bake ASSETS PACK
       tarrow-bake --preview FILE.svg[#ID] OUT.png [options]

  --frame FRAME      the frame to draw, by number or label
  --frames           all frames side by side
  --set PATH=FRAME   move an instance to a frame
  --hide PATH        hide an instance
  --show PATH        show a hidden or fully transparent instance
  --areas            outline the touch areas
  --fit              enlarge an export to fit instead of drawing it on the stage

TARROW_BAKE_CACHE names the cache folder, TARROW_BAKE_JOBS the number of threads.)";

// A terminal gets one line that counts up; a log gets a line for each tenth.
void showProgress(size_t done, size_t total) {
  const bool isTerminal = isatty(STDOUT_FILENO);
  // In a log, 250 pictures give a line at every 25th, and fewer than 100 give only the final one.
  // The test for 100 also keeps total / 10 from being zero.
  if (!isTerminal && done != total && (total < 100 || done % (total / 10) != 0)) return;
  // The carriage return lets the next count overwrite this one. Without a newline the text needs
  // the explicit flush.
  std::cout << "Baked " << done << " of " << total << " pictures"
            << (isTerminal && done != total ? '\r' : '\n') << std::flush;
}

OvenOptions optionsFromEnvironment() {
  const char* cache = std::getenv("TARROW_BAKE_CACHE");
  const char* jobs = std::getenv("TARROW_BAKE_JOBS");
  const int cores = int(std::thread::hardware_concurrency());
  // An empty variable counts as unset. The default folder lies beside the running program, found
  // through Linux's /proc, and so does not depend on the current directory.
  return {.cache = cache && *cache ? std::filesystem::path(cache)
                                   : std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                         "bake-cache",
          .jobs = std::max(1, parseInteger(jobs ? jobs : "").value_or(cores))};
}

std::pair<std::string, std::string> splitAt(char separator, const std::string& text) {
  // Splits at the last separator, so "a=b=3" gives "a=b" and "3". Without a separator the whole
  // text comes first and the second half is empty.
  const size_t at = text.rfind(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

PreviewRequest parsePreview(const Arguments& arguments) {
  PreviewRequest request;
  std::tie(request.file, request.id) = splitAt('#', arguments[1]);
  // The first three arguments are --preview, the source and the PNG path, which run() uses itself.
  for (size_t at = 3; at < arguments.size(); ++at) {
    const std::string& option = arguments[at];
    const auto value = [&] {
      // Moving `at` here makes the loop skip the value. `option` still refers to the argument
      // before it, so the message names the right one.
      if (++at == arguments.size()) throw std::runtime_error(option + " needs a value");
      return arguments[at];
    };
    if (option == "--frame") {
      request.frame = value();
    } else if (option == "--frames") {
      request.allFrames = true;
    } else if (option == "--areas") {
      request.areas = true;
    } else if (option == "--fit") {
      request.fit = true;
    } else if (option == "--hide") {
      request.changes.push_back({Change::Kind::Hide, value()});
    } else if (option == "--show") {
      request.changes.push_back({Change::Kind::Show, value()});
    } else if (option == "--set") {
      const auto [path, frame] = splitAt('=', value());
      request.changes.push_back({Change::Kind::SetFrame, path, frame});
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  return request;
}

int run(const Arguments& arguments) {
  OvenOptions options = optionsFromEnvironment();
  if (arguments.size() >= 3 && arguments[0] == "--preview") {
    const Canvas image = preview(parsePreview(arguments), Oven(options));
    if (cairo_surface_write_to_png(image.surface(), arguments[2].c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + arguments[2]);
    }
  } else if (arguments.size() == 2 && !arguments[0].starts_with("--")) {
    // Must be set before the Oven is made from the options.
    options.onProgress = showProgress;
    bakePack(arguments[0], arguments[1], Oven(options));
  } else {
    std::cout << kUsage << '\n';
    // Only a lone --help counts as success; other arguments that fit no mode print the same text
    // but fail.
    return arguments == Arguments{"--help"} ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
