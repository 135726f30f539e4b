/*
 * Turns a FakeHost's scripted bridge and network into a moody phone. The constructor sets the
 * account, the avatar files and a first leaderboard. After that each call of Misbehave makes
 * separate draws that may script a reply, release a waiting answer, refill the leaderboard or
 * change the account, while Behave brings the host back to plain success. All draws come from the
 * one Random passed in, so adding, dropping or moving a draw changes everything that follows for a
 * given seed.
 */
#include "monkey/UnreliablePhone.h"

#include <array>

#include <fmt/format.h>

#include "base/Json.h"
#include "engine/render/Bitmap.h"
#include "framework/data/UserRunData.h"
#include "monkey/Chance.h"

namespace velmoria {
namespace {

using Reply = ScriptedBridge::Reply;

struct Request {
    const char* method;
    /// A login or a video takes as long as the player likes, so only its answer can end the wait.
    bool mayBeLost;
};

constexpr Request Requests[] = {
    {"CheckLogin", false},        {"Login", false},      {"ShowRewardVideo", false},
    {"ShowInsert", true},         {"GetRankData", true}, {"GetMyRankData", true},
    {"loadFromCloud", true},      {"saveToCloud", true}, {"UploadCloudSave", true},
    {"deleteCloudArchive", true},
};
// Repeated entries act as weights: of ten, three succeed, three come late, two fail, one throws
// and one never comes.
constexpr std::array Replies{Reply::Succeed, Reply::Succeed, Reply::Succeed, Reply::Late,
                             Reply::Late,    Reply::Late,    Reply::Fail,    Reply::Fail,
                             Reply::Throw,   Reply::Never};
constexpr std::array Accounts{"ann", "bob"};
constexpr int AvatarCount = 40;

std::string AvatarUrl(int number) {
    return fmt::format("https://example.com/{}.png", number);
}

}  // namespace

UnreliablePhone::UnreliablePhone(FakeHost& host, Random& random) : host_(host), random_(random) {
    host_.bridge.account = host_.bridge.accountAtLogin = Accounts[0];
    const std::string picture = Bitmap(8, 8, {200, 120, 40, 255}).EncodePng();
    // A quarter of the avatars are missing, and as many are cut short.
    for (int i = AvatarCount / 4; i < AvatarCount; ++i) {
        // Numbers 0 to 9 get no file. Of 10 to 39, the ten multiples of 3 (12, 15 and so on up to
        // 39) get half a PNG, and the other twenty a whole one.
        host_.network.files[AvatarUrl(i)] = i % 3 ? picture : picture.substr(0, picture.size() / 2);
    }
    FillLeaderboard();
}

void UnreliablePhone::Misbehave() {
    ScriptedBridge& bridge = host_.bridge;
    bridge.calls.clear();
    if (OneIn(random_, 40)) ScriptARequest();
    // The count is tested first, so Next is not called with 0. A random index lets answers
    // overtake each other.
    if (bridge.LateAnswers() > 0 && OneIn(random_, 120)) {
        bridge.Release(random_.Next(static_cast<int>(bridge.LateAnswers())));
    }
    if (OneIn(random_, 1000)) FillLeaderboard();
    if (OneIn(random_, 4000)) ChangeAccount();
}

void UnreliablePhone::Behave() {
    // Success is scripted before the late answers go out, so that a request sent in reaction to
    // one of them is not itself made late.
    for (const Request& request : Requests) host_.bridge.Script(request.method, Reply::Succeed);
    while (host_.bridge.LateAnswers() > 0) host_.bridge.Release();
    host_.network.held.clear();
}

void UnreliablePhone::ScriptARequest() {
    const Request& request = Pick(random_, Requests);
    const Reply reply = Pick(random_, Replies);
    // When Never is drawn for a login or a video, nothing is scripted, and whatever was set for
    // that request before stays.
    if (reply != Reply::Never || request.mayBeLost) host_.bridge.Script(request.method, reply);
}

void UnreliablePhone::ChangeAccount() {
    ScriptedBridge& bridge = host_.bridge;
    bridge.accountAtLogin = Pick(random_, Accounts);
    // After a sign-out the chosen account matters only at the next login. Otherwise the switch
    // happens at once, and the archive written below replaces the one that account had.
    if (OneIn(random_, 2)) return bridge.SignOut();
    // The player has gone on playing on another device.
    bridge.account = bridge.accountAtLogin;
    bridge.archives[bridge.accountAtLogin] = UserRunData{.level = random_.Next(1, 65)}.ToJson();
}

void UnreliablePhone::FillLeaderboard() {
    Json::Array entries(random_.Next(120));
    for (int rank = 0; Json & entry : entries) {
        entry = Json::Object{{"rank", ++rank},
                             {"score", random_.Next(100)},
                             {"name", std::string(random_.Next(60), 'W')},
                             {"openId", std::to_string(rank)},
                             {"url", AvatarUrl(random_.Next(AvatarCount))}};
    }
    // Taken before the list is moved away on the next line. The player's own entry is one of the
    // list's, and an empty list has none to pick.
    host_.bridge.myRankReply = entries.empty() ? "" : Pick(random_, entries).Dump();
    host_.bridge.rankReply = Json(std::move(entries)).Dump();
    host_.network.held = {AvatarUrl(random_.Next(AvatarCount))};
}

}  // namespace velmoria
