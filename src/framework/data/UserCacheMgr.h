// Owns the player's save for the whole run.
#pragma once

#include <memory>

#include "framework/core/UnityAllSceneSingleton.h"
#include "framework/data/UserData.h"

namespace velmoria {

class UserCacheMgr : public UnityAllSceneSingletonVisible<UserCacheMgr> {
public:
    /// Reads the save from the store, replacing any UserData made earlier.
    void InitSaveLocalData();
    UserData& GetUserData();
    /// Also creates the manager when there is none.
    static UserData& RequireUserData();

private:
    std::unique_ptr<UserData> _userData;
};

/// Short for UserCacheMgr::RequireUserData().
inline UserData& User() {
    return UserCacheMgr::RequireUserData();
}

}  // namespace velmoria
