/*
 * Takes typed values from the front of a span of words. Each method moves the span past what it
 * has read, so the order of calls is the order of the words, and the strings themselves must
 * outlive the Arguments. Numbers go through take and parse, which turn a bad word into a Failure
 * that names what was expected.
 */
#include "tools/play/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "tools/play/Failure.h"

namespace tarrow::play {
namespace {

// Far beyond any coordinate or wait, and safe to convert to either.
constexpr double kLargestNumber = 1e10;

template <class Number>
std::optional<Number> parse(const std::string& word) {
  Number value{};
  const char* last = word.data() + word.size();
  const auto [end, error] = std::from_chars(word.data(), last, value);
  // The whole word must be used up, so "12px" is no number.
  if (error != std::errc() || end != last) return std::nullopt;
  // Written as a negation so that NaN, which from_chars accepts for a double, fails it as well.
  if (!(std::abs(static_cast<double>(value)) <= kLargestNumber)) return std::nullopt;
  return value;
}

template <class Number>
Number take(Arguments& arguments, const std::string& what) {
  const std::string& word = arguments.word(what);
  if (const auto value = parse<Number>(word)) return *value;
  throw Failure("expected " + what + ", not \"" + word + "\"");
}

}  // namespace

const std::string& Arguments::word(std::string_view what) {
  if (empty()) throw Failure("expected " + std::string(what));
  // Refers to the string behind the span, so it stays valid when the span moves on.
  const std::string& word = words_.front();
  words_ = words_.subspan(1);
  return word;
}

double Arguments::number() { return take<double>(*this, "a number"); }

int Arguments::integer() { return take<int>(*this, "a whole number"); }

std::uint32_t Arguments::seed() { return take<std::uint32_t>(*this, "a seed"); }

Place Arguments::place() {
  // Looks at the word without taking it. If it is a number, a second one must follow; otherwise
  // the word is a path.
  if (empty() || !parse<double>(words_.front())) return word("X Y or a path");
  // Braces fix the order of evaluation from left to right, so x is read before y.
  return Point{static_cast<float>(number()), static_cast<float>(number())};
}

bool Arguments::accept(std::string_view word) {
  if (empty() || words_.front() != word) return false;
  words_ = words_.subspan(1);
  return true;
}

// With "a b then c", upTo("then") returns "a b" and leaves "c". If the word is not there, nothing
// is taken.
Arguments Arguments::upTo(std::string_view word) {
  const auto found = std::ranges::find(words_, word);
  if (found == words_.end()) throw Failure("expected \"" + std::string(word) + "\"");
  const Arguments taken({words_.begin(), found});
  words_ = {found + 1, words_.end()};
  return taken;
}

std::vector<int> Arguments::integers() {
  std::vector<int> all;
  while (!empty()) all.push_back(integer());
  return all;
}

// Joins the words with single spaces, whatever stood between them before.
std::string Arguments::rest() {
  std::string text;
  while (!empty()) text += (text.empty() ? "" : " ") + word("");
  return text;
}

void Arguments::end() const {
  if (!empty()) throw Failure("unexpected \"" + words_.front() + "\"");
}

}  // namespace tarrow::play
