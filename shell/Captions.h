#pragma once

#include <string>
#include <string_view>

#include "lang/Languages.h"

namespace tarrow {

// The shell's words in the language picked for this run.
class Captions {
 public:
  // `name` is the heart of a text key: "PLAY" for "IDS_TR_PLAY=".
  std::string getLanguage(std::string_view name) const {
    return lookUp(language(strloc).table, "IDS_TR_" + std::string(name) + "=");
  }

  int strloc = 1;  // the language's number
};

}  // namespace tarrow
