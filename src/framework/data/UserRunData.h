// The player's whole save. The field names are the stored keys, so they keep their spelling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/CountMap.h"
#include "framework/data/SandUserRunData.h"

namespace velmoria {

struct UserRunData {
    static constexpr const char* DefaultVersion = "1.2.6";

    SandUserRunData sand;
    std::string sandCloudAccountId;                ///< the account this save is bound to
    std::int64_t sandSavedAtUnixMilliseconds = 0;  ///< the last save for the cloud
    int level = 1;                                 ///< levels passed, plus one
    bool sfx = true;
    bool music = true;
    bool shake = true;
    float slide = 0.5f;
    int language = 0;
    int guideStep = 1;
    int theme = 1;
    int abType = 0;  ///< the player's analytics group
    int ereaser = 0;
    int magic = 0;
    int light = 0;
    int songIndex = -2;
    int everyDay = 0;
    std::string last_date;  ///< the last day on which the record was loaded
    int clickType = 0;
    int challengeCount = 0;
    int heartNum = 5;
    int highestCombo = 0;
    std::string version = DefaultVersion;
    CountMap passRecord;

    /// One compact object with the keys in the order above.
    std::string ToJson() const;
    /// A missing key keeps its default, an unknown one is ignored, a null text, list or map is
    /// empty, and a count below the floor of its setter is raised to it. Blank text and "null"
    /// hold no record; broken JSON, or a value of the wrong type or out of range, throws.
    static std::optional<UserRunData> FromJson(std::string_view text);
    /// The same, but a field, list item or map entry that does not fit keeps its default, and
    /// its key path ("sand.props.magnet", "sand.ownCollects[2]") is added to `unread`, as is that
    /// of a count that was raised to its floor. Only broken JSON and a text that holds no object
    /// throw.
    static std::optional<UserRunData> Salvage(std::string_view text,
                                              std::vector<std::string>& unread);

    bool operator==(const UserRunData&) const = default;
};

}  // namespace velmoria
