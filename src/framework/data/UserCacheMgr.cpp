/*
 * Creates the save object on first use and hands out references to it; another InitSaveLocalData
 * destroys that object, so earlier references dangle.
 */
#include "framework/data/UserCacheMgr.h"

namespace velmoria {

void UserCacheMgr::InitSaveLocalData() {
    _userData = std::make_unique<UserData>();
    _userData->GetData();
}

UserData& UserCacheMgr::GetUserData() {
    if (!_userData) InitSaveLocalData();
    return *_userData;
}

UserData& UserCacheMgr::RequireUserData() {
    UserCacheMgr* manager = Instance();
    return (manager ? *manager : Create()).GetUserData();
}

}  // namespace velmoria
