// The base of every view. UIMgr opens and closes it and calls its hooks.
// Template fields: "popAni" ("NONE", "POP_UP" or "SLICE_UP") and "autoCache".
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Node.h"
#include "framework/assets/IGameBundle.h"
#include "framework/core/UEvent.h"
#include "framework/ui/UIID.h"

namespace velmoria {

struct Sprite;

enum class PopAni {
    NONE,
    POP_UP,    ///< The view's second child scales.
    SLICE_UP,  ///< The view's first child slides up.
};

class BaseUI : public Component {
public:
    /// Ends the view's repeating timers and its subscriptions.
    ~BaseUI() override;

    /// On every open, before the view is active.
    virtual void PrepareToOpen(const Args& /*list*/) {}
    /// On every open. A fresh view is active by now; one from the cache is not yet.
    virtual void Init(const Args& /*list*/) {}
    /// The view was opened again while it is open.
    virtual void RefreshView(UIID /*id*/, UIID /*from*/, const std::function<void()>& /*callback*/,
                             const Args& /*list*/) {}
    /// Before the close animation.
    virtual void BeforeClose() {}
    /// Never called for `SLICE_UP`.
    virtual void OnOpenAnimationComplete() {}

    /// `list` becomes the payload of `CLOSEUI`.
    void CloseUI(Args list = {});

    /// The sprite stays loaded as long as the view exists. `handle` is not called for a sprite that
    /// is missing or arrives after the view has closed.
    void LoadImage(IGameBundle bundlename, std::string_view path,
                   std::function<void(const AssetHandle<Sprite>&)> handle);

    /// Runs even if the view has gone by then: wrap an action that uses the view in `TiedTo`.
    void ScheduleOnce(std::function<void()> action, float delayedTime);
    /// Repeats until the action's target has gone; `count` is ignored.
    void Schedule(Delegate<> action, float intervalTime, int count = 0);

    /// A second registration for an event replaces the first.
    void RegisterObserver(EventName eventName, UEventListener::EventListenerDelegate callback);
    void NotifyObserver(EventName eventName, Args eventParams = {});

    /// A view that overrides this calls it first.
    void ReadFields(Fields& fields) override;

    PopAni popAni = PopAni::NONE;
    UIID uid = UIID::UINone;
    UIID fromId = UIID::UINone;
    /// Keeps the closed view for the next open.
    bool autoCache = false;
    /// Set by `CloseUI` and never cleared.
    bool isClose = false;

private:
    std::vector<AssetHandle<Sprite>> caches;
    std::map<EventName, UEventListener::EventListenerDelegate> map;
};

}  // namespace velmoria
