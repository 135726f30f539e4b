// Whole files in and out. A failure throws an error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmoria {

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders that lead to the file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velmoria
