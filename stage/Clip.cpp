// A clip's tree and timeline.

#include "stage/Clip.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "stage/Library.h"
#include "stage/Stage.h"

namespace tarrow {

Clip::Clip() = default;
Clip::~Clip() = default;

// For "hit3" the digits start at index 3. If the whole name is digits, the search gives npos, and
// adding 1 wraps to 0, so all of it is read. Without digits, or with a number too large for an
// int, from_chars leaves the 0.
int Clip::number() const {
  const std::size_t digits = name_.find_last_not_of("0123456789") + 1;
  int number = 0;
  std::from_chars(name_.data() + digits, name_.data() + name_.size(), number);
  return number;
}

// A clip without a name, or one whose ancestors have none, adds no dot. A clip that has been
// dismissed has no parent, so its path starts at itself.
std::string Clip::path() const {
  const std::string above = parent_ ? parent_->path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + "." + name_;
}

Clip& Clip::child(std::string_view path) {
  if (Clip* found = find(path)) return *found;
  reportFault("has no child " + std::string(path));
  return stage_->standIn(path);
}

Clip& Clip::child(std::string_view prefix, int number) {
  return child(std::string(prefix) + std::to_string(number));
}

// Takes one name off the path and lets the child of that name look for the rest. The first child
// with the name decides: if the rest is not below it, a later sibling of the same name is not
// tried.
Clip* Clip::find(std::string_view path) {
  const std::size_t dot = path.find('.');
  const std::string_view first = path.substr(0, dot);
  for (const auto& child : children_) {
    if (!child || child->name_ != first) continue;
    return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
  }
  return nullptr;
}

Clip* Clip::find(std::string_view prefix, int number) {
  return find(std::string(prefix) + std::to_string(number));
}

// Gives a list of its own, so that a caller can run scripts that add or remove children while it
// goes through them.
std::vector<Clip*> Clip::children() const {
  std::vector<Clip*> present;
  for (const auto& child : children_) {
    if (child) present.push_back(child.get());
  }
  return present;
}

bool Clip::liesWithin(const Clip& other) const {
  return this == &other || (parent_ && parent_->liesWithin(other));
}

Clip& Clip::add(std::string_view symbolName, std::unique_ptr<Clip> clip) {
  const Symbol* symbol = stage_->library().exported(symbolName);
  if (!symbol) {
    reportFault("cannot make the unknown clip " + std::string(symbolName));
    return stage_->standIn(symbolName);
  }
  // The reference is to the clip and not to its place in the vector, so it holds when the vector
  // grows.
  Clip& added = *children_.emplace_back(clip ? std::move(clip) : make(*symbol));
  added.name_ = symbolName;
  added.attach(*stage_, this, *symbol, 1);
  // Comes last, so that the scripts find the clip named, attached and with its children in place.
  added.runPendingScripts();
  return added;
}

void Clip::remove() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The search skips the places that belong to layers. These are matched to the symbol's layers by
  // index, so erasing one would shift all that follow.
  const auto place = std::find_if(siblings.begin() + std::ssize(parent_->symbol_->layers),
                                  siblings.end(), [this](auto& one) { return one.get() == this; });
  if (place == siblings.end()) return reportFault("lies on a timeline and cannot be removed");
  // Ownership moves out before the place is erased; otherwise the erasure would destroy the clip
  // in the middle of its own method.
  std::unique_ptr<Clip> self = std::move(*place);
  siblings.erase(place);
  dismiss(std::move(self));
}

void Clip::defineClass(std::string name, Factory factory) {
  classes_[std::move(name)] = std::move(factory);
}

std::string_view Clip::classArgument() const {
  const std::string_view name = symbol_->className;
  const std::size_t colon = name.find(':');
  // The result is a view into the symbol's own text, not a copy.
  return colon == std::string_view::npos ? "" : name.substr(colon + 1);
}

void Clip::anticipate(std::string_view symbolName) {
  const Symbol* symbol = stage_->library().exported(symbolName);
  if (!symbol) return;
  // Erased first, so that a symbol stands in the list once, with the latest request at the end.
  std::erase(anticipated_, symbol);
  anticipated_.push_back(symbol);
}

int Clip::frameCount() const { return symbol_->frameCount; }

std::string_view Clip::label() const {
  for (const auto& [label, frame] : symbol_->labels) {
    if (frame == frame_) return label;
  }
  return "";
}

// Stops before it enters, so that a playFrom() in the new frame's script is not cut off again.
// Showing the present frame still ends the playing, but runs no script.
void Clip::show(int frame) {
  stop();
  enter(frame);
}

void Clip::show(std::string_view label) {
  const auto found = symbol_->labels.find(label);
  if (found == symbol_->labels.end()) return reportFault("has no frame " + std::string(label));
  show(found->second);
}

// Each step is a one-shot timer that calls this again with the next frame. The stop() first drops
// a step still waiting, so at most one is under way. Of 3 frames, 1 and 2 start a timer and 3 does
// not.
void Clip::playFrom(int frame) {
  stop();
  // Started before the frame's script runs, so that the script can stop it.
  if (frame < frameCount()) playing_ = after(kTimelineStep, [this] { playFrom(frame_ + 1); });
  enter(frame);
}

void Clip::stop() { cancel(std::exchange(playing_, TimerId::None)); }

void Clip::onFrame(int frame, Action script) { scripts_.push_back({frame, "", std::move(script)}); }

void Clip::onFrame(std::string label, Action script) {
  // Frame 0 marks a script that goes by its label; it can stand for nothing else, since enter()
  // keeps frames at 1 or above.
  scripts_.push_back({0, std::move(label), std::move(script)});
}

// stepThrough(2, 5, delay) puts scripts on frames 2, 3 and 4. The target is fixed when the script
// is registered, and stop() does not cancel the delayed step, because it ends only the timer in
// `playing_`.
void Clip::stepThrough(int first, int last, Time delay) {
  for (int frame = first; frame < last; ++frame) {
    onFrame(frame, [this, frame, delay] { after(delay, [this, frame] { show(frame + 1); }); });
  }
}

// Ends as soon as a script has moved the clip to another frame, whose scripts have then already
// run inside that call.
void Clip::runFrame() {
  const int entered = frame_;
  const std::string_view enteredLabel = label();
  // By index and on a copy, since a script may register more.
  for (std::size_t i = 0; i < scripts_.size() && frame_ == entered; ++i) {
    const Script& script = scripts_[i];
    if (script.frame == 0 ? script.label == enteredLabel : script.frame == entered) {
      Action(script.action)();
    }
  }
}

// Uses the class name up to the colon, "Label" for "Label:PLAY", and searches from this clip
// upwards, so the nearest definition wins. With no class, or an unknown one, the result is a plain
// clip and the tree still gets built.
std::unique_ptr<Clip> Clip::make(const Symbol& symbol) {
  const std::string name = symbol.className.substr(0, symbol.className.find(':'));
  if (!name.empty()) {
    for (const Clip* scope = this; scope; scope = scope->parent_) {
      const auto found = scope->classes_.find(name);
      if (found != scope->classes_.end()) return found->second();
    }
    // A clip that has left has lost the way up to its classes.
    if (container_ && container_->classes_.contains(name)) return container_->classes_.at(name)();
    if (onStage_) reportFault("holds a clip of the unknown class " + name);
  }
  return std::make_unique<Clip>();
}

void Clip::attach(Stage& stage, Clip* parent, const Symbol& symbol, int frame) {
  stage_ = &stage;
  parent_ = parent;
  if (parent) {
    // Passed on before the children are made, since they take both from this clip in turn. A
    // container set by the constructor stays.
    onStage_ = parent->onStage_;
    if (!container_) container_ = parent->container_;
  }
  symbol_ = &symbol;
  textStyle_ = symbol.textStyle;
  text_ = symbol.text;
  children_.resize(symbol.layers.size());
  // Set directly, because enter() would see that a new clip is on frame 1 already and return
  // without making its children. The scripts are only marked as pending here; whoever began the
  // build runs them.
  frame_ = std::clamp(frame, 1, frameCount());
  arrangeChildren();
}

void Clip::enter(int frame) {
  frame = std::clamp(frame, 1, frameCount());
  // Arriving where the clip already is changes nothing, so the frame's scripts do not run again.
  if (frame == frame_) return;
  frame_ = frame;
  arrangeChildren();
  runPendingScripts();
}

// Builds the whole frame before any script runs, so that every script finds its neighbours.
void Clip::arrangeChildren() {
  for (std::size_t i = 0; i < symbol_->layers.size(); ++i) {
    const Layer& layer = symbol_->layers[i];
    const auto* instance = std::get_if<Layer::Instance>(&layer.content);
    // Passes over layers that hold no clip and those whose clip is already as this frame wants it.
    // A clip that lies on both the old and the new frame thus stays the same object and keeps its
    // state.
    if (!instance || layer.liesOn(frame_) == bool(children_[i])) continue;
    if (children_[i]) {
      dismiss(std::move(children_[i]));
      continue;
    }
    children_[i] = make(*instance->symbol);
    Clip& child = *children_[i];
    // Name and placement come before attach(), which builds everything below the child and may
    // report faults that give its path.
    child.name_ = instance->name;
    child.placement_ = instance->placement;
    child.alpha_ = instance->alpha;
    child.visible_ = !instance->hidden;
    child.attach(*stage_, this, *instance->symbol, instance->start);
  }
  scriptPending_ = true;
  stage_->noteRearrangement();
}

// Goes through the children first, so a clip's script finds theirs already run.
void Clip::runPendingScripts() {
  if (!scriptPending_) return;
  for (Clip* child : children()) {
    // The script of an earlier child may have dismissed this one, which clears its parent.
    if (child->parent_ == this) child->runPendingScripts();
  }
  // A child's script may have moved this clip on, and so have run the pending script already.
  if (std::exchange(scriptPending_, false) && !silenced()) runFrame();
}

// Only the top clip loses its parent. Those below keep theirs, so they can still find each other
// and their classes. The stage takes over ownership, because the clip's own code may be running at
// this moment.
void Clip::dismiss(std::unique_ptr<Clip> child) {
  child->markDeparted();
  child->parent_ = nullptr;
  stage_->keepDeparted(std::move(child));
}

void Clip::markDeparted() {
  onStage_ = false;
  for (Clip* child : children()) child->markDeparted();
}

// Callers pass the end of a sentence: "has no child x" becomes: clip "Main" on frame 2 has no
// child x.
void Clip::reportFault(const std::string& what) const {
  stage_->fault("clip \"" + path() + "\" on frame " + std::to_string(frame_) + " " + what);
}

}  // namespace tarrow
