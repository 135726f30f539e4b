// Json to and from text. The one file that sees the JSON library.
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Utf8.h"

namespace velmoria {
namespace {

using Library = nlohmann::ordered_json;
using namespace std::string_view_literals;

/// A damaged text, made such that the library takes it whenever its structure is whole: each
/// value that it would refuse, and each value of a key that it would refuse, is replaced, and its
/// place in the order of values (containers counted where they open) is noted as unreadable.
struct Mended {
    std::string text;
    /// In order; a value may be noted twice, for its key and for itself.
    std::vector<std::size_t> unreadable;
    /// Of the noted values, the texts that hold their own broken UTF-8 repaired.
    std::vector<std::size_t> repaired;
};

/// What separates the values of a text: all else is a part of a value or a string. The library
/// takes a NUL byte outside a string for the end of the text.
constexpr std::string_view Structure = "{}[],:\" \t\n\r\0"sv;

/// Beyond the closing quote of the string that begins there; beyond the text's end when the
/// string is unfinished.
std::size_t StringEnd(std::string_view text, std::size_t begin) {
    std::size_t end = begin + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return end + 1;
}

/// The string as the library can read it, with broken UTF-8 repaired; empty when it cannot be.
std::string ReadableString(std::string_view token) {
    std::string repaired = Utf8::Repaired(token);
    // Only an escape, a control character or a character beyond ASCII can be refused.
    const bool plain = std::ranges::none_of(repaired, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '\\' || byte < 0x20 || byte >= 0x80;
    });
    return plain || Library::accept(repaired) ? repaired : std::string();
}

/// Whether the library takes a value that is not a string: a word, or a number that a double
/// holds. A flipped byte makes one of another kind ("tru", "0n5", "01", "1.") as often.
bool Readable(std::string_view token) {
    if (token == "true" || token == "false" || token == "null") return true;
    // Most are short integers, which need no parser.
    const std::string_view digits = token.substr(token.starts_with('-') ? 1 : 0);
    constexpr std::size_t ShortDigits = 15;
    if (!digits.empty() && digits.size() <= ShortDigits &&
        (digits[0] != '0' || digits.size() == 1) &&
        digits.find_first_not_of("0123456789") == std::string_view::npos) {
        return true;
    }
    return Library::accept(token);
}

Mended Mend(std::string_view text) {
    Mended mended;
    mended.text.reserve(text.size());
    std::vector<bool> inObject;  // of the containers that are open
    bool keyNext = false;
    std::size_t values = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t end = at + 1;
        if (c == '"') {
            end = StringEnd(text, at);
            if (end > text.size()) {
                mended.text += text.substr(at);
                break;
            }
            const std::string_view token = text.substr(at, end - at);
            std::string readable = ReadableString(token);
            if (readable != token) {
                mended.unreadable.push_back(values);
                if (readable.empty()) {
                    readable = R"("")";
                } else if (!keyNext) {
                    mended.repaired.push_back(values);
                }
            }
            mended.text += readable;
            if (!keyNext) ++values;
            keyNext = false;
            at = end;
            continue;
        }
        if (Structure.find(c) == std::string_view::npos) {
            // A value that stands between strings and structure alone; when that structure is
            // broken, the library refuses the text all the same.
            end = std::min(text.find_first_of(Structure, at), text.size());
            const std::string_view token = text.substr(at, end - at);
            const bool readable = Readable(token);
            if (!readable) mended.unreadable.push_back(values);
            mended.text += readable ? token : "null";
            ++values;
            keyNext = false;
            at = end;
            continue;
        }
        if (c == '{' || c == '[') {
            inObject.push_back(c == '{');
            keyNext = c == '{';
            ++values;
        } else if (c == '}' || c == ']') {
            if (!inObject.empty()) inObject.pop_back();
        } else if (c == ',') {
            keyNext = !inObject.empty() && inObject.back();
        }
        mended.text += c;
        at = end;
    }
    return mended;
}

/// Of equal keys the last holds, as in a strict reading, unless one of them holds what cannot be
/// read, such as a broken key that is repaired to another's: then the last value that holds
/// nothing unreadable holds, and those that hold something stay right after it, so that whoever
/// reads the object can name them. So no broken value replaces a readable one, nor goes unseen.
void KeepEqualKeys(Json::Object& members) {
    std::unordered_map<std::string, std::size_t> groups;
    std::vector<std::vector<std::size_t>> equal;
    std::vector<std::size_t> groupOf;
    groupOf.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto [found, added] = groups.try_emplace(members[i].key, equal.size());
        if (added) equal.emplace_back();
        equal[found->second].push_back(i);
        groupOf.push_back(found->second);
    }
    Json::Object kept;
    kept.reserve(equal.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::vector<std::size_t>& group = equal[groupOf[i]];
        if (group.front() != i) continue;
        const auto readable = [&](std::size_t at) { return !members[at].value.HoldsUnreadable(); };
        if (std::ranges::all_of(group, readable)) {
            kept.push_back({std::move(members[i].key), std::move(members[group.back()].value)});
            continue;
        }
        const auto holder = std::ranges::find_if(group.rbegin(), group.rend(), readable);
        const std::size_t held = holder == group.rend() ? group.back() : *holder;
        kept.push_back(std::move(members[held]));
        for (const std::size_t at : group) {
            if (at != held && !readable(at)) kept.push_back(std::move(members[at]));
        }
    }
    members = std::move(kept);
}

/// Builds the value from the streaming reader's events, which come without recursion. When it is
/// lenient, it puts an unreadable value in place of those that the mending noted, and of anything
/// nested too deep, instead of refusing the text.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Builder() = default;
    explicit Builder(const Mended& mended) : mended_(&mended) {}

    Json TakeResult() { return std::move(root_); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }
    bool key(std::string& name) override {
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        // The library's message begins with its own error number, and may quote a huge token.
        constexpr std::size_t MaxLength = 240;
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1, MaxLength)));
    }

private:
    /// Small objects are searched; larger ones get an index, or a hostile text would take minutes.
    static constexpr std::size_t SearchedMembers = 16;

    struct Container {
        Json* value;
        std::unordered_map<std::string, std::size_t> positions;
        /// Whether a key came again where the reading is lenient, which keeps them all at first.
        bool repeated = false;

        std::optional<std::size_t> Position(const std::string& key) {
            Json::Object& members = value->EditMembers();
            if (members.size() < SearchedMembers) {
                const auto found = std::ranges::find(members, key, &Json::Member::key);
                if (found == members.end()) return std::nullopt;
                return found - members.begin();
            }
            for (std::size_t i = positions.size(); i < members.size(); ++i)
                positions.try_emplace(members[i].key, i);
            const auto found = positions.find(key);
            if (found == positions.end()) return std::nullopt;
            return found->second;
        }
    };

    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Container& parent = open_.back();
        if (parent.value->IsArray()) return parent.value->Push(std::move(value));

        Json::Object& members = parent.value->EditMembers();
        const std::optional<std::size_t> found = parent.Position(key_);
        // Which of equal keys holds is settled once all their values are whole.
        if (found && !mended_) return members[*found].value = std::move(value);
        parent.repeated |= found.has_value();
        return members.emplace_back(std::move(key_), std::move(value)).value;
    }

    /// Whether the value is noted in the list, which the cursor runs through in order.
    static bool Noted(std::size_t value, const std::vector<std::size_t>& list,
                      std::size_t& cursor) {
        while (cursor < list.size() && list[cursor] < value) ++cursor;
        return cursor < list.size() && list[cursor] == value;
    }

    struct Next {
        bool unreadable = false;
        bool repaired = false;
    };

    Next NextValue() {
        const std::size_t value = values_++;
        if (!mended_) return {};
        return {Noted(value, mended_->unreadable, noted_),
                Noted(value, mended_->repaired, repairedNoted_)};
    }

    // The mending leaves a text of broken UTF-8 repaired, and one that cannot be read at all empty.
    bool Add(Json value) {
        const auto [unreadable, repaired] = NextValue();
        if (skipped_ == 0) {
            Place(unreadable ? Json::Unreadable(repaired ? value.AsString() : std::string())
                             : std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        const bool unreadable = NextValue().unreadable;
        if (skipped_ > 0) {
            ++skipped_;
        } else if (unreadable || open_.size() == Json::MaxDepth) {
            if (!mended_) {
                throw JsonError(fmt::format("JSON is nested more than {} deep", Json::MaxDepth));
            }
            Place(Json::Unreadable());
            skipped_ = 1;
        } else {
            open_.push_back({&Place(std::move(container)), {}});
        }
        return true;
    }

    bool Close() {
        if (skipped_ > 0) {
            --skipped_;
        } else {
            if (open_.back().repeated) KeepEqualKeys(open_.back().value->EditMembers());
            open_.pop_back();
        }
        return true;
    }

    /// Null when nothing may be unreadable.
    const Mended* mended_ = nullptr;
    std::size_t values_ = 0;
    std::size_t noted_ = 0;
    std::size_t repairedNoted_ = 0;
    /// The depth within a container that is read as unreadable, whose contents are passed over.
    std::size_t skipped_ = 0;
    Json root_;
    std::vector<Container> open_;
    std::string key_;
};

Json Read(std::string_view text, Builder& builder, bool allowComments) {
    Library::sax_parse(text, &builder, Library::input_format_t::json, true, allowComments);
    return builder.TakeResult();
}

void WriteScalar(const Library& value, std::string& out) {
    out += value.dump(-1, ' ', false, Library::error_handler_t::replace);
}

void Write(const Json& value, std::string& out) {
    if (value.IsArray()) {
        out += '[';
        for (const Json& item : value.Items()) {
            if (&item != value.Items().data()) out += ',';
            Write(item, out);
        }
        out += ']';
    } else if (value.IsObject()) {
        out += '{';
        for (const Json::Member& member : value.Members()) {
            if (&member != value.Members().data()) out += ',';
            WriteScalar(member.key, out);
            out += ':';
            Write(member.value, out);
        }
        out += '}';
    } else if (value.IsString()) {
        WriteScalar(value.AsString(), out);
    } else if (value.IsInteger()) {
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        WriteScalar(value.AsDouble(), out);
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    return Read(text, builder, false);
}

Json Json::ParseWithComments(std::string_view text) {
    Builder builder;
    return Read(text, builder, true);
}

Json Json::ParseLenient(std::string_view text) {
    const Mended mended = Mend(text);
    Builder builder(mended);
    return Read(mended.text, builder, false);
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

}  // namespace velmoria
