#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/bake/clips/Frames.h"
#include "tools/bake/svg/Element.h"

namespace tarrow::bake {

// A clip's labels and length. The length grows with the frames mentioned, unless it is fixed.
class Timeline {
 public:
  Timeline() = default;
  // From the elements, if any, that carry the clip's `data-labels` and `data-length`.
  Timeline(const Element* labelled, const Element* measured);

  int length() const { return length_; }
  const std::map<std::string, int, std::less<>>& labels() const { return labels_; }

  // The frame that a number or a label means, whether or not the clip is that long.
  std::optional<int> find(std::string_view word) const;
  // The frame that an attribute names, or 1 without it.
  int frameNamedBy(const Element& element, std::string_view attribute) const;
  // To be asked once all the clip's frames have been mentioned.
  void requireFrame(const Element& element, std::string_view attribute) const;

  // Reads an element's `data-frames`.
  Frames mention(const Element& element);

 private:
  std::optional<Frames::Range> findRange(std::string_view word) const;
  void reach(int frame, const Element& element, std::string_view attribute);

  std::map<std::string, int, std::less<>> labels_;
  int length_ = 1;
  bool fixed_ = false;
};

}  // namespace tarrow::bake
