// The far side of the Android path on a bad day: answers come late, out of order, as failures or
// not at all, and accounts change under the game's feet.
#pragma once

#include "base/Random.h"
#include "support/FakeHost.h"

namespace velmoria {

class UnreliablePhone {
public:
    /// Part of the text of every error that the phone's exceptions cause.
    static constexpr const char* ThrownError = " threw";

    UnreliablePhone(FakeHost& host, Random& random);

    /// Once a frame.
    void Misbehave();
    /// Sends every late answer, and lets all requests succeed until it misbehaves again.
    void Behave();

private:
    void ScriptARequest();
    void ChangeAccount();
    void FillLeaderboard();

    FakeHost& host_;
    Random& random_;
};

}  // namespace velmoria
