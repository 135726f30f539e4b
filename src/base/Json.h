// A JSON value whose objects keep the order of their keys. Reading never throws: what is missing or
// of another type reads as null, as empty or as the caller's fallback.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmoria {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    /// Deeper nesting is refused, or read as unreadable, so that no text can overflow the stack.
    static constexpr std::size_t MaxDepth = 64;

    /// Throws a `JsonError` that says what is wrong and where. Of equal keys the last value holds.
    static Json Parse(std::string_view text);
    /// As `Parse`, but allows comments: for the project's hand-written files.
    static Json ParseWithComments(std::string_view text);
    /// As `Parse`, for a text that may be damaged: wherever the structure around it is whole, a
    /// value that `Parse` would refuse (a broken word or number, one that no double holds, a text
    /// of broken UTF-8) or anything nested deeper than `MaxDepth` reads as unreadable, and so does
    /// the value of a broken key. Broken UTF-8 becomes U+FFFD, and a text that held it is
    /// unreadable all the same but keeps its repair (`Repaired`). Of equal keys, one whose value
    /// holds something unreadable neither replaces a readable value nor is replaced by it: both
    /// are kept, the readable one first, where `Find` sees it. Throws as `Parse` does when the
    /// text's structure is broken.
    static Json ParseLenient(std::string_view text);
    /// What `ParseLenient` puts in place of a value that it cannot read; it is written as null.
    static Json Unreadable(std::string repaired = {});

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    /// A number written without fraction or exponent that fits 64 bits.
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Object>(); }
    bool IsUnreadable() const { return Is<Lost>(); }
    /// Whether it, or anything that it holds, is unreadable.
    bool HoldsUnreadable() const;
    /// Of an unreadable text whose own broken UTF-8 was repaired, the repaired text; else null.
    const std::string* Repaired() const;

    bool AsBool(bool fallback = false) const;
    /// A number's fraction is cut off; one beyond the type's range gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    const std::string& AsString() const;

    const Array& Items() const;
    const Object& Members() const;
    /// The number of items or members.
    std::size_t Size() const { return Items().size() + MemberCount(); }

    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// For changing a value in place. One of another type first becomes an empty array or object.
    Array& EditItems();
    Object& EditMembers();
    Json& Push(Json item);
    /// Replaces the key's value where it stands, or adds it at the end.
    Json& Set(std::string_view key, Json value);

    /// Compact text. Invalid UTF-8 is replaced, and a number that is not finite is written as null.
    std::string Dump() const;

    bool operator==(const Json& other) const;

private:
    struct Lost {
        std::string repaired;
        bool operator==(const Lost&) const = default;
    };

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    std::size_t MemberCount() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object, Lost>
        value_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace velmoria
