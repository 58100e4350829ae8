/*
 * Resolves frame numbers and labels, and works out how long a clip is. Labels and data-frames pass
 * through reach(), which either extends the clip or, when data-length fixed it, rejects the frame.
 * The length is therefore final only after every mention() for the clip.
 */
#include "tools/bake/clips/Timeline.h"

#include "tools/bake/base/Words.h"

namespace tarrow::bake {

Timeline::Timeline(const Element* labelled, const Element* measured) {
  // The length is read before the labels so that they are checked against it: three labels do not
  // fit a data-length of 2.
  if (measured) {
    length_ = parseInteger(measured->get("data-length")).value_or(0);
    if (length_ < 1) measured->reject("data-length", "expected a number of frames");
    fixed_ = true;
  }
  if (!labelled) return;
  int frame = 0;
  for (std::string_view label : split(labelled->get("data-labels"))) {
    reach(++frame, *labelled, "data-labels");
    // A dash uses up a frame without naming it: "intro - loop" puts intro on 1 and loop on 3.
    if (label != "-" && !labels_.emplace(label, frame).second) {
      labelled->reject("data-labels", "duplicate label " + inQuotes(label));
    }
  }
}

std::optional<int> Timeline::find(std::string_view word) const {
  // Numbers below 1 are not frames, so such a word is looked up as a label instead.
  if (const auto number = parseInteger(word); number >= 1) return number;
  const auto label = labels_.find(word);
  return label == labels_.end() ? std::nullopt : std::optional(label->second);
}

int Timeline::frameNamedBy(const Element& element, std::string_view attribute) const {
  if (!element.has(attribute)) return 1;
  const auto frame = find(element.get(attribute));
  // The dereference below relies on reject() not returning.
  if (!frame) element.reject(attribute, "no such frame or label");
  return *frame;
}

void Timeline::requireFrame(const Element& element, std::string_view attribute) const {
  if (frameNamedBy(element, attribute) > length_) {
    element.reject(attribute, "the last frame is " + std::to_string(length_));
  }
}

Frames Timeline::mention(const Element& element) {
  std::vector<Frames::Range> ranges;
  for (std::string_view word : split(element.get("data-frames"))) {
    const auto range = findRange(word);
    if (!range || range->first > range->second) {
      element.reject("data-frames", "bad frame range or label " + inQuotes(word));
    }
    // An open range such as "5-" only needs frame 5 to exist. Reaching for kEnd would make the
    // clip endless.
    reach(range->second == Frames::kEnd ? range->first : range->second, element, "data-frames");
    ranges.push_back(*range);
  }
  if (ranges.empty()) element.reject("data-frames", "names no frame");
  return Frames(std::move(ranges));
}

std::optional<Frames::Range> Timeline::findRange(std::string_view word) const {
  // The whole word is tried first, so a label "a-b" wins over a range from a to b.
  if (const auto frame = find(word)) return Frames::Range{*frame, *frame};
  // Labels may hold dashes themselves, so each dash is tried.
  for (size_t dash = word.find('-'); dash != word.npos; dash = word.find('-', dash + 1)) {
    // With labels "go-in" and "out", the word "go-in-out" fails at its first dash and matches at
    // the second.
    const auto first = find(word.substr(0, dash));
    const auto last = dash + 1 == word.size() ? Frames::kEnd : find(word.substr(dash + 1));
    if (first && last) return Frames::Range{*first, *last};
  }
  return std::nullopt;
}

void Timeline::reach(int frame, const Element& element, std::string_view attribute) {
  if (frame <= length_) return;
  if (fixed_) element.reject(attribute, "beyond the data-length of " + std::to_string(length_));
  length_ = frame;
}

}  // namespace tarrow::bake
