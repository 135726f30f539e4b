// The object pools by name, each with a node of its own under the manager's.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "framework/core/BaseGameObjectPool.h"
#include "framework/core/Singleton.h"

namespace velmoria {

struct GameObjectPoolName {
    static constexpr const char* Gold = "Gold";
};

class GameObjectPoolManager : public Singleton<GameObjectPoolManager> {
public:
    GameObjectPoolManager();

    /// The pool of that name, made if there is none. Throws when it exists and is no `T`.
    template <std::derived_from<BaseGameObjectPool> T>
    T& CreatGameObjectPool(const std::string& poolName, int maxNum, Node* prefab) {
        if (!hasGameObjPool(poolName)) Add(poolName, std::make_unique<T>(), maxNum, prefab);
        return dynamic_cast<T&>(*m_poolDic.at(poolName));
    }

    bool hasGameObjPool(const std::string& poolName) const { return m_poolDic.contains(poolName); }
    /// Null for an unknown pool.
    Node* GetGameObject(const std::string& poolName, float lifeTime);
    void RemoveGameObject(const std::string& poolName, Node& go);
    /// Forgets all pools and destroys the manager's node with everything under it.
    void Destroy();

private:
    void Add(const std::string& poolName, std::unique_ptr<BaseGameObjectPool> pool, int maxNum,
             Node* prefab);

    std::map<std::string, std::unique_ptr<BaseGameObjectPool>> m_poolDic;
    Ref<Node> m_parentTrans;
};

}  // namespace velmoria
