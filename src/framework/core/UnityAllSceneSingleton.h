// The bases of the managers that need the frame clock, and so are components. The variants differ
// in whether the manager's node is hidden and whether it survives scene loads.
#pragma once

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/TypeName.h"
#include "engine/scene/Scene.h"
#include "framework/core/IManagerBase.h"

namespace velmoria {

template <class T>
class UnityAllSceneSingleton : public Component, public IManagerBase {
public:
    /// Adopts a live `T`, or else makes one on a node of its own and initialises it.
    static T& Create() {
        Stored() = Scene::Current().FindComponent<T>();
        if (Stored()) return *Stored();

        Node& node = Node::Create(TypeName(typeid(T)));
        T& manager = node.Add<T>();
        node.survivesSceneLoad = manager.DestoryOnLoad();
        node.hideFlags = manager.GetHideFlag();
        manager.Init();
        return manager;
    }

    /// Null while none is adopted.
    static T* Instance() { return Stored().Get(); }

    void Init() final {
        if (_Initialized) return;
        OnInit();
        _Initialized = true;
    }

    /// Forgets the manager. Its node stays.
    void Terminate() {
        if (_Initialized && Stored()) Stored()->OnTerminate();
        _Initialized = false;
        Stored() = nullptr;
    }

    bool Initialized() const { return _Initialized; }

protected:
    virtual void OnAppQuit() {}

    void Awake() override {
        if (!Stored()) Stored() = static_cast<T*>(this);
    }

    void Start() override {
        if (Stored()) {
            Stored()->Init();
        } else {
            Log::Info("{} ({})not Init, please Check", GetNode().name, TypeName(typeid(T)));
        }
    }

    void OnApplicationQuit() final { OnAppQuit(); }

private:
    struct Holder {
        Ref<T> _instance;
    };

    static Ref<T>& Stored() { return PerRun<Holder>()._instance; }

    bool _Initialized = false;
};

template <class T>
class UnityAllSceneSingletonVisible : public UnityAllSceneSingleton<T> {
public:
    int GetHideFlag() const override { return 0; }
};

/// A manager that ends with its scene.
template <class T>
class UnitySingleton : public UnityAllSceneSingleton<T> {
public:
    int GetHideFlag() const override { return 0; }
    bool DestoryOnLoad() const override { return false; }

protected:
    void OnDestroy() override { this->OnTerminate(); }
};

template <class T>
using UnitySingletonVisible = UnitySingleton<T>;

}  // namespace velmoria
