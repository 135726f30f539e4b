/*
 * Reads the settings file once per run, on the first call of `Current`, and serves the same values
 * from then on.
 */
#include "framework/core/Settings.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/assets/Assets.h"

namespace velmoria {
namespace {

constexpr const char* Address = "Assets/Addressables/Settings.json";

struct LoadedSettings : Settings {
    // An exception is caught here, so `Current` still returns an object. The members are filled in
    // order; a failure part-way leaves the later ones empty.
    LoadedSettings() {
        try {
            const Json json = Json::Parse(ReadFile(Assets::PathOf(Address)));
            cipherKey = json["cipherKey"].AsString();
            totalLeaderboardId = json["totalLeaderboardId"].AsString();
            hostPackage = json["hostPackage"].AsString();
            loginClass = json["loginClass"].AsString();
            receiverName = json["receiverName"].AsString();
        } catch (const std::exception& error) {
            Log::Error("{} cannot be read: {}", Address, error.what());
        }
    }
};

}  // namespace

const Settings& Settings::Current() {
    return PerRun<LoadedSettings>();
}

}  // namespace velmoria
