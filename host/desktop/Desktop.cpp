#include "host/desktop/Desktop.h"

#include <malloc.h>

namespace tarrow {

Desktop::Desktop(const Options& options)
    : pack_(options.packFolder),
      window_(options.windowed),
      storage_(options.storeFolder),
      game_(pack_.library(), {speaker_, storage_, browser_, app_}, options.game) {
#ifdef __GLIBC__
  // Dropped pictures go back to the system, instead of leaving holes in each decoder's heap.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
#endif
}

}  // namespace tarrow
