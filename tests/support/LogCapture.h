// Collects the log. An error line that the test has not taken fails the test in the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace velmoria {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Marks the errors that contain `part` as expected, and returns how many there were.
    int TakeErrors(std::string_view part);
    /// The errors that were not taken.
    std::vector<std::string> Errors() const;
    /// How many lines of any level contain `part`.
    int Count(std::string_view part) const;

private:
    struct Line {
        LogLevel level;
        std::string text;
    };

    std::vector<Line> lines_;
};

}  // namespace velmoria
