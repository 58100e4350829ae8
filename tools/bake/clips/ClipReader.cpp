/*
 * Walks a tree of SVG elements and turns it into symbols made of layers. A Setting is passed down
 * by value, so what one branch adds to the placement, style, frames or cropping does not leak into
 * its siblings; the LayerStack is shared and collects the result. visit decides what becomes of an
 * element: a nested instance with its own symbol, a piece of art taken whole, or content to
 * descend into. When the setting has a still frame, nested clips are drawn into the surrounding
 * layers instead of becoming instances.
 */
#include "tools/bake/clips/ClipReader.h"

#include "tools/bake/clips/Declaration.h"
#include "tools/bake/svg/Placement.h"

namespace tarrow::bake {
namespace {

bool isInstance(const Element& element) {
  return element.has("data-name") || element.has("data-class");
}

bool hasOwnTimeline(const Element& element) {
  return isInstance(element) || element.has("data-export") || element.has("data-labels");
}

bool isTouchArea(const Element& element) {
  return element.tag == "rect" && element.has("data-name") && element.get("fill") == "none";
}

bool isTextField(const Element& element) {
  return element.tag == "text" && element.has("data-name");
}

void place(const Element& element, Setting& setting) {
  // The new matrix goes on the right, so it applies before those of the enclosing elements. One
  // with determinant 0 has no inverse and is refused.
  const Matrix placement = placementOf(element);
  if (placement.determinant() == 0) element.reject("transform", "flattens it to nothing");
  setting.toStage = setting.toStage * placement;
}

void inheritFrom(const Element* ancestor, Setting& setting, MarkupWriter& writer) {
  if (!ancestor) return;
  // Recursing first takes the outermost style first, so nearer ancestors have the last word.
  inheritFrom(ancestor->parent, setting, writer);
  setting.takeStyle(*ancestor, writer);
}

}  // namespace

// Ancestors contribute their style but are not placed, and neither is the element itself:
// `toStage` alone says where the clip lies.
Symbol ClipReader::read(const Element& element, const Matrix& toStage) {
  plainArt_.fills(element);  // refuses cycles before anything follows them
  Setting setting{.toStage = toStage};
  inheritFrom(element.parent, setting, writer_);
  setting.takeManner(element);
  return readClip(element, std::move(setting), {});
}

Symbol ClipReader::readSheet(const Element& root, const Matrix& toStage) {
  plainArt_.fills(root);
  Symbol sheet;
  Timeline timeline = Declaration(root).timeline();
  // The still frame makes this a flat picture of frame 1: no instances are created and touch areas
  // are skipped on the way down.
  Setting setting{.toStage = toStage, .timeline = &timeline, .stillFrame = 1};
  setting.takeStyle(root, writer_);
  if (root.has("viewBox")) setting.cropTo(root.box("viewBox"));
  LayerStack layers(toStage);
  for (const Element& child : root.children) {
    if (child.isDrawnInPlace()) visit(child, setting, {}, layers);
  }
  sheet.layers = layers.finish();
  return sheet;
}

Symbol ClipReader::readClip(const Element& element, Setting setting, Route route) {
  const bool isStill = element.has("data-still");
  // A still clip gets a default timeline in its symbol; the real one is read again in addStill,
  // which needs it only to choose the frame.
  const Declaration declaration = isStill ? Declaration(element) : Declaration(element, sources_);
  Symbol symbol{.mask = declaration.box("data-mask")};
  if (const Element* classed = declaration.find("data-class")) {
    symbol.className = classed->get("data-class");
  }
  if (!isStill) symbol.timeline = declaration.timeline();

  setting.timeline = &symbol.timeline;
  // For a nested instance, frames and hiding belong to the layer that shows it, which addInstance
  // fills in. Opacity is left out below for the same reason: it becomes the instance's alpha and
  // would otherwise count twice.
  setting.frames = {};
  setting.hidden = false;
  setting.takeEffects(element, writer_, /*withOpacity=*/false);
  LayerStack layers(setting.toStage);
  if (const auto area = declaration.box("data-touch")) layers.addArea(*area, setting);

  if (isTouchArea(element)) {
    layers.addArea(Box::sized(element.number("x"), element.number("y"), element.number("width"),
                              element.number("height")),
                   setting);
  } else if (isTextField(element)) {
    setting.takeStyle(element, writer_);
    symbol.text = readTextField(element, setting.style->properties);
    // Text is drawn during play, so only a mask can keep it inside a closer view.
    const Box seen = setting.cropped(symbol.text->box);
    // If nothing of the text remains, a plain zero box is stored, so the mask has no negative
    // size.
    if (!seen.contains(symbol.text->box)) symbol.mask = seen.empty() ? Box() : seen;
  } else if (isStill) {
    addStill(element, std::move(setting), route, layers);
  } else {
    // The route marks what follows as this clip's body. If the element is a `use`, its target then
    // merges into this symbol, even with a name of its own, instead of becoming an instance inside
    // it.
    addContent(element, std::move(setting), {route.user, true}, layers);
  }
  symbol.layers = layers.finish();
  return symbol;
}

// The order of the tests matters: frames are settled first, so an element that cannot appear is
// dropped before any work, and the first matching branch below wins.
void ClipReader::visit(const Element& element, Setting setting, Route route, LayerStack& layers) {
  if (element.get("display") == "none") return;
  if (element.has("data-frames")) {
    const Frames frames = setting.timeline->mention(element);
    if (!setting.stillFrame) setting.frames = setting.frames.intersected(frames);
    // A still keeps the element only if its frame is among those listed. Otherwise ranges narrow
    // on the way down: a child on 5 to 20 in a group on 1 to 10 is left with 5 to 10, and one left
    // with no frames is dropped.
    if (setting.stillFrame ? !frames.contains(*setting.stillFrame) : setting.frames.empty()) return;
  }
  setting.takeManner(element);
  if (route.isBody && isInstance(element)) setting.hidden = false;

  if (isInstance(element) && !route.isBody && !setting.stillFrame) {
    place(element, setting);
    addInstance(element, setting, route, layers);
  } else if (isTouchArea(element) && setting.stillFrame) {
    return;
  } else if (plainArt_.fills(element) && !element.has("data-still") && !isInstance(element)) {
    // Plain art is handed over whole, with its own transform still among its attributes, so place
    // must not be called for it.
    if (!setting.hidden) layers.addArt(writer_.define(element), setting, element.where);
  } else {
    place(element, setting);
    setting.takeEffects(element, writer_, /*withOpacity=*/true);
    // Inside a still, a nested clip has a timeline of its own and so needs its own frame chosen. A
    // body is exempt, as the element that refers to it has already made that choice.
    if (element.has("data-still") ||
        (setting.stillFrame && !route.isBody && hasOwnTimeline(element))) {
      addStill(element, std::move(setting), route, layers);
    } else {
      addContent(element, std::move(setting), route, layers);
    }
  }
}

void ClipReader::addInstance(const Element& element, const Setting& setting, Route route,
                             LayerStack& layers) {
  auto symbol = std::make_unique<Symbol>(readClip(element, setting, route));
  // Reading the content mentions its frames to the timeline, so the start frame is checked after
  // readClip, not before.
  symbol->timeline.requireFrame(element, "data-start");
  const int start = symbol->timeline.frameNamedBy(element, "data-start");
  layers.addInstance({.name = std::string(element.get("data-name")),
                      .symbol = std::move(symbol),
                      .matrix = layers.toClip(setting),
                      .alpha = element.number("opacity", 1),
                      .hidden = setting.hidden,
                      .start = start,
                      .where = element.where},
                     setting.frames);
}

void ClipReader::addStill(const Element& element, Setting setting, Route route,
                          LayerStack& layers) {
  // A still leaves no instance that could be shown later, so hidden content is simply not drawn.
  if (setting.hidden) return;
  const Declaration declaration(element, sources_);
  const char* attribute = element.has("data-still") ? "data-still" : "data-start";
  Timeline timeline = declaration.timeline();
  // The setting points to this local timeline, which therefore has to live until the content has
  // been added.
  setting.timeline = &timeline;
  setting.stillFrame = timeline.frameNamedBy(element, attribute);
  if (const auto mask = declaration.box("data-mask")) setting.cropTo(*mask);
  addContent(element, std::move(setting), {route.user, true}, layers);
  // The frame had to be chosen before the content was read, but is checked only now that the
  // content has mentioned its frames.
  timeline.requireFrame(element, attribute);
}

void ClipReader::addContent(const Element& element, Setting setting, Route route,
                            LayerStack& layers) {
  if (!element.isContainer()) return addShape(element, setting, layers);
  setting.takeStyle(element, writer_);
  if (element.tag == "use") {
    // The target is visited with this element as its user, which viewportOf consults, and stays a
    // body if this one was.
    return visit(sources_.target(element), std::move(setting), {&element, route.isBody}, layers);
  }
  if (element.tag != "g") {
    const Viewport viewport = viewportOf(element, route.user);
    // Cropping comes before the content matrix, since the viewport's box is measured outside it.
    if (element.tag == "svg" && element.get("overflow") != "visible") setting.cropTo(viewport.box);
    setting.toStage = setting.toStage * viewport.content;
  }
  for (const Element& child : element.children) {
    // Children start with an empty route, so a named child becomes an instance in its own right.
    if (child.isDrawnInPlace()) visit(child, setting, {}, layers);
  }
}

void ClipReader::addShape(const Element& element, const Setting& setting, LayerStack& layers) {
  // Works on a copy, without what the setting already carries: a transform left here would apply a
  // second time, after place.
  Attributes rest = element.attributes;
  for (const char* taken :
       {"transform", "opacity", "visibility", "filter", "mask", "clip-path", "mix-blend-mode"}) {
    rest.erase(taken);
  }
  // A text field's `y` is its middle, not its baseline.
  if (isTextField(element)) rest["dy"] = {".35em", element.where};
  layers.addArt(writer_.define(element, rest), setting, element.where);
}

}  // namespace tarrow::bake
