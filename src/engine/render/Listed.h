// Base of a kind of component whose enabled instances can be visited without walking the scene.
#pragma once

#include <cstddef>
#include <cstdint>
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

    /// Counts those made before it in this run. Unlike its address, it gives the same order in
    /// every run, and unlike its place in `AllEnabled`, it keeps its order for its whole life.
    std::uint64_t Sequence() const { return sequence_; }

protected:
    Listed() : sequence_(PerRun<List>().made++) {}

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
        std::uint64_t made = 0;
    };

    std::uint64_t sequence_;
    std::size_t index_ = 0;
};

}  // namespace velmoria
