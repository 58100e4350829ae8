#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bake/Bake.h"
#include "tools/bake/base/Files.h"
#include "tools/bake/pictures/Webp.h"

namespace tarrow::bake {

// A scratch folder of assets, with its own cache and pack.
class Workshop : public testing::Test {
 protected:
  using Json = nlohmann::json;

  Workshop() {
    std::string name = testing::TempDir() + "tarrow-bake-XXXXXX";
    folder = mkdtemp(name.data());
    assets = folder / "assets";
  }
  ~Workshop() override { std::filesystem::remove_all(folder); }

  // The content starts on line 1.
  void writeSvg(const std::string& name, const std::string& content) const {
    replaceFile(assets / name, "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>");
  }

  Oven oven() {
    return Oven({folder / "cache", 2, [this](size_t, size_t) { ++rendered; }});
  }

  void bake() {
    rendered = 0;
    bakePack(assets, folder / "pack", oven());
    library = Json::parse(*readFile(folder / "pack/library.json"));
  }

  // Bakes one export with this content, and returns its symbol.
  Json bakeClip(const std::string& content, const std::string& attributes = "") {
    writeSvg("main.svg", "<g data-export='clip' " + attributes + ">" + content + "</g>");
    bake();
    return library["symbols"].at(library["exports"]["clip"].get<size_t>());
  }

  Json symbolOf(const Json& layer) {
    return library["symbols"].at(layer.at("symbol").get<size_t>());
  }
  Json pictureOf(const Json& layer) {
    return library["pictures"].at(layer.at("picture").get<size_t>());
  }

  // The colour of a picture layer at a point of its clip.
  uint32_t colorAt(const Json& layer, double x, double y) {
    const Json picture = pictureOf(layer);
    const Canvas image = decodeWebp(
        readFile(folder / "pack/pictures.bin")->substr(picture["data"][0], picture["data"][1]));
    const std::vector<double> box = picture["box"];
    const double across = (x - box[0]) / box[2], down = (y - box[1]) / box[3];
    if (across < 0 || across >= 1 || down < 0 || down >= 1) return 0;
    return image.row(int(down * image.height()))[int(across * image.width())];
  }

  std::filesystem::path folder;
  std::filesystem::path assets;
  Json library;
  int rendered = 0;  // pictures that the last bake did not find in the cache
};

// Equal but for what lossy compression does.
inline testing::AssertionResult looksLike(uint32_t color, uint32_t expected) {
  for (int shift : {0, 8, 16, 24}) {
    if (std::abs(int(color >> shift & 255) - int(expected >> shift & 255)) > 8) {
      return testing::AssertionFailure() << (testing::Message() << std::hex << color);
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace tarrow::bake
