// Json to and from text. The one file that sees the JSON library.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Utf8.h"

namespace velmoria {
namespace {

using Library = nlohmann::ordered_json;

/// A damaged text, made such that the library takes it whenever its structure is whole: each
/// value that it would refuse, and each value of a key that it would refuse, is replaced, and its
/// place in the order of values (containers counted where they open) is noted as unreadable.
struct Mended {
    std::string text;
    std::vector<std::size_t> unreadable;
};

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

bool Overflows(std::string_view token) {
    const std::string number(token);
    char* end = nullptr;
    return std::isinf(std::strtod(number.c_str(), &end)) && end == number.c_str() + number.size();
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
                if (readable.empty()) readable = R"("")";
            }
            mended.text += readable;
            if (!keyNext) ++values;
            keyNext = false;
            at = end;
            continue;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
            const std::string_view token = text.substr(at, end - at);
            const bool overflows = Overflows(token);
            if (overflows) mended.unreadable.push_back(values);
            mended.text += overflows ? "null" : token;
            ++values;
            at = end;
            continue;
        }
        if (c >= 'a' && c <= 'z') {
            end = std::min(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", at), text.size());
            ++values;
        } else if (c == '{' || c == '[') {
            inObject.push_back(c == '{');
            keyNext = c == '{';
            ++values;
        } else if (c == '}' || c == ']') {
            if (!inObject.empty()) inObject.pop_back();
        } else if (c == ',') {
            keyNext = !inObject.empty() && inObject.back();
        }
        mended.text += text.substr(at, end - at);
        at = end;
    }
    return mended;
}

/// Builds the value from the streaming reader's events, which come without recursion. When it is
/// lenient, it puts an unreadable value in place of those that the mending noted, and of anything
/// nested too deep, instead of refusing the text.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Builder() = default;
    explicit Builder(const std::vector<std::size_t>& unreadable) : unreadable_(&unreadable) {}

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
    };

    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        auto& [parent, positions] = open_.back();
        if (parent->IsArray()) return parent->Push(std::move(value));

        Json::Object& members = parent->EditMembers();
        if (members.size() < SearchedMembers) return parent->Set(key_, std::move(value));
        for (std::size_t i = positions.size(); i < members.size(); ++i)
            positions[members[i].key] = i;
        const auto found = positions.find(key_);
        if (found != positions.end()) return members[found->second].value = std::move(value);
        return members.emplace_back(std::move(key_), std::move(value)).value;
    }

    /// Whether the next value is one that the mending noted. A value may be noted twice, for its
    /// key and for itself.
    bool NextIsUnreadable() {
        const std::size_t value = values_++;
        if (!unreadable_) return false;
        while (noted_ < unreadable_->size() && (*unreadable_)[noted_] < value) ++noted_;
        return noted_ < unreadable_->size() && (*unreadable_)[noted_] == value;
    }

    // The mending leaves a text of broken UTF-8 repaired, and one that cannot be read at all empty.
    bool Add(Json value) {
        const bool unreadable = NextIsUnreadable();
        if (skipped_ == 0)
            Place(unreadable ? Json::Unreadable(value.AsString()) : std::move(value));
        return true;
    }

    bool Open(Json container) {
        const bool unreadable = NextIsUnreadable();
        if (skipped_ > 0) {
            ++skipped_;
        } else if (unreadable || open_.size() == Json::MaxDepth) {
            if (!unreadable_) {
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
            open_.pop_back();
        }
        return true;
    }

    /// Null when nothing may be unreadable.
    const std::vector<std::size_t>* unreadable_ = nullptr;
    std::size_t values_ = 0;
    std::size_t noted_ = 0;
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
    Builder builder(mended.unreadable);
    return Read(mended.text, builder, false);
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

}  // namespace velmoria
