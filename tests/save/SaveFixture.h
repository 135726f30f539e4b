// The save and the platform facade as the game starts them, on a phone with a scripted host.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"
#include "support/EngineHarness.h"

namespace velmoria {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Reply = ScriptedBridge::Reply;

class SaveFixture : public testing::Test, public EngineHarness {
protected:
    SaveFixture();
    ~SaveFixture() override { StopEngine(); }

    void Restart();
    /// With this text in place of the stored save.
    void RestartWith(const std::string& save);
    /// Enough frames for a chain of requests that are each answered in the next.
    void Settle() { Step(6); }
    /// Signs the account in natively and checks the login. Empty while there is no answer.
    std::optional<bool> LogIn(const std::string& account);

    static AdsMgr& Ads() { return AdsMgr::Create(); }
    /// The save as it is on the disk.
    UserRunData Stored() const;
    UserRunData Archive(const std::string& account) const;

    /// Callbacks that note their answer as "ok" or "failed", then a blank and the text.
    ResultCallback Record();
    FlagCallback RecordFlag();
    std::vector<std::string> TakeAnswers() { return std::exchange(answers_, {}); }

    ScriptedBridge& bridge = host.bridge;

private:
    std::vector<std::string> answers_;
};

}  // namespace velmoria
