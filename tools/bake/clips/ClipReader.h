#pragma once

#include "tools/bake/clips/LayerStack.h"
#include "tools/bake/clips/PlainArt.h"
#include "tools/bake/clips/Setting.h"
#include "tools/bake/clips/Symbol.h"
#include "tools/bake/svg/MarkupWriter.h"
#include "tools/bake/svg/Sources.h"

namespace tarrow::bake {

// Reads SVG elements as clips. The symbols it returns must not outlive it.
class ClipReader {
 public:
  explicit ClipReader(Sources& sources) : sources_(sources), writer_(sources), plainArt_(sources) {}

  // The element as a clip whose origin is placed by `toStage`, not by its place on the sheet.
  Symbol read(const Element& element, const Matrix& toStage = {});
  // A whole file as one still, with every clip on its starting frame.
  Symbol readSheet(const Element& root, const Matrix& toStage);

 private:
  // How the walk came to an element.
  struct Route {
    const Element* user = nullptr;  // the <use> that refers to it
    bool isBody = false;            // it is the content of a clip already begun, not a new one
  };

  Symbol readClip(const Element& element, Setting setting, Route route);
  void visit(const Element& element, Setting setting, Route route, LayerStack& layers);
  void addInstance(const Element& element, const Setting& setting, Route route, LayerStack& layers);
  // These expect the element's placement and effects to be in the setting already.
  void addStill(const Element& element, Setting setting, Route route, LayerStack& layers);
  void addContent(const Element& element, Setting setting, Route route, LayerStack& layers);
  void addShape(const Element& element, const Setting& setting, LayerStack& layers);

  Sources& sources_;
  MarkupWriter writer_;
  PlainArt plainArt_;
};

}  // namespace tarrow::bake
