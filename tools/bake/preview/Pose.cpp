/*
 * Walks the tree of symbols once for each wanted frame and flattens what is on show into a list of
 * sights, in layer order, with a symbol's text after its layers. Each instance hands its
 * transform, alpha, masks and owner down to its symbol, and changes that match its path alter its
 * frame or visibility on the way. One Poser serves all frames, so a change has to match in just
 * one of them, and the check for unused changes must come after the last.
 */
#include "tools/bake/preview/Pose.h"

#include <set>

#include "tools/bake/base/Words.h"

namespace tarrow::bake {
namespace {

int frameOf(const Symbol& symbol, const std::string& word, const std::string& clip) {
  const auto frame = symbol.timeline.find(word);
  if (!frame || *frame > symbol.timeline.length()) {
    throw std::runtime_error(clip + " has no frame " + inQuotes(word));
  }
  return *frame;
}

class Poser {
 public:
  explicit Poser(const std::vector<Change>& changes) : changes_(changes) {}

  // `place` is a copy, so a mask added here reaches this symbol and what lies within it, but not
  // its siblings.
  void add(const Symbol& symbol, int frame, Sight place, Pose& pose) {
    if (symbol.mask) place.masks.push_back({*symbol.mask, place.toRoot});
    const auto show = [&](const auto* what) { pose.emplace_back(place).what = what; };
    for (const Layer& layer : symbol.layers) {
      if (!layer.frames.contains(frame)) continue;
      if (const auto* drawing = std::get_if<Drawing>(&layer.content)) show(drawing);
      if (const auto* area = std::get_if<TouchArea>(&layer.content)) show(area);
      if (const auto* instance = std::get_if<Instance>(&layer.content)) add(*instance, place, pose);
    }
    if (symbol.text) show(&*symbol.text);
  }

  void requireAllChangesUsed() const {
    for (const Change& change : changes_) {
      if (!used_.contains(&change))
        throw std::runtime_error("no instance " + inQuotes(change.path));
    }
  }

 private:
  void add(const Instance& instance, Sight place, Pose& pose) {
    names_.push_back(instance.name);
    int frame = instance.start;
    bool hidden = instance.hidden;
    double alpha = instance.alpha;
    // Changes apply in list order, so a later one overrides an earlier one of its kind.
    for (const Change& change : changes_) {
      if (!isHere(change.path)) continue;
      used_.insert(&change);
      if (change.kind == Change::Kind::SetFrame) {
        frame = frameOf(*instance.symbol, change.frame, change.path);
      } else {
        hidden = change.kind == Change::Kind::Hide;
        // An instance whose own alpha is 0 would stay invisible when shown, so it gets full alpha.
        if (alpha == 0) alpha = 1;
      }
    }
    place.toRoot = place.toRoot * instance.matrix;
    place.alpha *= alpha;
    // An instance without a name leaves its sights to the nearest named one above it.
    if (!instance.name.empty()) place.owner = instance.name;
    // Nothing inside a hidden instance is visited, so this pass does not mark changes aimed there
    // as used.
    if (!hidden) add(*instance.symbol, frame, std::move(place), pose);
    names_.pop_back();
  }

  bool isHere(std::string_view path) const {
    auto wanted = split(path, ".");
    // The last word has to name the present instance. The others must occur above it in the same
    // order, but gaps are allowed: "door.handle" fits house, door, panel, handle.
    if (wanted.empty() || wanted.back() != names_.back()) return false;
    for (auto name = names_.rbegin(); name != names_.rend() && !wanted.empty(); ++name) {
      if (*name == wanted.back()) wanted.pop_back();
    }
    return wanted.empty();
  }

  const std::vector<Change>& changes_;
  std::set<const Change*> used_;
  std::vector<std::string_view> names_;  // from the root down to the present instance
};

}  // namespace

std::vector<Pose> posesOf(const Symbol& root, const std::vector<std::string>& frames,
                          const std::vector<Change>& changes) {
  Poser poser(changes);
  std::vector<Pose> poses;
  for (const std::string& frame : frames) {
    poser.add(root, frameOf(root, frame, "the clip"), {}, poses.emplace_back());
  }
  poser.requireAllChangesUsed();
  return poses;
}

}  // namespace tarrow::bake
