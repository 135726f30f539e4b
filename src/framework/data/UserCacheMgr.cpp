#include "framework/data/UserCacheMgr.h"

namespace velmoria {

void UserCacheMgr::InitSaveLocalData() {
    userData_ = std::make_unique<UserData>();
    userData_->GetData();
}

UserData& UserCacheMgr::GetUserData() {
    if (!userData_) InitSaveLocalData();
    return *userData_;
}

UserData& UserCacheMgr::RequireUserData() {
    UserCacheMgr* manager = Instance();
    return (manager ? *manager : Create()).GetUserData();
}

}  // namespace velmoria
