/*
 * Takes over the global log for the life of the object and keeps every line. What remains at error
 * level on destruction becomes a test failure.
 */
#include "support/LogCapture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace velmoria {

LogCapture::LogCapture() {
    Log::Redirect([this](LogLevel level, std::string_view text) {
        lines_.emplace_back(level, std::string(text));
    });
}

LogCapture::~LogCapture() {
    // The callback holds `this`, so it must be gone before the lines are.
    Log::Redirect(nullptr);
    for (const std::string& error : Errors()) ADD_FAILURE() << "Unexpected error: " << error;
}

int LogCapture::TakeErrors(std::string_view part) {
    // Taken lines are erased, so a second call does not count them again, and neither does
    // `Count`.
    return static_cast<int>(std::erase_if(lines_, [part](const Line& line) {
        return line.level == LogLevel::Error && line.text.find(part) != std::string::npos;
    }));
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

int LogCapture::Count(std::string_view part) const {
    // Counts lines, not occurrences: a line that contains `part` twice counts once.
    return static_cast<int>(std::ranges::count_if(
        lines_, [part](const Line& line) { return line.text.find(part) != std::string::npos; }));
}

}  // namespace velmoria
