/*
 * Joins the addresses and identifiers from `settings` and hands each result to `links_` as a
 * string.
 */
#include "shell/WebPages.h"

#include <string>

#include "shell/Settings.h"

namespace tarrow {

using namespace settings;

void WebPages::rateFun() { links_.open(std::string(kStoreDetails).append(kGameId)); }

void WebPages::decorefun() { links_.open(std::string(kStoreDeveloper).append(kDeveloperName)); }

void WebPages::openWalkthrough(int level) {
  // `level - 1` indexes the array below, so 0 and 10 must stop here: there is no page for either.
  if (level < 1 || level > std::ssize(kWalkthroughs)) return;
  links_.open(std::string(kWalkthroughs[level - 1]));
}

void WebPages::openOtherGame(int number) {
  if (number < 1 || number > std::ssize(kOtherGameIds)) return;
  links_.open(std::string(kStoreDetails).append(kOtherGameIds[number - 1]));
}

}  // namespace tarrow
