/*
 * Keeps texts as files and replaces them whole: a new text goes into a draft, which takes the real
 * name only once it is complete.
 */
#include "host/native/FileStorage.h"

#include <unistd.h>

#include "host/native/File.h"

namespace tarrow {

namespace fs = std::filesystem;

std::optional<std::string> FileStorage::read(const std::string& name) {
  std::error_code error;
  if (!fs::exists(fileOf(name), error)) return std::nullopt;
  return File::toRead(fileOf(name)).readAll().value_or("");
}

bool FileStorage::write(const std::string& name, const std::string& text) {
  std::error_code error;
  fs::create_directories(folder_, error);
  // Two running games must not write into one draft.
  const fs::path draftPath = folder_ / (name + ".draft-" + std::to_string(::getpid()));
  File draft = File::toOverwrite(draftPath);
  // Synced before the renaming, or a power cut could leave the real name on an incomplete text.
  if (draft.write(text) && draft.sync()) {
    fs::rename(draftPath, fileOf(name), error);
    if (!error) {
      File::toRead(folder_).sync();  // the new name, too, must outlast a power cut
      return true;
    }
  }
  // Reached when writing or renaming failed; the earlier text still stands under its name.
  fs::remove(draftPath, error);
  return false;
}

bool FileStorage::setAside(const std::string& name) {
  const auto place = [&](int number) {
    return fileOf(name + ".damaged-" + std::to_string(number));
  };
  std::error_code error;
  // With 1 and 2 taken, 3 is used. An error also ends the search, so it is checked before
  // renaming.
  int number = 1;
  while (fs::exists(place(number), error)) ++number;
  if (!error) fs::rename(fileOf(name), place(number), error);
  return !error;
}

}  // namespace tarrow
