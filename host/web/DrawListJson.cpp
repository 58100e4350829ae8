/*
 * Turns a draw list into compact JSON text. One writer visits the steps in order and keeps a stack
 * of groups, with the whole screen at the bottom. A begin step pushes a group, drawing steps go
 * into the parts of the top one, and an end step pops it and files it in the group beneath. Begins
 * and ends must therefore pair up.
 */
#include "host/web/DrawListJson.h"

#include <array>
#include <nlohmann/json.hpp>

namespace tarrow {
namespace {

using Json = nlohmann::json;

// Bare numbers in braces become a JSON array; an object needs pairs that start with a string.
Json numbers(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
Json numbers(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

Json describe(const TextStyle& style) {
  // Indexed by the enum's value, so the order here must match the enum's: value 1 gives "center".
  constexpr std::array kAlignments = {"start", "center", "end"};
  return {{"box", numbers(style.box)}, {"size", style.size},
          {"color", style.color},      {"align", kAlignments[static_cast<int>(style.align)]},
          {"bold", style.bold},        {"serif", style.serif},
          {"language", style.language}};
}

Json describe(const Glow& glow) {
  return {{"color", glow.color},       {"alpha", glow.alpha},     {"blur", glow.blur},
          {"strength", glow.strength}, {"quality", glow.quality}, {"inner", glow.inner}};
}

// Takes a draw list step by step.
class Writer {
 public:
  std::string finish() const {
    // Invalid UTF-8 in a text becomes replacement characters, where the default handler would
    // throw.
    return groups_.front()["parts"].dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  void operator()(const DrawPicture& step) {
    place(step, {{"kind", "picture"}, {"picture", step.picture}});
  }

  void operator()(const DrawText& step) {
    place(step, {{"kind", "text"}, {"text", step.text}, {"style", describe(step.style)}});
  }

  void operator()(const DrawLine& step) {
    const Line& line = step.line;
    // An explicit array, so that a line without points is written as [] and not as null.
    Json points = Json::array();
    for (const Point point : line.points) points.push_back({point.x, point.y});
    place(step,
          {{"kind", "line"}, {"points", points}, {"width", line.width}, {"color", line.color}});
  }

  void operator()(const BeginMask& step) { open({{"kind", "mask"}, {"area", numbers(step.area)}}); }
  void operator()(const EndMask&) { close(); }

  void operator()(const BeginGlow& step) {
    open({{"kind", "glow"}, {"area", numbers(step.area)}, {"glow", describe(step.glow)}});
  }
  void operator()(const EndGlow&) { close(); }

 private:
  void place(const auto& step, Json described) {
    described["matrix"] = numbers(step.matrix);
    described["alpha"] = step.alpha;
    add(std::move(described));
  }

  void add(Json step) { groups_.back()["parts"].push_back(std::move(step)); }

  void open(Json group) {
    group["parts"] = Json::array();
    groups_.push_back(std::move(group));
  }

  void close() {
    // Taken off the stack before add(), which writes to the top group. With a glow open inside a
    // mask, three groups become two and the glow lands in the mask's parts.
    Json group = std::move(groups_.back());
    groups_.pop_back();
    add(std::move(group));
  }

  // The whole screen, then each group that is still open.
  std::vector<Json> groups_ = std::vector(1, Json::object({{"parts", Json::array()}}));
};

}  // namespace

std::string toJson(const DrawList& list) {
  Writer writer;
  for (const DrawStep& step : list) std::visit(writer, step);
  return writer.finish();
}

}  // namespace tarrow
