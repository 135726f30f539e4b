/*
 * Turns texts into numbers or lines, prints and compares numbers, and finds a key with its digits,
 * without any shared state. Bad arguments and pieces that do not parse end in `Fail`, while a
 * search without a match gives `nullopt`.
 */
#include "framework/core/IUtils.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include "base/Log.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace velmoria::IUtils {
namespace {

// With "10|20" and "|", the first pass takes "10" and drops three characters; the second finds no
// separator, takes "20" and returns.
template <class Number, class Parser>
std::vector<Number> ParseList(std::string_view text, std::string_view separator, Parser parse) {
    std::vector<Number> numbers;
    for (;;) {
        // An empty separator would be found at 0 and remove nothing, so the loop would never end.
        // The whole text counts as one piece instead.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const auto number = parse(text.substr(0, end));
        if (!number) Fail("\"{}\" is not a number", text.substr(0, end));
        numbers.push_back(static_cast<Number>(*number));
        if (end == text.npos) return numbers;
        text.remove_prefix(end + separator.size());
    }
}

}  // namespace

std::vector<float> strToNumArr(std::string_view str, std::string_view pattern) {
    return ParseList<float>(str, pattern, ParseDouble);
}

std::vector<int> strToNumArrInt(std::string_view str, std::string_view pattern) {
    return ParseList<int>(str, pattern, ParseInt);
}

std::vector<std::string> AddNewlineCharacter(std::string_view label_talk, int line_font_num) {
    if (line_font_num <= 0) Fail("A line cannot be {} characters long", line_font_num);
    // Cutting code points instead of bytes keeps a multi-byte character whole.
    const std::u32string characters = Utf8::Decode(label_talk);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Seven characters at three a line give 3, 3 and 1. The body runs before the test, so an empty
    // text still gives one empty line.
    do {
        lines.push_back(Utf8::Encode(characters.substr(start, line_font_num)));
        start += line_font_num;
    } while (start < characters.size());
    return lines;
}

std::string GetAgeStr(int age) {
    return age == -1 ? "?" : std::to_string(age);
}

bool CompareFloatNum(float num1, float num2) {
    return std::abs(num1 - num2) < 0.01f;
}

// Keys "lv" and "age" make the pattern (lv|age)(\d+), so "age12lv3" gives "age" and "12": the
// place in the input decides before the order of the keys. The number stays text, which keeps
// leading zeros.
std::optional<KeyAndNumber> ExtractKeyAndNumberByRegex(const std::string& input,
                                                       const std::vector<std::string>& keys) {
    if (input.empty() || keys.empty()) return std::nullopt;
    const RE2 pattern(fmt::format(R"(({})(\d+))", fmt::join(keys, "|")), RE2::Quiet);
    if (!pattern.ok()) Fail("The keys make no regular expression: {}", pattern.error());
    KeyAndNumber found;
    if (!RE2::PartialMatch(input, pattern, &found.key, &found.number)) return std::nullopt;
    return found;
}

}  // namespace velmoria::IUtils
