/*
 * Copies whole files between disk and memory as raw bytes, and reports a failure through Fail.
 */
#include "base/Files.h"

#include <fstream>

#include "base/Log.h"

namespace velmoria {

std::string ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) Fail("Cannot read {}: {}", path.string(), error.message());
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Also fails when the file has become shorter since its size was taken.
    if (!file.read(bytes.data(), std::ssize(bytes))) Fail("Cannot read {}", path.string());
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a write error here; left to the destructor, it would pass unnoticed.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        Fail("Cannot write {}", path.string());
}

}  // namespace velmoria
