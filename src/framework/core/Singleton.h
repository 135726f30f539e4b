// The base of the managers that need no place in the scene.
#pragma once

#include <memory>

#include "base/PerRun.h"
#include "framework/core/IManagerBase.h"

namespace velmoria {

template <class T>
class Singleton : public IManagerBase {
public:
    /// The manager, made and initialised by the first call.
    static T& Create() {
        std::unique_ptr<T>& instance = PerRun<Holder>().ms_instance;
        if (!instance) {
            instance = std::make_unique<T>();
            instance->Init();
        }
        return *instance;
    }

    /// Null before `Create`.
    static T* Instance() { return PerRun<Holder>().ms_instance.get(); }

    void Init() final {
        if (_Initialized) return;
        OnInit();
        _Initialized = true;
    }

    /// Destroys the manager. The next `Create` makes a fresh one.
    void Terminate() {
        if (_Initialized && Instance()) Instance()->OnTerminate();
        PerRun<Holder>().ms_instance.reset();
    }

    bool Initialized() const { return _Initialized; }

private:
    struct Holder {
        std::unique_ptr<T> ms_instance;
    };

    bool _Initialized = false;
};

}  // namespace velmoria
