// Reads one array out of a JSON text an element at a time, so that a long one can be spread over
// several frames. Only the elements are checked; the text around them is merely skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/Json.h"

namespace velmoria {

class JsonCursor {
public:
    /// The text must outlive the cursor.
    explicit JsonCursor(std::string_view text) : text_(text) {}

    /// Moves to the first member of that name, at any depth. False when there is none, or when its
    /// value is no array.
    bool EnterArray(std::string_view key);
    /// Nothing at the array's end. Throws a `JsonError` for a malformed or unfinished element.
    std::optional<Json> Next();

private:
    /// Skips white space, and then `wanted` if that is what follows.
    bool Take(char wanted);
    /// From an opening quote to beyond the closing one.
    void SkipString();

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace velmoria
