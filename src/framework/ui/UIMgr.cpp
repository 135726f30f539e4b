/*
 * Reads the view registry, loads and keeps templates, and closes views. A close takes the view out
 * of `uistatck` at once and plays its animation; FinishClose then hides it, puts it into `uichace`
 * or destroys it, and publishes CLOSEUI. Preload and opening share the templates in
 * `prefabAssets`.
 */
#include "framework/ui/UIMgr.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/ui/CanvasCamera.h"
#include "framework/assets/AddressableLoader.h"
#include "framework/core/EventMgr.h"

namespace velmoria {

UIMgr* UIMgr::Instance() {
    return PerRun<Ref<UIMgr>>().Get();
}

void UIMgr::Awake() {
    PerRun<Ref<UIMgr>>() = this;
}

void UIMgr::ReadFields(Fields& fields) {
    fields.Read("uiRoot", uiRoot);
    fields.Read("uiLoading", uiLoading);
    fields.Read("uicamera", uicamera);
    const auto records = fields.Get<std::vector<Json>>("uiConfigs");
    for (const Json& record : records) {
        Fields values = fields.Nested(record);
        uiConfigs.emplace_back().ReadFields(values);
        values.Finish();
    }
}

BaseUI* UIMgr::GetViewById(UIID uid) const {
    const auto open = uistatck.find(uid);
    return open != uistatck.end() ? open->second.Get() : nullptr;
}

UIConf* UIMgr::GetUIConf(UIID uid) {
    const auto record = std::ranges::find(uiConfigs, uid, &UIConf::uiid);
    return record != uiConfigs.end() ? &*record : nullptr;
}

bool UIMgr::HasView(UIID uiid) const {
    return uiRoot && uiRoot->Find(NameOf(uiid));
}

void UIMgr::Preload(UIID uid, std::function<void()> callback) {
    const auto finish = [callback = std::move(callback)](const Template*) {
        if (callback) callback();
    };
    const UIConf* record = GetUIConf(uid);
    record ? LoadPrefab(record->GetAddress(), finish) : finish(nullptr);
}

void UIMgr::LoadPrefab(const std::string& address, std::function<void(const Template*)> loaded) {
    // A kept template is passed on before this method returns, so callers must be ready for
    // `loaded` to run at once.
    if (const auto kept = prefabAssets.find(address); kept != prefabAssets.end()) {
        return loaded(kept->second.Get());
    }
    AddressableLoader::Create().LoadByAddress<Template>(
        address, TiedTo(*this, [this, address, loaded](AssetHandle<Template> prefab) {
            // A failed load stores nothing, so the next request for the address tries again.
            if (!prefab) return loaded(nullptr);
            // Of two loads that overlap, the first one's reference is kept.
            loaded(prefabAssets.try_emplace(address, std::move(prefab)).first->second.Get());
        }));
}

void UIMgr::CloseView(const BaseUI& ui, Args list) {
    CloseViewById(ui.uid, std::move(list));
}

void UIMgr::CloseViewById(UIID uid, Args list) {
    BaseUI* view = GetViewById(uid);
    if (!view) return;
    // Gives one step of the layer's sort order back, the counterpart of UpdateRootPanelOrder.
    if (const UIConf* record = GetUIConf(uid); record && orderMap.contains(record->zIndex)) {
        --orderMap[record->zIndex];
    }
    // Erased before the hook runs, so that a BeforeClose that closes the same id finds no view and
    // stops above.
    uistatck.erase(uid);
    Guarded([view] { view->BeforeClose(); });
    PlayCloseAni(*view, TiedTo(*this, [this, view, list] { FinishClose(*view, list); }));
}

void UIMgr::CloseAllView(const BaseUI* keepVisible) {
    // Goes through a copy, because CloseView erases from `uistatck` and would invalidate the
    // iterator.
    for (const auto& [uid, view] : std::map(uistatck)) {
        if (view && view != keepVisible) CloseView(*view);
    }
}

void UIMgr::FinishClose(BaseUI& view, Args list) {
    Node& node = view.GetNode();
    node.SetActive(false);
    if (view.autoCache) {
        // Without a parent and marked to survive scene loads, the view stays until Register gives
        // it a parent again.
        node.SetParent(nullptr);
        node.survivesSceneLoad = true;
        // The cache holds one view for each id. Where several were open under one id, the view
        // that closes later replaces the earlier one, which is destroyed.
        const Ref<BaseUI> older = std::exchange(uichace[view.uid], view);
        if (older) older->GetNode().Destroy();
    } else {
        node.Destroy();
    }
    Publish(EventName::CLOSEUI, std::move(list));
}

void UIMgr::Publish(EventName eventName, Args payload) {
    UEvent evt(eventName, std::move(payload));
    // Guarded, so that a listener that throws cannot keep Announce from ending the opening.
    Guarded([&] { EventMgr::Create().DispatchEvent(evt, {this}); });
}

}  // namespace velmoria
