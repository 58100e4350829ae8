#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow::bake {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Other processes see the old file or the whole new one. A file that would not change is left
// alone.
void replaceFile(const std::filesystem::path& path, std::string_view content);

// The files with this extension in and below a folder, in order; none if there is no such folder.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

}  // namespace tarrow::bake
