/*
 * Turns the bytes of a leaderboard reply into a bounded list of entries. `Read` drives the path:
 * `Parse` repairs the text and builds the JSON, `Elements` finds the entries inside their
 * wrappers, and `ReadEntry` converts them one by one, dropping those that do not fit. `Sort` is a
 * separate step for the caller, since `Read` keeps the reply's order.
 */
#include "screens/social/RankReply.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "base/Text.h"
#include "base/Utf8.h"

namespace velmoria::RankReply {
namespace {

constexpr int MaxWrappers = 4;
// As long as the escape it replaces, so `ReplaceLoneHalves` can overwrite in place and its offsets
// stay right.
constexpr std::string_view EscapedReplacement = "\\uFFFD";
constexpr std::size_t EscapeLength = EscapedReplacement.size();

enum class Half { None, Lead, Trail };

/// Which half of a surrogate pair the "\uXXXX" at the start of `text` is.
Half EscapedHalf(std::string_view text) {
    if (text.size() < EscapeLength || !text.starts_with("\\u")) return Half::None;
    unsigned unit = 0;
    std::from_chars(text.data() + 2, text.data() + EscapeLength, unit, 16);
    if (unit < 0xD800 || unit > 0xDFFF) return Half::None;
    return unit < 0xDC00 ? Half::Lead : Half::Trail;
}

/// A name that was cut in the middle of an emoji ends in half a pair, which JSON does not allow.
void ReplaceLoneHalves(std::string& text) {
    // Stepping by 2 skips the character after the backslash, so in an escaped backslash followed
    // by "uD83D" the second backslash is not taken for the start of an escape.
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 2)) {
        const std::string_view rest = std::string_view(text).substr(at);
        const Half half = EscapedHalf(rest);
        if (half == Half::Lead && EscapedHalf(rest.substr(EscapeLength)) == Half::Trail) {
            at += EscapeLength;
        } else if (half != Half::None) {
            text.replace(at, EscapeLength, EscapedReplacement);
        }
    }
}

const Json* FirstOf(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (const Json* member = object.Find(key)) return member;
    }
    return nullptr;
}

// Unwraps {"data": {"list": [...]}} in two steps. An object with "rank", "score" or "openId" is an
// entry itself and ends the search, even if it also has a "data" member. The span points into
// `reply`, which must outlive it.
std::span<const Json> Elements(const Json& reply) {
    const Json* value = &reply;
    for (int step = 0; step < MaxWrappers; ++step) {
        if (!value->IsObject() || FirstOf(*value, {"rank", "score", "openId"})) break;
        value = FirstOf(*value, {"list", "data", "result"});
        if (!value) return {};
    }
    return value->IsObject() ? std::span(value, 1) : std::span(value->Items());
}

bool ReadField(const Json* value, std::string& field) {
    if (!value || value->IsNull()) return true;
    if (value->IsArray() || value->IsObject()) return false;
    field = value->IsString() ? value->AsString() : value->Dump();
    return true;
}

// An absent number keeps the field's default, but a null or unreadable one rejects the entry,
// unlike a null text.
bool ReadField(const Json* value, std::int64_t& field) {
    if (!value) return true;
    std::optional<std::int64_t> number;
    if (value->IsString()) {
        number = ParseInt64(value->AsString());
    } else if (value->IsInteger() || (value->IsNumber() && std::abs(value->AsDouble()) < 0x1p63)) {
        number = value->AsInt64();
    }
    field = number.value_or(0);
    return number.has_value();
}

std::string OneShortLine(std::string_view name) {
    constexpr std::size_t LongestCharacter = 4;
    // A UTF-8 character has at most 4 bytes, so the first 192 bytes hold all 48 characters wanted
    // and a huge name is not walked to its end.
    std::string line =
        Utf8::Substring(name.substr(0, MaxNameLength * LongestCharacter), 0, MaxNameLength);
    // The byte must be unsigned: where `char` is signed, the bytes of Chinese text would be
    // negative and turn into spaces.
    std::ranges::replace_if(line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

}  // namespace

std::vector<RankItem> Read(std::string_view reply) {
    const Json json = Parse(reply);
    const std::span<const Json> elements = Elements(json);
    std::vector<RankItem> entries;
    // The limit counts elements, so rejected ones use it up too.
    for (const Json& element : elements.first(std::min(elements.size(), MaxEntries))) {
        if (auto entry = ReadEntry(element)) entries.push_back(std::move(*entry));
    }
    return entries;
}

void Sort(std::vector<RankItem>& entries) {
    std::ranges::stable_sort(entries, [](const RankItem& a, const RankItem& b) {
        // Ranks 3, 0, 1, -1 become 1, 3, 0, -1: ranks of 0 and below are equal to each other.
        return a.rank > 0 && (b.rank <= 0 || a.rank < b.rank);
    });
}

Json Parse(std::string_view reply) {
    std::string text = Utf8::Repaired(reply);
    ReplaceLoneHalves(text);
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::optional<RankItem> ReadEntry(const Json& element) {
    RankItem entry;
    const bool suits = element.IsObject() && ReadField(element.Find("openId"), entry.openId) &&
                       ReadField(element.Find("name"), entry.name) &&
                       ReadField(element.Find("score"), entry.score) &&
                       ReadField(element.Find("url"), entry.url) &&
                       ReadField(element.Find("rank"), entry.rank);
    if (!suits) return std::nullopt;
    entry.name = OneShortLine(entry.name);
    return entry;
}

}  // namespace velmoria::RankReply
