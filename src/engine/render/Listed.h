// Base of a kind of component whose enabled instances can be visited without walking the scene.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "base/PerRun.h"
#include "engine/scene/Component.h"

namespace velmoria {

template <class T>
class Listed : public Component {
public:
    /// In no particular order. Enabling or disabling one of them ends the span's life.
    static std::span<T* const> AllEnabled() { return PerRun<List>().items; }

protected:
    void OnEnable() override {
        std::vector<T*>& items = PerRun<List>().items;
        index_ = items.size();
        items.push_back(static_cast<T*>(this));
    }

    void OnDisable() override {
        std::vector<T*>& items = PerRun<List>().items;
        if (index_ >= items.size() || items[index_] != this) return;
        items[index_] = items.back();
        static_cast<Listed*>(items[index_])->index_ = index_;
        items.pop_back();
    }

private:
    struct List {
        std::vector<T*> items;
    };

    std::size_t index_ = 0;
};

}  // namespace velmoria
