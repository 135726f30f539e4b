/*
 * Scans for a quoted key, then cuts out and parses one element of its array per call. All methods
 * share one position that only moves forward, so Next needs an EnterArray that returned true.
 */
#include "base/JsonCursor.h"

#include <algorithm>

namespace velmoria {

bool JsonCursor::EnterArray(std::string_view key) {
    while ((at_ = text_.find('"', at_)) != std::string_view::npos) {
        const std::size_t start = at_;
        SkipString();
        const std::string_view quoted = text_.substr(start, at_ - start);
        // A colon tells a key from a string value. Parsing the key resolves its escapes before the
        // comparison.
        if (Take(':') && Json::Parse(quoted).AsString() == key) return Take('[');
    }
    return false;
}

std::optional<Json> JsonCursor::Next() {
    if (Take(']')) return std::nullopt;
    const std::size_t start = at_;
    for (int depth = 0; at_ < text_.size();) {
        const char character = text_[at_];
        // In [1,[2,3]] the inner comma lies at depth 1 and is passed over. The closing bracket
        // stays unread, so the next call returns nothing.
        if (depth == 0 && (character == ',' || character == ']')) {
            Json element = Json::Parse(text_.substr(start, at_ - start));
            Take(',');
            return element;
        }
        if (character == '"') {
            SkipString();
            continue;
        }
        if (character == '[' || character == '{') ++depth;
        if (character == ']' || character == '}') --depth;
        ++at_;
    }
    throw JsonError("The text ends inside an array.");
}

bool JsonCursor::Take(char wanted) {
    at_ = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size());
    if (at_ == text_.size() || text_[at_] != wanted) return false;
    ++at_;
    return true;
}

void JsonCursor::SkipString() {
    for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_) {
        if (text_[at_] == '\\') ++at_;
    }
    // A backslash at the text's end carries the position one too far.
    at_ = std::min(at_ + 1, text_.size());
}

}  // namespace velmoria
