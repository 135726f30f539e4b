/*
 * Turns named text messages from the native side into calls of the callbacks that wait for them.
 * OnMessage picks the handler by its name, and the handler converts the text to a flag or passes
 * it on as it came. Answers to a request go through Complete, which takes the callback out of its
 * slot, so a repeated message no longer finds it. Standing listeners go through Tell and stay for
 * the next message. The session message has no slot and goes straight to AdsMgr.
 */
#include "framework/platform/AdHandler.h"

#include "base/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/core/Settings.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/MessageTable.h"

namespace velmoria {
namespace {

// Case and spaces count: "True", "1" and an empty text are all false.
bool IsTrue(const std::string& code) {
    return code == "true";
}

// The slot is empty before its callback runs, which may then make the next request.
template <class Callback, class... Values>
void Complete(Callback& slot, const Values&... values) {
    Answer(std::exchange(slot, nullptr), values...);
}

// A copy is called, because a listener may replace itself.
template <class Callback, class Value>
void Tell(Callback listener, const Value& value) {
    Answer(listener, value);
}

}  // namespace

AdHandler* AdHandler::Instance() {
    return PerRun<Ref<AdHandler>>().Get();
}

void AdHandler::Awake() {
    // The handler that woke last is the one Instance returns.
    PerRun<Ref<AdHandler>>() = this;
    GetNode().name = Settings::Current().receiverName;
    GetNode().survivesSceneLoad = true;
}

bool AdHandler::OnMessage(std::string_view method, std::string_view text) {
    // The names are the contract with the native side: renaming a method must leave its string as
    // it is, and a new message needs its own row.
    return Dispatch(*this, method, text,
                    {{"OnVideoReward", &AdHandler::OnVideoReward},
                     {"OnCheck", &AdHandler::OnCheck},
                     {"OnLogin", &AdHandler::OnLogin},
                     {"StartCheck", &AdHandler::StartCheck},
                     {"OnExchange", &AdHandler::OnExchange},
                     {"OnInsert", &AdHandler::OnInsert},
                     {"OnGetRankData", &AdHandler::OnGetRankData},
                     {"OnGetMyRankData", &AdHandler::OnGetMyRankData},
                     {"OnAchievementSuccess", &AdHandler::OnAchievementSuccess},
                     {"OnAchievementFailure", &AdHandler::OnAchievementFailure},
                     {"OnTapTapSessionInvalidated", &AdHandler::OnTapTapSessionInvalidated}});
}

void AdHandler::OnVideoReward(const std::string& code) {
    // The message brings no reason, so the error text is empty on a failure too.
    Complete(callback, IsTrue(code), "");
}

void AdHandler::OnCheck(const std::string& code) {
    Complete(CheckLoginCallback, IsTrue(code));
}

void AdHandler::OnLogin(const std::string& code) {
    Complete(LoginCallback, IsTrue(code));
}

void AdHandler::StartCheck(const std::string& code) {
    Tell(startCheckCallback, IsTrue(code));
}

void AdHandler::OnExchange(const std::string& code) {
    Tell(exchangeCallback, code);
}

void AdHandler::OnInsert(const std::string& code) {
    Complete(insertCallback, IsTrue(code));
}

void AdHandler::OnGetRankData(const std::string& msg) {
    Complete(rankCallback, msg);
}

void AdHandler::OnGetMyRankData(const std::string& msg) {
    // This slot is separate from rankCallback, so both ranking requests can wait at the same time.
    Complete(myRankCallback, msg);
}

void AdHandler::OnAchievementSuccess(const std::string& msg) {
    Tell(achievementSuccessCallback, msg);
}

void AdHandler::OnAchievementFailure(const std::string& msg) {
    Tell(achievementFailureCallback, msg);
}

void AdHandler::OnTapTapSessionInvalidated(const std::string&) {
    // The text is ignored, and without an AdsMgr there is no session to drop.
    if (AdsMgr* facade = AdsMgr::Instance()) facade->InvalidateCloudSession();
}

}  // namespace velmoria
