/*
 * Starts the engine with an ad handler and a loaded save, and gives tests helpers to restart, sign
 * in, read the save back and collect callback answers.
 */
#include "save/SaveFixture.h"

#include "engine/io/KeyValueStore.h"
#include "framework/data/ICacheUtils.h"
#include "framework/platform/AdHandler.h"

namespace velmoria {

SaveFixture::SaveFixture() {
    host.isAndroid = true;
    Restart();
}

void SaveFixture::Restart() {
    StartEngine();
    Node::Create("Receiver").Add<AdHandler>();
    Ads().InitSdk();
    UserCacheMgr::Create().InitSaveLocalData();
}

void SaveFixture::RestartWith(const std::string& save) {
    ICacheUtils::SetData("UserData", save);
    Restart();
}

std::optional<bool> SaveFixture::LogIn(const std::string& account) {
    bridge.account = account;
    // The callback shares ownership of the answer, so one that comes after the settled frames
    // still writes to live memory, and the caller gets an empty optional.
    const auto answer = std::make_shared<std::optional<bool>>();
    Ads().CheckLogin([answer](bool loggedIn) { *answer = loggedIn; });
    Settle();
    return *answer;
}

UserRunData SaveFixture::Stored() const {
    // Opens the store file afresh, so the result is what was written and not what the running game
    // holds.
    const KeyValueStore disk(host.DataFolder() / "store.db");
    return UserRunData::FromJson(disk.Text("UserData").value()).value();
}

UserRunData SaveFixture::Archive(const std::string& account) const {
    return UserRunData::FromJson(bridge.archives.at(account)).value();
}

ResultCallback SaveFixture::Record() {
    return [this](bool success, const std::string& text) {
        answers_.push_back((success ? "ok " : "failed ") + text);
    };
}

FlagCallback SaveFixture::RecordFlag() {
    return [this](bool success) { answers_.emplace_back(success ? "ok" : "failed"); };
}

}  // namespace velmoria
