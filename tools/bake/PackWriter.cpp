/*
 * Builds the pack in memory as symbols are added, then writes it as one JSON library and one file
 * of joined images. Adding a symbol describes its layers, which in turn adds the nested symbols
 * and pictures they refer to by index. Rows and image bytes that repeat are shared. Every export
 * must be added before write, which stores just what has been gathered by then.
 */
#include "tools/bake/PackWriter.h"

#include "tools/bake/base/Files.h"

namespace tarrow::bake {
namespace {

using nlohmann::json;

// Whole values become integers, to print without a fraction. Tidying comes first, so that
// 1.9999999999 is also written as 2.
json number(double value) {
  value = tidy(value);
  return value == std::trunc(value) ? json(int64_t(value)) : json(value);
}

json numbers(std::initializer_list<double> values) {
  json array = json::array();
  for (double value : values) array.push_back(number(value));
  return array;
}

json toJson(const Box& box) { return numbers({box.left, box.top, box.width(), box.height()}); }

json toJson(const Matrix& m) { return numbers({m.a, m.b, m.c, m.d, m.e, m.f}); }

json toJson(const TextField& text) {
  return {{"box", toJson(text.box)}, {"size", number(text.size)}, {"color", text.color},
          {"align", text.align},     {"bold", text.bold},         {"serif", text.serif},
          {"value", text.value}};
}

}  // namespace

// The serialised row is its key, and objects keep their keys sorted, so the order in which members
// were set makes no difference. The index offered is the size before the push, which is where a
// new row then lands.
size_t PackWriter::Table::add(Json row) {
  const auto [entry, isNew] = indices.emplace(row.dump(), rows.size());
  if (isNew) rows.push_back(std::move(row));
  return entry->second;
}

void PackWriter::write(const std::filesystem::path& folder) const {
  const Json library = {{"version", 1},
                        {"picturesSize", images_.size()},
                        {"exports", exports_},
                        {"pictures", pictures_.rows},
                        {"symbols", symbols_.rows}};
  // The pictures go first: if writing them throws, the library on disk is still the one from
  // before.
  replaceFile(folder / "pictures.bin", images_);
  replaceFile(folder / "library.json", library.dump() + '\n');
}

// The row is stored after its layers are described, so the symbols it refers to already have lower
// indices. Members at their default are left out, here and in the layers.
size_t PackWriter::add(const Symbol& symbol) {
  const int length = symbol.timeline.length();
  Json row = {{"layers", Json::array()}};
  if (!symbol.className.empty()) row["class"] = symbol.className;
  if (length > 1) row["frames"] = length;
  if (!symbol.timeline.labels().empty()) row["labels"] = symbol.timeline.labels();
  if (symbol.mask) row["mask"] = toJson(*symbol.mask);
  if (symbol.text) row["text"] = toJson(*symbol.text);

  const Frames all({{1, length}});
  for (const Layer& layer : symbol.layers) {
    Json described = std::visit([&](const auto& what) { return describe(what); }, layer.content);
    if (described.is_null()) continue;
    // Frames beyond the timeline are cut off. With a length of 10, a layer on frames 5 to 20 is
    // stored as 5 to 10, while one on 1 to 20 covers everything and gets no "frames".
    if (const Frames frames = layer.frames.intersected(all); frames != all) {
      described["frames"] = frames.ranges();
    }
    row["layers"].push_back(std::move(described));
  }
  return symbols_.add(std::move(row));
}

size_t PackWriter::add(const Picture& picture) {
  // The address is looked up first, which spares building the row again for a picture that several
  // drawings share.
  if (const auto known = pictureIndices_.find(&picture); known != pictureIndices_.end()) {
    return known->second;
  }
  // The current size is the offset at which new bytes will start: after 100 bytes, an image of 40
  // gets {100, 40} and the next new one starts at 140. The keys are views of the picture's bytes,
  // so the baked pictures must outlive this writer.
  const auto [image, isNew] = imageOffsets_.emplace(picture.webp, images_.size());
  if (isNew) images_ += picture.webp;
  Json row = {{"box", toJson(picture.box)},
              {"size", {picture.width, picture.height}},
              {"data", {image->second, picture.webp.size()}}};
  if (picture.opaque) row["opaque"] = true;
  if (const TouchGrid& touch = picture.touch; !touch.runs.empty()) {
    row["touch"] = {{"columns", touch.columns}, {"rows", touch.rows}, {"runs", touch.runs}};
  }
  return pictureIndices_[&picture] = pictures_.add(std::move(row));
}

json PackWriter::describe(const Drawing& drawing) {
  const auto picture = baked_.find(&drawing);
  if (picture == baked_.end()) return nullptr;
  return {{"picture", add(*picture->second)}};
}

json PackWriter::describe(const Instance& instance) {
  // Comparing in JSON form compares tidied numbers, so a shift of 1e-9 still counts as no matrix
  // at all.
  static const Json kIdentity = toJson(Matrix());
  Json layer = {{"symbol", add(*instance.symbol)}};
  if (!instance.name.empty()) layer["name"] = instance.name;
  if (Json matrix = toJson(instance.matrix); matrix != kIdentity) layer["matrix"] = matrix;
  if (instance.alpha != 1) layer["alpha"] = number(instance.alpha);
  if (instance.hidden) layer["hidden"] = true;
  if (instance.start != 1) layer["start"] = instance.start;
  return layer;
}

json PackWriter::describe(const TouchArea& area) { return {{"area", toJson(area.box)}}; }

}  // namespace tarrow::bake
