/*
 * Turns the words of a condition into a function that reads one piece of the game's state as text,
 * and the text to compare it with. The constructor looks the name up in a table, whose entry tells
 * whether a path or an item follows and what the wanted text is. Nothing is read from the game
 * until holds() or require() is called, so the same condition can be asked again as the game goes
 * on.
 */
#include "tools/play/Condition.h"

#include <algorithm>
#include <map>

#include "levels/common/Room.h"
#include "tools/play/Failure.h"
#include "tools/play/Inventory.h"
#include "tools/play/Search.h"

namespace tarrow::play {
namespace {

// A condition reads one thing as text, and compares it with the rest of the line or with "yes".
struct Reading {
  enum class Form { Value, Fact, ValueOf, FactOf };  // the last two name a path or an item first

  Form form;
  std::string (*read)(Player& player, const std::string& subject);
};

using enum Reading::Form;
using Subject = const std::string&;

const std::string kYes = "yes";

std::string answer(bool fact) { return fact ? kYes : "no"; }

// Items 3 and 7 give "3 7", in slot order, and an empty bar gives an empty text.
std::string barOf(Player& player, Subject) {
  std::string items;
  for (const int item : player.bar()) items += (items.empty() ? "" : " ") + std::to_string(item);
  return items;
}

// Item numbers are compared as text, so "07" does not match item 7.
std::string holds(Player& player, Subject item) {
  return answer(
      std::ranges::any_of(player.bar(), [&](int held) { return std::to_string(held) == item; }));
}

std::string selected(Player& player, Subject) {
  const Room* room = player.game().room();
  return std::to_string(room ? room->selected() : 0);
}

bool shown(Player& player, Subject path) {
  const Clip* clip = findBest(player.stage(), path);
  return clip && clip->shown();
}

// The reason stands in for "no", so that require() can show it in its message.
std::string reachable(Player& player, Subject path) {
  return touchPoint(player.stage(), path, Reach::Wired) ? kYes
                                                        : whyUnreachable(player.stage(), path);
}

// A missing clip gives a sentence and not a value. For a fact such as glow that is not "yes", so
// "not glow x" also holds when there is no x.
template <auto read>
std::string ofClip(Player& player, Subject path) {
  const Clip* clip = findBest(player.stage(), path);
  return clip ? read(*clip) : "there is no " + path;
}

std::string frameOf(const Clip& clip) { return std::to_string(clip.frame()); }
std::string textOf(const Clip& clip) { return clip.text(); }
std::string glowOf(const Clip& clip) { return answer(clip.glow().has_value()); }

std::string lastLink(Player& player, Subject) {
  return player.devices().links.empty() ? "" : player.devices().links.back();
}

const std::map<std::string_view, Reading> kReadings{
    {"page", {Value, [](Player& p, Subject) { return std::string(p.game().page()); }}},
    {"level", {Value, [](Player& p, Subject) { return std::to_string(p.game().level()); }}},
    {"scene", {Value, [](Player& p, Subject) { return std::string(p.scene()); }}},
    {"bar", {Value, barOf}},
    {"holds", {FactOf, holds}},
    {"selected", {Value, selected}},
    {"panel", {Value, [](Player& p, Subject) { return std::to_string(openPanel(p)); }}},
    {"frame", {ValueOf, ofClip<frameOf>}},
    {"text", {ValueOf, ofClip<textOf>}},
    {"glow", {FactOf, ofClip<glowOf>}},
    {"shown", {FactOf, [](Player& p, Subject path) { return answer(shown(p, path)); }}},
    {"hidden", {FactOf, [](Player& p, Subject path) { return answer(!shown(p, path)); }}},
    {"reachable", {FactOf, reachable}},
    {"link", {Value, lastLink}},
    {"ad", {Fact, [](Player& p, Subject) { return answer(p.game().fullScreenAdShows()); }}},
    {"music", {Fact, [](Player& p, Subject) { return answer(p.devices().music); }}},
    {"exited", {Fact, [](Player& p, Subject) { return answer(p.devices().exited); }}},
};

}  // namespace

// The "not" has to be taken off before the name is read, which the initializer does ahead of the
// body.
Condition::Condition(Arguments words) : negated_(words.accept("not")) {
  const std::string& name = words.word("a condition");
  const auto found = kReadings.find(name);
  if (found == kReadings.end()) throw Failure("unknown condition \"" + name + "\"");
  const Reading reading = found->second;
  const bool hasSubject = reading.form == ValueOf || reading.form == FactOf;
  const std::string subject = hasSubject ? words.word("a path or an item") : "";
  // A fact leaves the rest of the line unread, so words.end() meets any words too many.
  wanted_ = reading.form == Value || reading.form == ValueOf ? words.rest() : kYes;
  words.end();
  subject_ = hasSubject ? name + " " + subject : name;
  // Captures copies, since the function outlives this constructor's locals.
  read_ = [reading, subject](Player& player) { return reading.read(player, subject); };
}

// The != between the two truths works as an exclusive or: a reading of "no" against "yes" is
// false, and with "not" that makes true.
bool Condition::holds(Player& player) const { return (read_(player) == wanted_) != negated_; }

// The message leaves out the "not": when "not shown door" fails, it says shown door: found "yes".
void Condition::require(Player& player) const {
  if (!holds(player)) throw Failure(subject_ + ": found \"" + read_(player) + "\"");
}

}  // namespace tarrow::play
