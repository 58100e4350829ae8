/*
 * Lists the languages and finds texts in their tables. A caller picks a language by number and
 * passes its table to lookUp(), which scans the raw text from the top on each call; nothing is
 * parsed ahead or cached.
 */
#include "lang/Languages.h"

#include <array>
#include <cstddef>

#include "EmbeddedTables.h"

namespace tarrow {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A row's position is its language's number, so a row put in the middle renumbers all that follow.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"english", "en", Main_EN},       {"português", "pt", Main_PT},
    {"русский", "ru", Main_RU},       {"Română", "ro", Main_RO},
    {"Deutsche", "rm", Main_RM},      {"italiano", "it", Main_IT},
    {"日本語", "jb", Main_JP, "ja"},  {"français", "fr", Main_FR},
    {"中文", "ch", Main_CH, "zh-CN"}, {"العربية", "ar", Main_AR},
    {"Indonesian", "in", Main_IN},    {"Español", "sp", Main_SP},
    {"हिंदी", "hi", Main_HI},          {"Nederlands", "ne", Main_NE},
    {"한국어", "ko", Main_KO},        {"čeština", "cz", Main_CZ},
    {"Polskie", "po", Main_PO},       {"svenska", "sv", Main_SV},
    {"dansk", "da", Main_DA},         {"עִברִית", "he", Main_HE},
    {"Türk", "tr", Main_TR},          {"Tiếng Việt", "vi", Main_VI},
    {"eesti", "ea", Main_EA},         {"Pilipino", "fp", Main_FP},
    {"Ελληνικά", "gk", Main_GK},      {"Kurdî", "kh", Main_KH},
    {"Latvijas", "la", Main_LA},      {"Malay", "my", Main_MY},
    {"فارسی", "pn", Main_PN},         {"Српски", "sa", Main_SA},
    {"slovenský", "sk", Main_SK},     {"ไทย", "ti", Main_TI},
    {"український", "un", Main_UN},
}};

}  // namespace

// Number 0 wraps round to the largest size_t, so at() rejects it just as it rejects 34, whose
// index is 33.
const Language& language(int number) { return kLanguages.at(static_cast<std::size_t>(number) - 1); }

std::string lookUp(std::string_view table, std::string_view key) {
  // Left in place, the mark would keep a key on the first line from matching.
  if (table.starts_with(kByteOrderMark)) table.remove_prefix(kByteOrderMark.size());
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    const std::string_view part = line.substr(0, line.find('|'));
    if (part.starts_with(key)) return std::string(part.substr(key.size()));
    // A last line without a newline has to be handled apart: npos + 1 is 0, which would remove
    // nothing and loop for ever.
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
  }
  return {};
}

}  // namespace tarrow
