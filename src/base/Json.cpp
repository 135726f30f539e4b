/*
 * Holds a JSON value as a variant, with functions to read, search and edit it. Reading a value of
 * another kind gives the caller's fallback or a shared empty value, so lookups can be chained
 * through absent keys without checks. Editing goes the other way: it turns a value of another kind
 * into a list or an object and drops what was there. Text that could not be read is a kind of its
 * own, which may carry a repaired form.
 */
#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace velmoria {
namespace {

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    // Static, because callers get a reference that must outlive the call.
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Unreadable(std::string repaired) {
    Json json;
    json.value_ = Lost{std::move(repaired)};
    return json;
}

const std::string* Json::Repaired() const {
    const Lost* lost = std::get_if<Lost>(&value_);
    // Null has two meanings: the value is not an unreadable one, or it is but has no repaired
    // text.
    return lost && !lost->repaired.empty() ? &lost->repaired : nullptr;
}

bool Json::HoldsUnreadable() const {
    // Items and Members are empty for other kinds, so one expression serves them all and the
    // recursion ends at plain values.
    return IsUnreadable() || std::ranges::any_of(Items(), &Json::HoldsUnreadable) ||
           std::ranges::any_of(Members(), &Json::HoldsUnreadable, &Member::value);
}

Json& Json::operator=(const Json& other) {
    // The copy is complete before anything is replaced, so `other` may be a part of this value.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // Taken out first, because `other` may be a part of the value that it replaces.
    auto taken = std::move(other.value_);
    value_ = std::move(taken);
    return *this;
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value_) : fallback;
}

int Json::AsInt(int fallback) const {
    const std::int64_t value = AsInt64(fallback);
    // A number too large for int gives the fallback instead of wrapping: 3000000000 does so.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(value_);
    const double* number = std::get_if<double>(&value_);
    // Fractions are cut towards zero, so 2.9 gives 2. The bound comes first because converting a
    // double outside the range is undefined; NaN fails the comparison too and gives the fallback.
    return number && std::abs(*number) < 0x1p63 ? static_cast<std::int64_t>(*number) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    // Integers have been dealt with above, so a number here is a double.
    return IsNumber() ? std::get<double>(value_) : fallback;
}

float Json::AsFloat(float fallback) const {
    const double value = AsDouble(fallback);
    // 1e300, infinity and NaN all give the fallback.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value)
                                                                : fallback;
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value_);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(value_);
}

const Json::Object& Json::Members() const {
    return HeldOrEmpty<Object>(value_);
}

std::size_t Json::MemberCount() const {
    return Members().size();
}

const Json* Json::Find(std::string_view key) const {
    // A search from the front: its cost grows with the number of members, and the first of two
    // equal keys wins.
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == Members().end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    // Casting const away is allowed, since this overload is called only on an object that may be
    // changed.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < Items().size() ? Items()[index] : Null();
}

Json::Array& Json::EditItems() {
    // A value of another kind is lost here, so this is not a way to look whether there are items.
    return IsArray() ? std::get<Array>(value_) : value_.emplace<Array>();
}

Json::Object& Json::EditMembers() {
    return IsObject() ? std::get<Object>(value_) : value_.emplace<Object>();
}

Json& Json::Push(Json item) {
    return EditItems().emplace_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
    // A known key keeps its place and gets the new value. On a value that is no object, Find gives
    // null and EditMembers then replaces it with an object.
    if (Json* found = Find(key)) return *found = std::move(value);
    return EditMembers().emplace_back(std::string(key), std::move(value)).value;
}

bool Json::operator==(const Json& other) const {
    // The kinds must match as well as the contents, so the integer 1 and the double 1.0 are
    // unequal.
    return value_ == other.value_;
}

}  // namespace velmoria
