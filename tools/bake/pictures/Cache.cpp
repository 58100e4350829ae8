/*
 * Stores extents and pictures as files named by their key, in one subfolder for each kind. Extents
 * are plain JSON, while a picture is a line of JSON followed by the raw image bytes. Reading
 * checks an entry's form before using it and returns nothing if the check fails, so that the
 * caller can compute the result again.
 */
#include "tools/bake/pictures/Cache.h"

#include <nlohmann/json.hpp>

#include "tools/bake/base/Files.h"

namespace tarrow::bake {

// The member names become the JSON keys. Picture's `webp` is left out because the image follows
// the JSON as raw bytes.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, left, top, right, bottom)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TouchGrid, columns, rows, runs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, box, width, height, opaque, touch)

namespace {

using nlohmann::json;

// Raise this whenever the same markup or plan would give another result.
constexpr const char* kEdition = "2";

}  // namespace

// The edition is part of the path, so raising it leaves all earlier entries unfound.
Cache::Cache(const std::filesystem::path& folder) : folder_(folder / kEdition) {}

std::optional<Box> Cache::findExtent(const std::string& key) const {
  const auto entry = readFile(folder_ / "extents" / key);
  if (!entry) return std::nullopt;
  const json extent = json::parse(*entry, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse gives a discarded value, which is not an object.
  return extent.is_object() ? std::optional(extent.get<Box>()) : std::nullopt;
}

void Cache::store(const std::string& key, const Box& extent) const {
  replaceFile(folder_ / "extents" / key, json(extent).dump());
}

// An entry is one line of description, then the image.
std::optional<Picture> Cache::findPicture(const std::string& key) const {
  const auto entry = readFile(folder_ / "pictures" / key);
  if (!entry) return std::nullopt;
  const size_t lineEnd = entry->find('\n');
  const json head = json::parse(entry->substr(0, lineEnd), nullptr, /*allow_exceptions=*/false);
  // Detects a cut-off image: if the head says 500 bytes and 480 follow, the entry counts as
  // missing.
  if (!head.contains("bytes") || head["bytes"] != entry->size() - lineEnd - 1) return std::nullopt;
  auto picture = head.get<Picture>();
  picture.webp = entry->substr(lineEnd + 1);
  return picture;
}

void Cache::store(const std::string& key, const Picture& picture) const {
  json head = picture;
  head["bytes"] = picture.webp.size();
  // dump() without indentation writes no line breaks, so the first one in the file ends the head.
  replaceFile(folder_ / "pictures" / key, head.dump() + '\n' + picture.webp);
}

}  // namespace tarrow::bake
