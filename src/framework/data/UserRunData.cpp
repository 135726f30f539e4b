#include "framework/data/UserRunData.h"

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

void Require(bool fits, std::string_view key, const char* type) {
    if (!fits) throw JsonError(fmt::format("{} is not {}", key, type));
}

void Read(const Json& json, std::string_view key, bool& value) {
    Require(json.IsBool(), key, "a boolean");
    value = json.AsBool();
}

template <std::signed_integral T>
void Read(const Json& json, std::string_view key, T& value) {
    Require(json.IsInteger() && std::in_range<T>(json.AsInt64()), key, "an integer in range");
    value = static_cast<T>(json.AsInt64());
}

void Read(const Json& json, std::string_view key, float& value) {
    Require(json.IsNumber() && std::abs(json.AsDouble()) <= std::numeric_limits<float>::max(), key,
            "a number in range");
    value = json.AsFloat();
}

void Read(const Json& json, std::string_view key, std::string& value) {
    Require(json.IsString() || json.IsNull(), key, "a text");
    value = json.AsString();
}

void Read(const Json& json, std::string_view key, std::vector<int>& list) {
    Require(json.IsArray() || json.IsNull(), key, "a list");
    list.clear();
    for (const Json& item : json.Items()) Read(item, key, list.emplace_back());
}

void Read(const Json& json, std::string_view key, CountMap& map) {
    Require(json.IsObject() || json.IsNull(), key, "an object");
    map.Clear();
    for (const Json::Member& member : json.Members()) {
        int count = 0;
        Read(member.value, member.key, count);
        map.Set(member.key, count);
    }
}

template <Record T>
void Read(const Json& json, std::string_view key, T& record) {
    Require(json.IsObject() || json.IsNull(), key, "an object");
    ForEachField(record, [&](const char* name, auto& value) {
        if (const Json* stored = json.Find(name)) Read(*stored, name, value);
    });
}

}  // namespace

std::string UserRunData::ToJson() const {
    return Write(*this).Dump();
}

std::optional<UserRunData> UserRunData::FromJson(std::string_view text) {
    if (Trim(text).empty()) return std::nullopt;
    const Json json = Json::Parse(text);
    if (json.IsNull()) return std::nullopt;
    UserRunData data;
    Read(json, "the save", data);
    return data;
}

}  // namespace velmoria
