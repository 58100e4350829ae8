/*
 * Builds the game and its devices in the order in which the class declares them.
 */
#include "host/desktop/Desktop.h"

namespace tarrow {

Desktop::Desktop(const Options& options)
    : pack_(options.packFolder),
      window_(options.windowed),
      storage_(options.storeFolder),
      game_(pack_.library(), {speaker_, storage_, browser_, app_}, options.game) {}

}  // namespace tarrow
