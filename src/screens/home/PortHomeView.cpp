// What the three pages share, and the main page.
#include "screens/home/PortHomeView.h"

#include "base/Log.h"
#include "base/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/PortGMState.h"
#include "framework/ui/UIMgr.h"
#include "screens/GuideTable.h"
#include "screens/home/PortCollectThumbnails.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/skin/BeachHomeUI.h"

namespace velmoria {
namespace {

void RenderLevelItem(Node& item, int level) {
    PortUIBinding::Text(item, "levelLabel", std::to_string(level));
    const Json* element = GuideTable::Find(GuideTable::Badge, level);
    PortUIBinding::Active(item, "newElementRoot", element != nullptr);
    // The label and sprite keep their old content, which is out of sight because their root has
    // just been hidden.
    if (!element) return;
    PortUIBinding::Text(item, "newElementLabel", PortConfig::Str(element, "des"));
    PortSpriteBinding::Set(PortUIBinding::Node(item, "newElementSprite"),
                           GuideTable::IconAddress(element));
}

// Works through the canvas group and leaves the node active, so a hidden page still gets its
// updates; IsVisible reads the alpha set here.
void SetShown(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1 : 0;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

}  // namespace

PortHomeView::PortHomeView() = default;
PortHomeView::~PortHomeView() = default;

void PortHomeView::Initialize(std::string type) {
    viewType = std::move(type);
    // Must be set before Show, which does nothing until then.
    initialized = true;
    opacity = GetNode().GetOrAdd<CanvasGroup>();
    if (viewType == "main") BindMain();
    if (viewType == "shop") BindShop();
    BeachHomeUI::Apply(GetNode(), viewType);
    User().SandChanged.Subscribe(*this, [this] { OnSandChanged(); });
    Show();
}

void PortHomeView::Show() {
    if (!initialized) return;
    SetShown(*opacity, true);
    // Draws only if something was marked since the last render; the mark starts out true, so the
    // first Show always draws.
    Refresh();
}

void PortHomeView::Hide() {
    if (opacity) SetShown(*opacity, false);
}

bool PortHomeView::IsVisible() const {
    // False before Initialize too, as for a component that was added only to draw one picture.
    return opacity && opacity->alpha > 0;
}

void PortHomeView::Update() {
    if (viewType == "shop" && IsVisible()) TickShopClock();
}

// The subscription to the save and the waiting renders end with the component.
void PortHomeView::OnDestroy() {
    closing = true;
    adPending = false;
    // An answer to a video that is still open no longer matches its request number.
    ++adRequest;
    crabTween.Kill();
    if (thumbnails) thumbnails->Dispose();
    items.clear();
}

void PortHomeView::OnSandChanged() {
    // The shop repaints through its own purchases, its refresh button and its clock.
    if (viewType == "shop" || closing) return;
    if (viewType == "collect" && !OwnedCollectsChanged()) return;
    dirty = true;
    // A hidden page only keeps the mark and is drawn by the next Show.
    if (IsVisible()) Refresh();
}

void PortHomeView::Invalidate() {
    // Draws even a hidden page. If a render is already running, this returns at once and the mark
    // waits for the next call.
    dirty = true;
    Refresh();
}

Task<> PortHomeView::Refresh() {
    if (!initialized || rendering || !dirty) co_return;
    rendering = true;
    // Cleared before rendering rather than after, so that a change arriving while a render waits
    // for a prefab is marked again and not lost.
    dirty = false;
    try {
        if (viewType == "main") {
            RenderMain();
        } else if (viewType == "collect") {
            co_await RefreshCollect();
        } else {
            co_await RenderShop();
        }
    } catch (const std::exception&) {
        // Caught here so that the flag below is reset; left set, it would block every later render
        // of the page.
        Log::Exception();
    }
    rendering = false;
}

void PortHomeView::RequestVideo(int adId, std::function<void()> success) {
    // One video at a time: a second tap is dropped while the first is unanswered.
    if (closing || adPending) return;
    adPending = true;
    const auto answer = [this, success = std::move(success), request = ++adRequest,
                         generation = PortUIFlow::Generation()](bool watched) {
        // An answer counts once, and only in the flow generation that asked. The first request is
        // number 1; its answer raises the counter to 2, so a repeated answer is ignored, and the
        // next request becomes number 3.
        if (adRequest != request || PortUIFlow::Generation() != generation) return;
        adPending = false;
        ++adRequest;
        // Runs after the pending flag is cleared, so the callback may itself ask for another
        // video.
        if (watched) success();
    };
    PortUIFlow::RewardVideo(adId, TiedTo(*this, answer));
}

void PortHomeView::BindMain() {
    const auto goLevel = TiedTo(*this, [this](int level) {
        // A level of zero or less starts no game and only redraws the page.
        if (level <= 0) return Invalidate();
        PortGMState::ClearOverrides();
        PortUIFlow::EnterGame(level);
    });
    const Ref<Node> page = GetNode();
    PortUIBinding::Click(page, "settingBtn", [goLevel] {
        PortUIFlow::ShowPopup(UIID::PanelSettings, {.isMain = true, .goLevel = goLevel});
    });
    PortUIBinding::Click(page, "startBtn",
                         [] { PortUIFlow::TryStart([] { PortUIFlow::EnterGame(0); }); });
    PortUIBinding::Click(page, "rankBtn", [] { UIMgr::Instance()->OpenView(UIID::PanelRank); });
    PortUIBinding::Active(page, "subGameEntryBtn", false);
}

void PortHomeView::RenderMain() {
    if (const Node* path = PortUIBinding::Node(GetNode(), "levelItemRoot")) {
        for (int i = 0; i < path->ChildCount(); ++i) {
            // The first child shows the player's level and the others count up from it: at level
            // 12 they read 12, 13, 14. The sum stops at the largest int instead of wrapping round.
            RenderLevelItem(path->Child(i), SaturatingAdd(User().GetLevel(), i));
        }
    }
    const Ref<Node> start = PortUIBinding::Node(GetNode(), "startBtn");
    // Despite its name, this label holds a fixed caption on the start button and not a number.
    PortUIBinding::Text(start, "levelLabel", "开始游戏");
    PortUIBinding::Active(start, "displayRoot", PortUIFlow::NeedsStamina());
}

}  // namespace velmoria
