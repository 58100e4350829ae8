/*
 * Parses and prints the short texts of attributes without regard to the locale. Parsers report bad
 * input as an empty optional instead of throwing, and printing goes through tidy, so values that
 * differ by rounding noise give the same text.
 */
#include "tools/bake/base/Words.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

namespace tarrow::bake {
namespace {

// The list must not be empty, since the last space is removed unconditionally.
std::string joined(std::initializer_list<double> numbers) {
  std::string text;
  for (double number : numbers) text += toText(number) + ' ';
  text.pop_back();
  return text;
}

}  // namespace

std::string_view trimmed(std::string_view text, std::string_view unwanted) {
  const size_t first = text.find_first_not_of(unwanted);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    // For the last piece `end` is npos; substr then stops at the end of the text, and the next
    // search from npos finds nothing, ending the loop.
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

std::string inQuotes(std::string_view text) { return '"' + std::string(text) + '"'; }

// The number must fill the whole text: "12px", " 12", "+12" and "" all give nothing.
std::optional<int> parseInteger(std::string_view text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Plus signs are trimmed along with the separators because from_chars refuses them. No separator
// is needed before a minus, so "1-2" reads as 1 and -2. Empty text gives an empty list, not a
// failure.
std::optional<std::vector<double>> parseNumbers(std::string_view text) {
  std::vector<double> numbers;
  while (!(text = trimmed(text, " \t\r\n,+")).empty()) {
    double& number = numbers.emplace_back();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which are of no use as coordinates.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
    if (text.starts_with("px")) text.remove_prefix(2);
  }
  return numbers;
}

std::string toText(double number) {
  std::array<char, 32> text{};
  // to_chars picks the shortest form that reads back the same; after tidying, a third becomes
  // 0.333333.
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), tidy(number)).ptr};
}

std::string toText(const Box& box) {
  return joined({box.left, box.top, box.width(), box.height()});
}

std::string toText(const Matrix& m) {
  return "matrix(" + joined({m.a, m.b, m.c, m.d, m.e, m.f}) + ")";
}

std::string digest(std::string_view text) {
  // GLib allocates the checksum, so it must be released with g_free.
  const std::unique_ptr<char, decltype(&g_free)> sum(
      g_compute_checksum_for_string(G_CHECKSUM_MD5, text.data(), std::ssize(text)), g_free);
  return sum.get();
}

}  // namespace tarrow::bake
