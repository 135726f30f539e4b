/*
 * Get reuses the oldest idle copy or clones the prefab, and Remove parks a copy under the pool's
 * node. Copies that are out are not tracked; the pool name written on them leads them back.
 */
#include "framework/core/BaseGameObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Template.h"
#include "framework/core/GameObjectPoolInfo.h"

namespace velmoria {

void BaseGameObjectPool::Init(std::string poolName, Node& trans, Node* prefab) {
    m_poolName = std::move(poolName);
    m_trans = trans;
    m_prefab = prefab;
    if (prefab) Park(*prefab);
}

Node* BaseGameObjectPool::Get(float lifetime) {
    if (lifetime < 0) return nullptr;
    Node& copy = TakeOrCopy();
    auto& info = copy.GetOrAdd<GameObjectPoolInfo>();
    info.poolName = m_poolName;
    if (lifetime > 0) info.lifetime = lifetime;
    // Comes last, because GameObjectPoolInfo::OnEnable reads the lifetime to start its countdown.
    copy.SetActive(true);
    return &copy;
}

void BaseGameObjectPool::Remove(Node& obj) {
    // A pool made without a prefab adopts the first node returned to it as its model.
    if (!m_prefab) m_prefab = obj;
    if (std::ranges::count(m_queue, &obj, &Ref<Node>::Get) > 0) return;
    // With a maximum of 10, a copy that finds 10 idle is still kept, and one that finds 11 is
    // destroyed.
    if (std::cmp_greater(m_queue.size(), m_maxCount)) return obj.Destroy();
    m_queue.emplace_back(obj);
    Park(obj);
}

void BaseGameObjectPool::Park(Node& node) const {
    node.SetParent(m_trans.Get());
    node.SetActive(false);
}

Node& BaseGameObjectPool::TakeOrCopy() {
    if (!m_queue.empty()) {
        const Ref<Node> idle = m_queue.front();
        m_queue.pop_front();
        // An idle copy may have been destroyed from outside; it is dropped and a clone takes its
        // place.
        if (idle && !idle->IsDoomed()) return *idle;
    }
    Node& copy = Clone(*m_prefab, m_trans.Get(), false);
    copy.name = m_prefab->name;
    return copy;
}

}  // namespace velmoria
