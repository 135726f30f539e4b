#include "framework/data/UserRunData.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"

namespace velmoria {
namespace {

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The stored keys in their stored order, for reading and writing alike.
void ForEachField(Is<SandUserRunData> auto& sand, auto field) {
    field("schema", sand.schema);
    field("curLevelId", sand.curLevelId);
    field("gold", sand.gold);
    field("star", sand.star);
    field("stamina", sand.stamina);
    field("staminaRecoverStartTime", sand.staminaRecoverStartTime);
    field("unlimitedStaminaEndTime", sand.unlimitedStaminaEndTime);
    field("doubleGoldEndTime", sand.doubleGoldEndTime);
    field("todayLoginTime", sand.todayLoginTime);
    field("curFontSkinId", sand.curFontSkinId);
    field("straightWins", sand.straightWins);
    field("props", sand.props);
    field("ownCollects", sand.ownCollects);
    field("ownSkins", sand.ownSkins);
    field("playedLevelIds", sand.playedLevelIds);
    field("guideRecord", sand.guideRecord);
    field("adRecord", sand.adRecord);
    field("localRecord", sand.localRecord);
    field("shopIds", sand.shopIds);
    field("shopBuyRecord", sand.shopBuyRecord);
    field("shopDay", sand.shopDay);
}

void ForEachField(Is<UserRunData> auto& data, auto field) {
    field("sand", data.sand);
    field("sandCloudAccountId", data.sandCloudAccountId);
    field("sandSavedAtUnixMilliseconds", data.sandSavedAtUnixMilliseconds);
    field("level", data.level);
    field("sfx", data.sfx);
    field("music", data.music);
    field("shake", data.shake);
    field("slide", data.slide);
    field("language", data.language);
    field("guideStep", data.guideStep);
    field("theme", data.theme);
    field("abType", data.abType);
    field("ereaser", data.ereaser);
    field("magic", data.magic);
    field("light", data.light);
    field("songIndex", data.songIndex);
    field("everyDay", data.everyDay);
    field("last_date", data.last_date);
    field("clickType", data.clickType);
    field("challengeCount", data.challengeCount);
    field("heartNum", data.heartNum);
    field("highestCombo", data.highestCombo);
    field("version", data.version);
    field("passRecord", data.passRecord);
}

template <class T>
concept Record = std::same_as<T, UserRunData> || std::same_as<T, SandUserRunData>;

template <std::convertible_to<Json> T>
Json Write(const T& value) {
    return value;
}

// By way of its shortest text, so that 0.3f is not stored as 0.30000001192092896. JSON has no NaN
// or infinity, and the null written for them would make the save unreadable.
Json Write(float value) {
    return ParseDouble(fmt::format("{}", value)).value_or(0);
}

Json Write(const std::vector<int>& list) {
    return Json::Array(list.begin(), list.end());
}

Json Write(const CountMap& map) {
    Json::Object members;
    for (const auto& [key, count] : map) members.push_back({key, count});
    return members;
}

template <Record T>
Json Write(const T& record) {
    Json::Object members;
    ForEachField(record, [&](const char* key, const auto& value) {
        members.push_back({key, Write(value)});
    });
    return members;
}

// Where a value is read from: the key path that names it, and the list that notes a value that
// does not fit. Without a list such a value throws, because the whole text must be read.
struct Place {
    std::string path;
    std::vector<std::string>* unread = nullptr;

    Place Into(std::string_view name) const {
        return {path.empty() ? std::string(name) : fmt::format("{}.{}", path, name), unread};
    }
    Place At(std::size_t index) const { return {fmt::format("{}[{}]", path, index), unread}; }
};

void Require(bool fits, const Place& place, const char* type) {
    if (!fits) throw JsonError(fmt::format("{} is not {}", place.path, type));
}

void Read(const Json& json, const Place& place, bool& value) {
    Require(json.IsBool(), place, "a boolean");
    value = json.AsBool();
}

template <std::signed_integral T>
void Read(const Json& json, const Place& place, T& value) {
    Require(json.IsInteger() && std::in_range<T>(json.AsInt64()), place, "an integer in range");
    value = static_cast<T>(json.AsInt64());
}

void Read(const Json& json, const Place& place, float& value) {
    Require(json.IsNumber() && std::abs(json.AsDouble()) <= std::numeric_limits<float>::max(),
            place, "a number in range");
    value = json.AsFloat();
}

void Read(const Json& json, const Place& place, std::string& value) {
    // Broken UTF-8 is kept as repaired, and the field is still named as not read whole.
    if (const std::string* repaired = json.Repaired()) {
        value = *repaired;
        Require(false, place, "whole UTF-8");
    }
    Require(json.IsString() || json.IsNull(), place, "a text");
    value = json.AsString();
}

// A value that does not fit leaves the field as it was, which is its default (or, for a text of
// broken UTF-8, its repair), so that one damaged field costs nothing else.
template <class T>
bool ReadPart(const Json& json, const Place& place, T& value) {
    try {
        Read(json, place, value);
        return true;
    } catch (const JsonError&) {
        if (!place.unread) throw;
        place.unread->push_back(place.path);
        return false;
    }
}

void Read(const Json& json, const Place& place, std::vector<int>& list) {
    Require(json.IsArray() || json.IsNull(), place, "a list");
    list.clear();
    for (std::size_t index = 0; index < json.Items().size(); ++index) {
        if (int item = 0; ReadPart(json.Items()[index], place.At(index), item)) {
            list.push_back(item);
        }
    }
}

void Read(const Json& json, const Place& place, CountMap& map) {
    Require(json.IsObject() || json.IsNull(), place, "an object");
    map.Clear();
    for (const Json::Member& member : json.Members()) {
        if (int count = 0; ReadPart(member.value, place.Into(member.key), count)) {
            map.Set(member.key, count);
        }
    }
}

template <Record T>
void Read(const Json& json, const Place& place, T& record) {
    Require(json.IsObject() || json.IsNull(), place.path.empty() ? Place{"the save"} : place,
            "an object");
    std::vector<std::string_view> names;
    ForEachField(record, [&](const char* name, auto& value) {
        names.push_back(name);
        if (const Json* stored = json.Find(name)) ReadPart(*stored, place.Into(name), value);
    });
    // What cannot be read is named even where no field reads it, for its key may be a field's
    // that was damaged, and then only the text that is kept aside still holds the field. So is a
    // value that a readable one of an equal key stands before.
    for (const Json::Member& member : json.Members()) {
        const bool read = std::ranges::find(names, member.key) != names.end() &&
                          json.Find(member.key) == &member.value;
        if (place.unread && !read && member.value.HoldsUnreadable()) {
            place.unread->push_back(place.Into(member.key).path);
        }
    }
}

// The floors of UserData's setters hold for counts that were read, too. A count below its floor
// is noted as a value that did not fit.
void HoldToFloors(SandUserRunData& sand, const Place& place) {
    const auto hold = [](int& count, const Place& at) {
        if (count >= 0) return;
        count = 0;
        if (at.unread) at.unread->push_back(at.path);
    };
    hold(sand.gold, place.Into("gold"));
    hold(sand.star, place.Into("star"));
    hold(sand.stamina, place.Into("stamina"));
    for (auto [type, count] : CountMap(sand.props)) {
        hold(count, place.Into("props").Into(type));
        sand.props.Set(type, count);
    }
}

std::optional<UserRunData> ReadSave(std::string_view text, std::vector<std::string>* unread) {
    if (Trim(text).empty()) return std::nullopt;
    // At start a value that cannot be read costs only its field; the cloud's text is read whole.
    const Json json = unread ? Json::ParseLenient(text) : Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    UserRunData data;
    Read(json, Place{"", unread}, data);
    HoldToFloors(data.sand, Place{"sand", unread});
    return data;
}

}  // namespace

std::string UserRunData::ToJson() const {
    return Write(*this).Dump();
}

std::optional<UserRunData> UserRunData::FromJson(std::string_view text) {
    return ReadSave(text, nullptr);
}

std::optional<UserRunData> UserRunData::Salvage(std::string_view text,
                                                std::vector<std::string>& unread) {
    return ReadSave(text, &unread);
}

}  // namespace velmoria
