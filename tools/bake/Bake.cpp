/*
 * Turns a folder of SVG assets into a pack in separate passes. Exports are found and read into
 * symbols, the drawings inside them are gathered, the oven paints them in one batch, and the
 * writer lays out the result. Drawings are passed on by address, so the symbols must stay where
 * they are until the writer has finished.
 */
#include "tools/bake/Bake.h"

#include <map>

#include "tools/bake/PackWriter.h"
#include "tools/bake/base/Files.h"
#include "tools/bake/clips/ClipReader.h"

namespace tarrow::bake {
namespace {

namespace fs = std::filesystem;

std::map<std::string, const Element*> findExports(const fs::path& assets, Sources& sources) {
  if (!fs::is_directory(assets)) throw std::runtime_error("no folder " + assets.string());
  std::map<std::string, const Element*> exports;
  for (const fs::path& file : findFiles(assets, ".svg")) {
    for (const Element* element : sources.load(file).exports()) {
      // A failed emplace leaves the earlier entry in place, so the message can point to it. As the
      // files come sorted, the same one counts as first on each run.
      const auto [first, isNew] = exports.emplace(element->get("data-export"), element);
      if (isNew) continue;
      element->reject("data-export", "duplicate export, first at " + first->second->where.text());
    }
  }
  return exports;
}

void collectDrawings(const Symbol& symbol, std::vector<const Drawing*>& drawings) {
  for (const Layer& layer : symbol.layers) {
    if (const auto* drawing = std::get_if<Drawing>(&layer.content)) drawings.push_back(drawing);
    if (const auto* instance = std::get_if<Instance>(&layer.content)) {
      collectDrawings(*instance->symbol, drawings);
    }
  }
}

void copyMusic(const fs::path& assets, const fs::path& pack) {
  for (const fs::path& file : findFiles(assets / "music", ".ogg")) {
    const auto music = readFile(file);
    if (!music) throw std::runtime_error("cannot read " + file.string());
    // Only the file name is kept: music/a/b.ogg lands in the pack as b.ogg.
    replaceFile(pack / file.filename(), *music);
  }
}

}  // namespace

void bakePack(const fs::path& assets, const fs::path& pack, const Oven& oven) {
  Sources sources;
  ClipReader reader(sources);
  std::map<std::string, Symbol> symbols;
  std::vector<const Drawing*> drawings;
  for (const auto& [name, element] : findExports(assets, sources)) {
    // The symbol is stored before its drawings are collected, so the pointers lead into the map's
    // copy. A std::map does not move its nodes as it grows, which keeps them valid.
    collectDrawings(symbols[name] = reader.read(*element), drawings);
  }

  const BakedPictures pictures = oven.bake(drawings);
  PackWriter writer(pictures);
  for (const auto& [name, symbol] : symbols) writer.addExport(name, symbol);
  writer.write(pack);
  copyMusic(assets, pack);
}

}  // namespace tarrow::bake
