/*
 * Turns loosely typed JSON values into numbers and text, treating a number and a string that
 * spells one alike: each numeric read goes through Numeric, whose null result makes the caller's
 * fallback apply.
 */
#include "puzzle/data/SandJson.h"

#include "base/Text.h"

namespace velmoria::SandJson {
namespace {

// The value itself, or the number that its text spells.
Json Numeric(const Json& value) {
    if (value.IsNumber()) return value;
    const std::optional<double> number = ParseDouble(value.AsString());
    // Text that spells no number becomes null, so AsInt and AsDouble return their fallback, not 0.
    return number ? Json(*number) : Json();
}

}  // namespace

std::string Text(const Json& value) {
    return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

int Number(const Json& value, int fallback) {
    return Numeric(value).AsInt(fallback);
}

int Int(const Json& json, std::string_view key, int fallback) {
    return Number(Get(json, key), fallback);
}

float Float(const Json& value, float fallback) {
    return static_cast<float>(Numeric(value).AsDouble(fallback));
}

std::string String(const Json& json, std::string_view key, std::string_view fallback) {
    const Json& member = Get(json, key);
    return member.IsNull() ? std::string(fallback) : Text(member);
}

}  // namespace velmoria::SandJson
