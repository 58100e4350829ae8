/*
 * Opens a folder of baked assets and refuses it at once if its two files do not fit together. The
 * library is parsed first, since it holds the size that pictures.bin must have and the place of
 * each picture in it.
 */
#include "host/native/Pack.h"

#include <stdexcept>

namespace tarrow {

// folder_ must stay declared before library_, because readLibrary() already uses it here.
Pack::Pack(const std::filesystem::path& folder)
    : folder_(folder), library_(readLibrary()), pictures_(File::toRead(folder / "pictures.bin")) {
  if (pictures_.size() != library_.picturesSize()) {
    reportDamage("pictures.bin is missing or has the wrong size");
  }
}

std::string Pack::pictureBytes(PictureId id) const {
  const Picture& picture = library_.pictures().at(id);
  return pictures_.read(picture.offset, picture.length).value_or("");
}

void Pack::reportDamage(const std::string& what) const {
  throw std::runtime_error("the pack in " + folder_.string() + " is damaged: " + what);
}

Library Pack::readLibrary() const {
  const std::filesystem::path path = folder_ / "library.json";
  const std::optional<std::string> json = File::toRead(path).readAll();
  if (!json) throw std::runtime_error("the pack is missing: cannot read " + path.string());
  try {
    return Library(*json);
  } catch (const DamagedLibrary& damage) {
    // This call does not return, so the function needs no value after the catch.
    reportDamage(damage.what());
  }
}

}  // namespace tarrow
