// Owns every view: loads its template by the registry's record, stacks it in its layer, calls its
// hooks, animates it, and keeps or destroys it when it closes.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "framework/ui/UIConf.h"

namespace velmoria {

class Canvas;
class CanvasCamera;
class Template;

/// One request to open a view.
struct UIConfig {
    UIID uid = UIID::UINone;
    UIID fromId = UIID::UINone;
    std::function<void()> callback;
    Ref<Node> parent;
    Args list;
};

class UIMgr : public Component {
public:
    /// Null until the boot scene has woken.
    static UIMgr* Instance();

    /// Opens the view, or refreshes it when it is open; a request for a view that is still opening
    /// waits. `callback` is not called for an id without a record or a template that fails.
    void OpenView(UIID uid, UIID fromId = UIID::UINone, Args list = {});
    void OpenView(UIID uid, UIID fromId, Node& parent, Args list);
    void OpenView(UIID uid, UIID fromId, std::function<void()> callback, Args list);
    void OpenView(UIID uid, UIID fromId, Node& parent, std::function<void()> callback, Args list);
    /// The first argument is the message.
    void Toast(Args list);
    /// Loads the view's template ahead. `callback` is called also when that fails.
    void Preload(UIID uid, std::function<void()> callback);

    /// Closes the view that is open under the id of `ui`. `list` becomes the payload of `CLOSEUI`.
    void CloseView(const BaseUI& ui, Args list = {});
    void CloseViewById(UIID uid, Args list = {});
    void CloseAllView(const BaseUI* keepVisible = nullptr);

    /// Null unless the view is open.
    BaseUI* GetViewById(UIID uid) const;
    /// The first record of the id, or null. Good until a record is added.
    UIConf* GetUIConf(UIID uid);
    /// Whether the UI root has a child of the view's name, as it has while the view is closing.
    bool HasView(UIID uiid) const;
    Node* GetUILoading() const { return uiLoading.Get(); }

    void ReadFields(Fields& fields) override;

    Ref<Node> uiRoot;
    Ref<Node> uiLoading;
    Ref<CanvasCamera> uicamera;
    std::vector<UIConf> uiConfigs;

protected:
    void Awake() override;

private:
    void Open(UIConfig request);
    void Refresh(BaseUI& view, const UIConfig& request);
    void OpenCached(BaseUI& view, OrderLayer layer, const UIConfig& request);
    void OpenFresh(const Template* prefab, OrderLayer layer, const UIConfig& request);
    BaseUI& Instantiate(const Template& prefab);
    void Register(BaseUI& view, const UIConfig& request);
    void Announce(BaseUI& view, const UIConfig& request);
    void EndOpening(UIID uid);
    void OpenWaiting();
    void FinishClose(BaseUI& view, Args list);
    void Publish(EventName eventName, Args payload);

    Node& GetInactiveViewRoot();
    void LoadPrefab(const std::string& address, std::function<void(const Template*)> loaded);
    void UpdateRootPanelOrder(OrderLayer layer, Canvas& canvas);
    static void PlayPopAni(BaseUI& view);
    static void PlayCloseAni(BaseUI& view, std::function<void()> action);

    std::map<UIID, Ref<BaseUI>> uistatck;
    std::map<UIID, Ref<BaseUI>> uichace;
    /// The sort order that was handed out last in each layer.
    std::map<OrderLayer, int> orderMap;
    std::deque<UIConfig> watingOpen;
    /// The ids whose open is in progress.
    std::set<UIID> _openFlags;
    std::map<std::string, AssetHandle<Template>> prefabAssets;
    Ref<Node> inactiveViewRoot;
};

}  // namespace velmoria
