/*
 * Plays the native side of the game: it records each call made through `Call`, looks up the
 * scripted reply for the method and posts the message that the native code would send back.
 * `Receive` is the centre, trying the game's methods first and the cloud's second. Sign-in state
 * and cloud archives live in the bridge, so calls affect later ones.
 */
#include "support/ScriptedBridge.h"

#include <fmt/format.h>

namespace velmoria {
namespace {

NativeMessage ToAdHandler(const char* method, std::string text) {
    return {"AdHandler", method, std::move(text)};
}

NativeMessage ToCloudManager(const char* method, std::string text) {
    return {"CloudSaveManager", method, std::move(text)};
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

class Account final : public NativeObject {
public:
    // Holds a copy of the id, so signing out later does not change an object already handed out.
    explicit Account(std::string openId) : openId_(std::move(openId)) {}
    std::optional<std::string> CallText(const std::string&) override { return openId_; }

private:
    std::string openId_;
};

}  // namespace

// Every class found shares the one bridge and does not keep its own name, so calls are told apart
// by method alone.
class ScriptedBridge::Class final : public NativeClass {
public:
    explicit Class(ScriptedBridge& bridge) : bridge_(bridge) {}

    void Call(const std::string& method, const NativeArguments& arguments) override {
        // Notes who was signed in at the time of the call, or empty text for nobody. Cloud
        // archives are filed under this.
        ScriptedBridge::Call call{method, {}, bridge_.account.value_or("")};
        for (const NativeArgument& argument : arguments) {
            call.arguments.push_back(
                std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
        }
        bridge_.Receive(call);
    }

    bool CallBool(const std::string& method) override {
        // Only `Succeed` can give true; `Late` and `Never` give false here, since a direct return
        // value cannot wait. These calls are not recorded.
        return bridge_.ReplyTo(method) == Reply::Succeed && bridge_.cloudConfigured;
    }

    std::unique_ptr<NativeObject> CallObject(const std::string& method) override {
        if (bridge_.ReplyTo(method) != Reply::Succeed || !bridge_.account) return nullptr;
        return std::make_unique<Account>(*bridge_.account);
    }

private:
    ScriptedBridge& bridge_;
};

std::unique_ptr<NativeClass> ScriptedBridge::FindClass(const std::string& name) {
    // Compares what follows the last dot. Without a dot, `npos` + 1 wraps to 0 and the whole name
    // is compared.
    if (missingClasses.contains(name.substr(name.rfind('.') + 1))) {
        throw NativeError("no class " + name);
    }
    return std::make_unique<Class>(*this);
}

std::vector<std::string> ScriptedBridge::Calls(const std::string& method) const {
    std::vector<std::string> found;
    for (const Call& call : calls) {
        // Arguments "a" and "b" become "a|b". A call without arguments adds empty text, so the
        // size is still the number of calls.
        if (call.method == method) found.push_back(fmt::to_string(fmt::join(call.arguments, "|")));
    }
    return found;
}

void ScriptedBridge::Release(std::size_t index) {
    // These refer into `late_`, so the entry is erased only after answering, and `onAnswer` must
    // not alter the list. Later entries then move down by one: releasing 1 before 0 delivers two
    // answers in reverse.
    const auto& [call, answer] = late_.at(index);
    Answer(call, answer);
    late_.erase(late_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ScriptedBridge::SignOut() {
    // Cleared before the message is posted, so a game that reacts by asking again finds nobody
    // signed in.
    account.reset();
    Post(ToAdHandler("OnTapTapSessionInvalidated", ""));
}

void ScriptedBridge::DropAnswers() {
    late_.clear();
    TakeMessages();
}

ScriptedBridge::Reply ScriptedBridge::ReplyTo(const std::string& method) const {
    const auto entry = script_.find(method);
    if (entry == script_.end()) return Reply::Succeed;
    // Throwing here spares the callers a case: they never see `Throw` as a result.
    if (entry->second == Reply::Throw) throw NativeError(method + " threw");
    return entry->second;
}

void ScriptedBridge::Receive(const Call& call) {
    // Recorded before the reply is looked up, so a call that throws is still listed.
    calls.push_back(call);
    if (onCall) onCall(call);
    const Reply reply = ReplyTo(call.method);
    // Leaves before anything is served, so an unanswered login or upload changes no state.
    if (reply == Reply::Never) return;
    // `Late` counts as success and takes effect now; only its message is held back until
    // `Release`.
    std::optional<NativeMessage> answer = ServeGame(call, reply != Reply::Fail);
    // Cloud methods fail without an account, whatever the script says.
    if (!answer) answer = ServeCloud(call, reply != Reply::Fail && account);
    if (!answer) return;
    if (reply == Reply::Late) {
        late_.emplace_back(call, *answer);
    } else {
        Answer(call, *answer);
    }
}

void ScriptedBridge::Answer(const Call& call, const NativeMessage& answer) {
    if (onAnswer) onAnswer(call, answer);
    Post(answer);
}

std::optional<NativeMessage> ScriptedBridge::ServeGame(const Call& call, bool succeed) {
    const std::string& method = call.method;
    if (method == "CheckLogin") return ToAdHandler("OnCheck", Flag(succeed && account));
    if (method == "Login") {
        // A failed login leaves the current account as it was.
        if (succeed) account = accountAtLogin;
        return ToAdHandler("OnLogin", Flag(succeed));
    }
    if (method == "ShowRewardVideo") return ToAdHandler("OnVideoReward", Flag(succeed));
    if (method == "ShowInsert") return ToAdHandler("OnInsert", Flag(succeed));
    if (method == "GetRankData") return ToAdHandler("OnGetRankData", succeed ? rankReply : "");
    if (method == "GetMyRankData")
        return ToAdHandler("OnGetMyRankData", succeed ? myRankReply : "");
    if (method == "ExchangeCode")
        return ToAdHandler("OnExchange", succeed ? exchangeReply : "false");
    return std::nullopt;
}

std::optional<NativeMessage> ScriptedBridge::ServeCloud(const Call& call, bool succeed) {
    if (call.method == "saveToCloud" || call.method == "UploadCloudSave") {
        if (!succeed) return ToCloudManager("OnCloudSaveError", "network_error");
        // The second argument is the archive's content. It replaces what this account had and
        // leaves other accounts alone.
        archives[call.account] = call.arguments.at(1);
        return ToCloudManager("OnCloudSaveSuccess", "saved");
    }
    if (call.method == "loadFromCloud") {
        if (!succeed) return ToCloudManager("OnCloudLoadError", "network_error");
        const auto archive = archives.find(call.account);
        // Having no archive is a successful load with empty text, not an error.
        return ToCloudManager("OnCloudLoadResult",
                              archive == archives.end() ? "" : archive->second);
    }
    if (call.method == "deleteCloudArchive") {
        if (!succeed) return ToCloudManager("OnCloudDeleteResult", "network_error");
        // Deleting twice reports "success" and then "no_archive".
        const bool existed = archives.erase(call.account) > 0;
        return ToCloudManager("OnCloudDeleteResult", existed ? "success" : "no_archive");
    }
    return std::nullopt;
}

}  // namespace velmoria
