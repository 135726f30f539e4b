// The hooks are guarded, so that a view that throws cannot leave its id "opening" for ever.
#include "base/Log.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "framework/ui/UIMgr.h"

namespace velmoria {

void UIMgr::OpenView(UIID uid, UIID fromId, Args list) {
    // Without a parent of its own the view goes under `uiRoot`, where HasView looks.
    Open({uid, fromId, {}, uiRoot, std::move(list)});
}

void UIMgr::OpenView(UIID uid, UIID fromId, Node& parent, Args list) {
    Open({uid, fromId, {}, parent, std::move(list)});
}

void UIMgr::OpenView(UIID uid, UIID fromId, std::function<void()> callback, Args list) {
    Open({uid, fromId, std::move(callback), uiRoot, std::move(list)});
}

void UIMgr::OpenView(UIID uid, UIID fromId, Node& parent, std::function<void()> callback,
                     Args list) {
    Open({uid, fromId, std::move(callback), parent, std::move(list)});
}

void UIMgr::Toast(Args list) {
    OpenView(UIID::PanelToast, UIID::UINone, std::move(list));
}

// Refreshes the open view, reuses the cached one or loads the template, in that order of
// preference. The id stays in `_openFlags` until Refresh or EndOpening takes it out.
void UIMgr::Open(UIConfig request) {
    const UIConf* record = GetUIConf(request.uid);
    if (!record) return;
    // The insert checks and marks in one step. A second request for the id waits as a whole, even
    // when the record allows several views.
    if (!_openFlags.insert(request.uid).second) return watingOpen.push_back(std::move(request));

    const OrderLayer layer = record->zIndex;
    if (BaseUI* open = GetViewById(request.uid); open && !record->showMult) {
        // An open view whose record does not allow several is kept as it is and only told of the
        // new request.
        Refresh(*open, request);
    } else if (const Ref<BaseUI> kept = std::exchange(uichace[request.uid], nullptr)) {
        OpenCached(*kept, layer, request);
    } else {
        // Captures the layer and not the record, whose address may change before the load ends.
        LoadPrefab(record->GetAddress(), [this, layer, request](const Template* prefab) {
            OpenFresh(prefab, layer, request);
        });
    }
}

void UIMgr::Refresh(BaseUI& view, const UIConfig& request) {
    Guarded([&] { view.RefreshView(request.uid, request.fromId, request.callback, request.list); });
    // The id is freed before the callback runs, so that the callback can ask for the same view
    // without waiting.
    _openFlags.erase(request.uid);
    if (request.callback) Guarded(request.callback);
    OpenWaiting();
}

void UIMgr::OpenCached(BaseUI& view, OrderLayer layer, const UIConfig& request) {
    // Registered before the hooks, so that GetViewById finds the view in them and they can close
    // it.
    Register(view, request);
    Guarded([&] { view.PrepareToOpen(request.list); });
    Guarded([&] { view.Init(request.list); });
    // A view that closed itself in a hook is back in the cache, and must stay hidden there.
    view.GetNode().SetActive(GetViewById(request.uid) == &view);
    UpdateRootPanelOrder(layer, *view.GetNode().Get<Canvas>());
    Announce(view, request);
}

void UIMgr::OpenFresh(const Template* prefab, OrderLayer layer, const UIConfig& request) {
    BaseUI* view = nullptr;
    if (prefab) Guarded([&] { view = &Instantiate(*prefab); });
    // Reached without a template or when Instantiate throws. The id must still be freed, or later
    // requests for it would wait for ever.
    if (!view) return EndOpening(request.uid);

    Node& node = view->GetNode();
    node.name = NameOf(request.uid);
    Register(*view, request);
    Canvas& canvas = *node.Get<Canvas>();
    UpdateRootPanelOrder(layer, canvas);
    canvas.camera = uicamera;

    Guarded([&] { view->PrepareToOpen(request.list); });
    // PrepareToOpen comes before the node is activated and Init after it. A cached view goes
    // through both before that.
    node.SetActive(true);
    Guarded([&] { view->Init(request.list); });
    Announce(*view, request);
}

BaseUI& UIMgr::Instantiate(const Template& prefab) {
    // The new node lies under an inactive parent until Register moves it to the requested one.
    Node& node = prefab.Instantiate(&GetInactiveViewRoot(), false);
    if (!node.Get<BaseUI>() || !node.Get<Canvas>()) {
        node.Destroy();
        Fail("{} needs a canvas and a view component on its root", prefab.Address());
    }
    return *node.Get<BaseUI>();
}

// Undoes what FinishClose did to a cached view and resets its place and scale. Where several views
// share an id, `uistatck` holds the one opened last.
void UIMgr::Register(BaseUI& view, const UIConfig& request) {
    Node& node = view.GetNode();
    node.SetParent(request.parent.Get());
    node.survivesSceneLoad = false;
    node.transform.SetLocalPosition(Vec3(0));
    node.transform.SetLocalScale(1);
    view.uid = request.uid;
    view.fromId = request.fromId;
    uistatck[request.uid] = view;
}

void UIMgr::Announce(BaseUI& view, const UIConfig& request) {
    Publish(EventName::OPENUI, {request.uid});
    // Starts the next waiting request before this view's animation and callback. The callback can
    // therefore open the same id again.
    EndOpening(request.uid);
    PlayPopAni(view);
    if (request.callback) request.callback();
}

void UIMgr::EndOpening(UIID uid) {
    _openFlags.erase(uid);
    OpenWaiting();
}

// Starts one request at a time; the end of that opening calls this again. A request whose id is
// still opening goes to the back of the queue.
void UIMgr::OpenWaiting() {
    if (watingOpen.empty()) return;
    UIConfig request = std::move(watingOpen.front());
    watingOpen.pop_front();
    Open(std::move(request));
}

Node& UIMgr::GetInactiveViewRoot() {
    if (!inactiveViewRoot) {
        inactiveViewRoot = GetNode().AddChild("InactiveUIStaging");
        inactiveViewRoot->SetActive(false);
    }
    return *inactiveViewRoot;
}

void UIMgr::UpdateRootPanelOrder(OrderLayer layer, Canvas& canvas) {
    // The first view in `pop` gets 100 and the second 101. Once both have closed the counter is
    // 99, and the next view gets 100 again.
    const auto [counter, isFirst] = orderMap.try_emplace(layer, static_cast<int>(layer));
    if (!isFirst) ++counter->second;
    canvas.sortOrder = counter->second;
}

}  // namespace velmoria
