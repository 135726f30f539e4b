// Json to and from text. The one file that sees the JSON library.
#include <unordered_map>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace velmoria {
namespace {

using Library = nlohmann::ordered_json;

/// Builds the value from the streaming reader's events, which come without recursion.
class Builder final : public nlohmann::json_sax<Library> {
public:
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

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == Json::MaxDepth) {
            throw JsonError(fmt::format("JSON is nested more than {} deep", Json::MaxDepth));
        }
        open_.push_back({&Place(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Container> open_;
    std::string key_;
};

Json Read(std::string_view text, bool allowComments) {
    Builder builder;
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
    return Read(text, false);
}

Json Json::ParseWithComments(std::string_view text) {
    return Read(text, true);
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

}  // namespace velmoria
