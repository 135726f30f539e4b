// A whole host application in memory: login, cloud archives, ads and the leaderboard. A request
// succeeds and is answered in the next frame unless Script says otherwise for its method. The
// accounts and archives outlive a restart of the game, as the real ones do.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/NativeBridge.h"

namespace velmoria {

class ScriptedBridge final : public NativeBridge {
public:
    enum class Reply {
        Succeed,
        Fail,   ///< is answered with a failure and has no effect
        Late,   ///< succeeds, but the answer waits for Release
        Never,  ///< has no effect and no answer
        Throw,
    };

    struct Call {
        std::string method;
        std::vector<std::string> arguments;  ///< integers in decimal
        std::string account;                 ///< who was signed in
    };

    std::optional<std::string> account;           ///< who is signed in
    std::string accountAtLogin = "player";        ///< who an interactive login signs in
    std::map<std::string, std::string> archives;  ///< by account
    bool cloudConfigured = true;
    std::string rankReply;
    std::string myRankReply;
    std::string exchangeReply = "false";
    std::set<std::string> missingClasses;  ///< without their package

    /// Every call that returns nothing, in order.
    std::vector<Call> calls;
    /// Told of each such call as it arrives, and of each answer, with its call, as it is sent.
    std::function<void(const Call&)> onCall;
    std::function<void(const Call&, const NativeMessage&)> onAnswer;
    /// Those of one method, each as its arguments joined by "|".
    std::vector<std::string> Calls(const std::string& method) const;

    void Script(const std::string& method, Reply reply) { script_[method] = reply; }
    /// Sends the late answer that has waited longest, or the one `index` places behind it, so that
    /// answers can come in another order than their requests, as they may from a real host.
    void Release(std::size_t index = 0);
    std::size_t LateAnswers() const { return late_.size(); }
    /// Ends the session from the native side, and tells the game.
    void SignOut();
    /// The process has died: answers under way are lost.
    void DropAnswers();

    std::unique_ptr<NativeClass> FindClass(const std::string& name) override;

private:
    class Class;

    Reply ReplyTo(const std::string& method) const;
    void Receive(const Call& call);
    void Answer(const Call& call, const NativeMessage& answer);
    std::optional<NativeMessage> ServeGame(const Call& call, bool succeed);
    std::optional<NativeMessage> ServeCloud(const Call& call, bool succeed);

    std::map<std::string, Reply> script_;
    std::deque<std::pair<Call, NativeMessage>> late_;
};

}  // namespace velmoria
