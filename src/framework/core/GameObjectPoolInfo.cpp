/*
 * Starts a countdown when the copy is activated, and hands the copy to its named pool when the
 * time is up.
 */
#include "framework/core/GameObjectPoolInfo.h"

#include "framework/core/GameObjectPoolManager.h"

namespace velmoria {

void GameObjectPoolInfo::OnEnable() {
    if (lifetime > 0) countdown_ = CountDown();
}

Task<> GameObjectPoolInfo::CountDown() {
    co_await Seconds(lifetime);
    // Fetched after the wait, as the manager may have gone meanwhile.
    if (auto* pools = GameObjectPoolManager::Instance()) {
        pools->RemoveGameObject(poolName, GetNode());
    }
}

}  // namespace velmoria
