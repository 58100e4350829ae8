/*
 * Keeps one Document per SVG file and follows references to the elements they name. Both load and
 * resolve go through tryLoad, which files documents under their normalised absolute path, so
 * different spellings of a path share one.
 */
#include "tools/bake/svg/Sources.h"

#include "tools/bake/base/Files.h"
#include "tools/bake/base/Words.h"

namespace tarrow::bake {

const Document& Sources::load(const std::filesystem::path& path) {
  const Document* document = tryLoad(path);
  if (!document) throw std::runtime_error("cannot read " + path.string());
  return *document;
}

const Element& Sources::resolve(std::string_view reference, const Location& where) {
  const auto bad = [&](const char* reason) {
    return AssetError(where, "bad reference " + inQuotes(reference) + ": " + reason);
  };
  const size_t hash = reference.find('#');
  if (hash == reference.npos) throw bad("it names no #id");
  const std::string file(reference.substr(0, hash));
  const Document*& document = neighbours_[{where.file, file}];
  // The name is relative to the file that holds the reference; an empty one means that file
  // itself.
  if (!document) document = tryLoad(file.empty() ? *where.file : where.file->parent_path() / file);
  if (!document) throw bad("no such file");
  const Element* element = document->find(reference.substr(hash + 1));
  if (!element) throw bad("no such id");
  return *element;
}

const Document* Sources::tryLoad(const std::filesystem::path& path) {
  const std::string key = std::filesystem::absolute(path).lexically_normal();
  if (const auto found = documents_.find(key); found != documents_.end()) return &found->second;
  const auto xml = readFile(path);
  if (!xml) return nullptr;
  // Built inside the map, as a Document cannot be moved. Its address then stays fixed for
  // neighbours_ and for the locations that point at its path.
  return &documents_.try_emplace(key, path.lexically_normal(), *xml).first->second;
}

}  // namespace tarrow::bake
