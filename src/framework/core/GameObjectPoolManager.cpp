/*
 * Owns the pools and passes requests on to them by name.
 */
#include "framework/core/GameObjectPoolManager.h"

namespace velmoria {

GameObjectPoolManager::GameObjectPoolManager()
    : m_parentTrans(Node::Create("GameObjectPoolManager")) {}

Node* GameObjectPoolManager::GetGameObject(const std::string& poolName, float lifeTime) {
    return hasGameObjPool(poolName) ? m_poolDic.at(poolName)->Get(lifeTime) : nullptr;
}

void GameObjectPoolManager::RemoveGameObject(const std::string& poolName, Node& go) {
    // With an unknown name the node is left as it is, neither parked nor destroyed.
    if (hasGameObjPool(poolName)) m_poolDic.at(poolName)->Remove(go);
}

void GameObjectPoolManager::Destroy() {
    m_poolDic.clear();
    if (m_parentTrans) m_parentTrans->Destroy();
    // Lets a second Destroy pass without touching the old node.
    m_parentTrans = nullptr;
}

void GameObjectPoolManager::Add(const std::string& poolName,
                                std::unique_ptr<BaseGameObjectPool> pool, int maxNum,
                                Node* prefab) {
    pool->Init(poolName, Node::Create(poolName, m_parentTrans.Get()), prefab);
    pool->SetMaxCount(maxNum);
    // emplace would keep an existing pool of that name and drop the new one, so
    // CreatGameObjectPool checks the name first.
    m_poolDic.emplace(poolName, std::move(pool));
}

}  // namespace velmoria
