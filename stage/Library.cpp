/*
 * Builds the pictures, symbols and exported names from the pack's JSON, and throws DamagedLibrary
 * for what it refuses. Pictures are read first, because readLayer() checks picture numbers against
 * them; then come the symbols, a walk that refuses loops, and the exports. Layers and exports keep
 * plain pointers into symbols_, so that vector must not grow once reading has begun.
 * Picture::stopsTouch() and Layer::liesOn() later answer questions from the data read here.
 */
#include "stage/Library.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace tarrow {
namespace {

using Json = nlohmann::json;

constexpr int kVersion = 1;
constexpr int kLongestSide = 16383;  // the most that a WebP image can have

// DamagedLibrary is neither a JSON exception nor std::out_of_range, so it passes the constructor's
// handlers with its own message.
void require(bool holds, const char* complaint) {
  if (!holds) throw DamagedLibrary(complaint);
}

Rect readRect(const Json& json) {
  const auto r = json.get<std::array<float, 4>>();
  return {r[0], r[1], r[2], r[3]};
}

int readSide(const Json& json) {
  const int side = json.get<int>();
  require(side > 0 && side <= kLongestSide, "a picture has an impossible size");
  return side;
}

void readTouchGrid(const Json& json, Picture& picture) {
  picture.touchColumns = readSide(json.at("columns"));
  const std::size_t cells = std::size_t(picture.touchColumns) * readSide(json.at("rows"));
  // Runs go row by row and alternate between open and solid, starting open; a first run of 0 makes
  // the grid start solid. With 4 columns and 2 rows, runs of 3 and 2 give three open cells, two
  // solid ones, and three left open by the final resize.
  bool solid = false;
  for (const Json& run : json.at("runs")) {
    const auto length = run.get<std::size_t>();
    require(length <= cells - picture.touchCells.size(), "a touch grid overflows");
    picture.touchCells.insert(picture.touchCells.end(), length, solid);
    solid = !solid;
  }
  picture.touchCells.resize(cells);
}

Picture readPicture(const Json& json, std::size_t picturesSize) {
  Picture picture{.box = readRect(json.at("box")),
                  .width = readSide(json.at("size").at(0)),
                  .height = readSide(json.at("size").at(1)),
                  .offset = json.at("data").at(0).get<std::size_t>(),
                  .length = json.at("data").at(1).get<std::size_t>(),
                  .opaque = json.value("opaque", false)};
  // The offset is tested first so that the subtraction cannot wrap, as a sum of the two might.
  // With 100 bytes of pictures, offset 90 and length 20 are refused, because only 10 bytes remain.
  require(picture.offset <= picturesSize && picture.length <= picturesSize - picture.offset,
          "a picture lies outside the pack");
  if (json.contains("touch")) readTouchGrid(json["touch"], picture);
  return picture;
}

TextStyle readTextStyle(const Json& json) {
  using Align = TextStyle::Align;
  const std::string align = json.value("align", "start");
  TextStyle style{.box = readRect(json.at("box")),
                  .color = json.value("color", Color{0}),
                  .bold = json.value("bold", false),
                  .serif = json.value("serif", false)};
  style.size = json.value("size", style.size);
  if (align == "center") style.align = Align::Center;
  if (align == "end") style.align = Align::End;
  return style;
}

Layer readLayer(const Json& json, const Library& library) {
  Layer layer{.frames = json.value("frames", decltype(Layer::frames){})};
  if (json.contains("picture")) {
    const auto picture = json["picture"].get<std::size_t>();
    // A negative number turns into a huge std::size_t and fails here as well.
    require(picture < library.pictures().size(), "a clip shows a picture that is not there");
    layer.content = Layer::Art{static_cast<PictureId>(picture)};
  } else if (json.contains("area")) {
    layer.content = Layer::TouchArea{readRect(json["area"])};
  } else {
    const auto m = json.value("matrix", std::array<float, 6>{1, 0, 0, 1, 0, 0});
    // The symbol may not have been read yet, so only its address may be used here.
    layer.content =
        Layer::Instance{.name = json.value("name", ""),
                        .symbol = &library.symbols().at(json.at("symbol").get<std::size_t>()),
                        .placement = Placement::of({m[0], m[1], m[2], m[3], m[4], m[5]}),
                        .alpha = json.value("alpha", 1.F),
                        .hidden = json.value("hidden", false),
                        .start = json.value("start", 1)};
  }
  return layer;
}

Symbol readSymbol(const Json& json, const Library& library) {
  Symbol symbol{.className = json.value("class", ""),
                .frameCount = json.value("frames", 1),
                .labels = json.value("labels", decltype(Symbol::labels){})};
  require(symbol.frameCount > 0, "a clip has no frames");
  if (json.contains("mask")) symbol.mask = readRect(json["mask"]);
  if (json.contains("text")) {
    symbol.textStyle = readTextStyle(json["text"]);
    symbol.text = json["text"].value("value", "");
  }
  if (json.contains("layers")) {
    for (const Json& layer : json["layers"]) symbol.layers.push_back(readLayer(layer, library));
  }
  return symbol;
}

// UnderWay marks the symbols on the path down from the starting one. Meeting one of those again is
// a loop, while meeting a Done one only means that clips share it. If symbol 0 holds 1 and 1 holds
// 0, the walk finds 0 still UnderWay and throws.
enum class Visit : char { NotYet, UnderWay, Done };

// A clip that held itself could never be made.
void refuseCycles(const Symbol& symbol, const Symbol* first, std::vector<Visit>& visits) {
  Visit& visit = visits[&symbol - first];
  if (visit == Visit::Done) return;
  require(visit == Visit::NotYet, "a clip holds itself");
  visit = Visit::UnderWay;
  for (const Layer& layer : symbol.layers) {
    if (const auto* instance = std::get_if<Layer::Instance>(&layer.content)) {
      refuseCycles(*instance->symbol, first, visits);
    }
  }
  visit = Visit::Done;
}

}  // namespace

bool Picture::stopsTouch(Point point) const {
  // contains() also rules out a box without width or height, so the divisions below have a divisor
  // above 0.
  if (touchCells.empty() || !box.contains(point)) return false;
  const int rows = static_cast<int>(touchCells.size()) / touchColumns;
  const auto cell = [](float fraction, int count) {
    // Rounding can bring the fraction up to 1, which would land one cell past the last.
    return std::min(static_cast<int>(fraction * static_cast<float>(count)), count - 1);
  };
  return touchCells[cell((point.y - box.y) / box.h, rows) * touchColumns +
                    cell((point.x - box.x) / box.w, touchColumns)];
}

bool Layer::liesOn(int frame) const {
  return frames.empty() || std::any_of(frames.begin(), frames.end(), [frame](const auto& span) {
           return span.first <= frame && frame <= span.second;
         });
}

Library::Library(std::string_view text) try {
  const Json json = Json::parse(text);
  require(json.at("version") == kVersion, "the pack was baked for another version of the game");
  picturesSize_ = json.value("picturesSize", std::size_t{0});
  for (const Json& picture : json.at("pictures")) {
    pictures_.push_back(readPicture(picture, picturesSize_));
  }

  // Layers point at symbols, so every symbol has its place before the first is read.
  const Json& symbols = json.at("symbols");
  symbols_.resize(symbols.size());
  for (std::size_t i = 0; i < symbols_.size(); ++i) symbols_[i] = readSymbol(symbols.at(i), *this);
  std::vector<Visit> visits(symbols_.size());
  for (const Symbol& symbol : symbols_) refuseCycles(symbol, symbols_.data(), visits);

  for (const auto& entry : json.at("exports").items()) {
    exports_[entry.key()] = &symbols_.at(entry.value().get<std::size_t>());
  }
} catch (const Json::exception& error) {
  throw DamagedLibrary(error.what());
} catch (const std::out_of_range&) {
  // The JSON library's own out_of_range is a Json::exception and was caught above; this one comes
  // from at() on the symbols.
  throw DamagedLibrary("a clip is named that is not there");
}

const Symbol* Library::exported(std::string_view name) const {
  const auto found = exports_.find(name);
  return found == exports_.end() ? nullptr : found->second;
}

}  // namespace tarrow
