#pragma once

#include <string>
#include <string_view>

namespace tarrow {

inline constexpr int kLanguageCount = 33;

struct Language {
  std::string_view name;       // larr: as the language box shows it
  std::string_view flagLabel;  // larr1: the label of its frame in a flag clip
  std::string_view table;      // the whole of its Main_*.txt, byte-order mark included
  std::string_view tag;        // BCP 47; only where a script's letters are shaped by language
};

// The language of a number from 1 to kLanguageCount. Any other throws std::out_of_range.
const Language& language(int number);

// The value on the first line of `table` that begins with `key`, blanks and all, up to the line's
// end or its first "|"; empty where no line does. A key includes its "=", as in "IDS_TR_PLAY=",
// which keeps it from matching a longer one.
std::string lookUp(std::string_view table, std::string_view key);

}  // namespace tarrow
