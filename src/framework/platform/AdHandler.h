// Receives the native side's answers; each completes the callback stored before the request.
// When it wakes, its node takes the receiver name of the settings and outlives scene loads, so it
// needs a node of its own. Exactly "true" means success.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/platform/Callbacks.h"

namespace velmoria {

class AdHandler : public Component {
public:
    static AdHandler* Instance();

    // One waiting request each: the answer empties the slot.
    ResultCallback callback;  ///< the rewarded video's
    FlagCallback CheckLoginCallback;
    FlagCallback LoginCallback;
    FlagCallback insertCallback;
    TextCallback rankCallback;
    TextCallback myRankCallback;

    // Standing listeners.
    FlagCallback startCheckCallback;
    TextCallback exchangeCallback;
    TextCallback achievementSuccessCallback;
    TextCallback achievementFailureCallback;

    void OnVideoReward(const std::string& code);
    void OnCheck(const std::string& code);
    void OnLogin(const std::string& code);
    void StartCheck(const std::string& code);
    void OnExchange(const std::string& code);
    void OnInsert(const std::string& code);
    void OnGetRankData(const std::string& msg);
    void OnGetMyRankData(const std::string& msg);
    void OnAchievementSuccess(const std::string& msg);
    void OnAchievementFailure(const std::string& msg);
    void OnTapTapSessionInvalidated(const std::string& msg);
    bool OnMessage(std::string_view method, std::string_view text) override;

protected:
    void Awake() override;
};

}  // namespace velmoria
