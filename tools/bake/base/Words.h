#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/base/Geometry.h"

// Reading and writing the small texts of which SVG attributes are made.
namespace tarrow::bake {

inline constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text, std::string_view unwanted = kSpace);
// The non-empty pieces between any of the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = kSpace);
bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words);
std::string inQuotes(std::string_view text);

std::optional<int> parseInteger(std::string_view text);
// A list such as "1.5,-2 3px"; nothing if it holds anything else.
std::optional<std::vector<double>> parseNumbers(std::string_view text);

std::string toText(double number);
std::string toText(const Box& box);        // "x y width height"
std::string toText(const Matrix& matrix);  // "matrix(a b c d e f)"

// A short name that stands for the text.
std::string digest(std::string_view text);

}  // namespace tarrow::bake
