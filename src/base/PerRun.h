// State that lives as long as one run of the application. It takes the place of plain statics, so
// that a test can quit the game and start it again in the same process.
#pragma once

#include <utility>

namespace velmoria {

namespace detail {
void AtRunEnd(void (*reset)());

template <class T>
inline T* perRunInstance = nullptr;
}  // namespace detail

/// The run's one `T`, made on first use. Main thread only.
template <class T>
T& PerRun() {
    T*& instance = detail::perRunInstance<T>;
    if (!instance) {
        instance = new T();
        detail::AtRunEnd([] { delete std::exchange(detail::perRunInstance<T>, nullptr); });
    }
    return *instance;
}

/// Destroys all per-run state, the newest first.
void EndRun();

}  // namespace velmoria
