// Keeps inactive copies of a node and hands them out again, oldest first.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace velmoria {

class BaseGameObjectPool {
public:
    virtual ~BaseGameObjectPool() = default;

    /// `prefab`, a node made from a template, is itself moved under `trans` and deactivated.
    virtual void Init(std::string poolName, Node& trans, Node* prefab);
    /// An active copy that returns by itself after `lifetime` seconds. With 0 it keeps the lifetime
    /// that it had, none at first. Null for a negative lifetime.
    virtual Node* Get(float lifetime);
    /// Takes a copy back, or destroys it when more than the maximum are idle already.
    virtual void Remove(Node& obj);
    /// Forgets the idle copies.
    virtual void Destroy() { m_queue.clear(); }

    void SetPrefab(Node* prefab) { m_prefab = prefab; }
    void SetMaxCount(int maxCount) { m_maxCount = maxCount; }

protected:
    static constexpr int m_defaultMaxCount = 10;

    std::deque<Ref<Node>> m_queue;
    int m_maxCount = m_defaultMaxCount;
    Ref<Node> m_prefab;
    Ref<Node> m_trans;
    std::string m_poolName;

private:
    void Park(Node& node) const;
    Node& TakeOrCopy();
};

}  // namespace velmoria
