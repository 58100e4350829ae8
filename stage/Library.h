#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "stage/DrawList.h"
#include "stage/Geometry.h"

namespace tarrow {

struct Picture {
  Rect box;       // in its clip's coordinates
  int width = 0;  // in pixels
  int height = 0;
  std::size_t offset = 0;  // where its image lies in the pack's pictures
  std::size_t length = 0;
  bool opaque = false;
  int touchColumns = 0;
  std::vector<bool> touchCells;  // a coarse grid over the box; empty lets every touch through

  bool stopsTouch(Point point) const;
};

struct Symbol;

// One thing on a clip's timeline.
struct Layer {
  struct Art {
    PictureId picture;
  };
  struct TouchArea {
    Rect area;
  };
  struct Instance {
    std::string name;
    const Symbol* symbol;
    Placement placement;
    float alpha;
    bool hidden;
    int start;
  };

  std::variant<Art, TouchArea, Instance> content;
  std::vector<std::pair<int, int>> frames;  // first and last of each span; none means all

  bool liesOn(int frame) const;
};

// What the assets say of a clip, shared by all its instances.
struct Symbol {
  std::string className;
  int frameCount = 1;
  std::map<std::string, int, std::less<>> labels;
  std::vector<Layer> layers;  // from back to front
  std::optional<Rect> mask;
  std::optional<TextStyle> textStyle;  // a text field has one
  std::string text;
};

class DamagedLibrary : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The pack's library.json, as docs/assets.md describes it.
class Library {
 public:
  // Throws DamagedLibrary.
  explicit Library(std::string_view json);
  Library(Library&&) = default;
  Library& operator=(Library&&) = default;

  const std::vector<Picture>& pictures() const { return pictures_; }
  const std::vector<Symbol>& symbols() const { return symbols_; }
  // The size in bytes that the pack's pictures must have.
  std::size_t picturesSize() const { return picturesSize_; }
  const Symbol* exported(std::string_view name) const;

 private:
  std::vector<Picture> pictures_;
  std::vector<Symbol> symbols_;
  std::map<std::string, const Symbol*, std::less<>> exports_;
  std::size_t picturesSize_ = 0;
};

}  // namespace tarrow
