/*
 * Keeps the pages side by side under viewRoot and moves that strip to show the current one. A
 * page's place is its tab's sibling index times the page width. ShowView runs a whole switch: mark
 * the tab, wait for the page, reveal it, wait for its background and the loading transition, then
 * slide. After these waits it compares its own number with viewRequest, which newer requests and
 * BeforeClose raise, so an overtaken switch stops there. Init has to find viewRoot and the tabs
 * before the first ShowView.
 */
#include "screens/home/PortMainUI.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/home/BeachMainNavigation.h"
#include "screens/home/PortHomeView.h"
#include "screens/social/BeachSocialUI.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/Sounds.h"
#include "shell/overlay/PortLoading.h"
#include "shell/skin/BeachBackground.h"

namespace velmoria {
namespace {

constexpr float SwitchSeconds = 0.2f;
constexpr float SelectedIconLift = 55;

void SetAlpha(const Node& page, float alpha) {
    // A page without a CanvasGroup is left as it is.
    if (auto* group = page.Get<CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

void PortMainUI::PrepareToOpen(const Args& list) {
    generation = ArgOr(list, 0, PortUIFlow::Generation());
    PortLoading::PrepareView(generation, GetNode());
}

void PortMainUI::Init(const Args& list) {
    BeachSocialUI::EnsureRoutes();
    generation = ArgOr(list, 0, PortUIFlow::Generation());
    // A screen opened for an older generation closes before it binds tabs or loads a page.
    if (generation != PortUIFlow::Generation()) return CloseUI();

    viewRoot = PortUIBinding::Node(GetNode(), "viewRoot");
    locator = PortUIBinding::Node(GetNode(), "locator");
    tags = PortUIBinding::Node(GetNode(), "tagItemRoot", {"bottom"});
    BindTags();
    PlayMusic("audios/bgm2.mp3");
    ShowView("main");
}

void PortMainUI::BeforeClose() {
    closing = true;
    ++viewRequest;
    loadingViews.clear();
    views.clear();
}

Task<> PortMainUI::ShowView(std::string type) {
    if (type == current || closing) co_return;
    // Set before the page has loaded, so a second tap on the same tab returns early even while the
    // first still waits.
    const std::string previous = std::exchange(current, type);
    // Closing counts as a request too, so this one number tells whether to go on after a wait.
    const int request = ++viewRequest;
    SelectTag(type);

    Ref<Node> page;
    try {
        page = co_await PageLoad(type);
    } catch (const std::exception&) {
        Log::Exception();
        PortLoading::ShowFailure(generation);
    }
    // The page is null when its load failed or the screen closed during the load.
    if (!page || viewRequest != request) co_return;

    Reveal(*page, IndexOfTag(previous), IndexOfTag(type));
    if (auto* background = page->GetInChildren<BeachBackground>()) co_await background->Ready();
    if (viewRequest != request) co_return;

    // The first page has nothing to slide from, so the strip is put in place before the transition
    // completes.
    if (previous.empty()) JumpToCurrent();
    co_await PortLoading::CompleteTransition(generation);
    if (viewRequest == request && generation == PortUIFlow::Generation()) Slide(previous);
}

Task<Ref<Node>> PortMainUI::PageLoad(const std::string& type) {
    Task<Ref<Node>>& load = loadingViews[type];
    // The reference points into the map, so the started task is stored there, and requests that
    // come during the load share it instead of making a second instance.
    if (!load) load = LoadView(type, IndexOfTag(type));
    return load;
}

Task<Ref<Node>> PortMainUI::LoadView(std::string type, int index) {
    Instance instance = co_await Instantiate(
        PortConfig::Prefabs + "prefabs/views/" + type + "View.prefab", *viewRoot);
    // BeforeClose has already cleared views, so a template that arrives late must not be put into
    // it.
    if (closing) co_return nullptr;

    Node& page = *instance;
    views[type] = std::move(instance);
    page.name = type + "View";
    // With pages 1000 wide, the tab at index 2 puts its page at x = 2000, and the strip shows it
    // by moving to x = -2000.
    page.rect.SetAnchoredPosition({PageWidth() * index, 0});
    page.GetOrAdd<PortHomeView>().Initialize(type);
    GetNode().GetOrAdd<BeachMainNavigation>().Build(*this, tags);
    co_return page;
}

// The pages that the slide passes are visible too.
void PortMainUI::Reveal(Node& page, int from, int to) {
    page.SetActive(true);
    for (const auto& [type, view] : views) {
        const int index = IndexOfTag(type);
        // Going from index 0 to 2 gives alpha 1 to the loaded pages at 0, 1 and 2; going from 1 to
        // 2 gives the page at 0 alpha 0.
        SetAlpha(*view, index >= std::min(from, to) && index <= std::max(from, to) ? 1 : 0);
    }
    page.SetAsLastSibling();
    page.Get<PortHomeView>()->Show();
}

void PortMainUI::Slide(const std::string& previous) {
    // Ends a slide still under way, so that two tweens do not pull the strip at once.
    Tweens::Kill(*viewRoot);
    Tweens::LocalMoveX(*viewRoot, -PageWidth() * IndexOfTag(current), SwitchSeconds)
        .SetEase(Ease::OutQuint)
        .SetLink(*this)
        .OnComplete([this, previous, type = current] {
            // If another tab was chosen meanwhile, current no longer fits this slide, and its
            // clean-up is left out.
            if (current != type) return;
            JumpToCurrent();  // the window may have been resized on the way
            HideOtherPages(previous);
        });
}

void PortMainUI::HideOtherPages(const std::string& previous) {
    for (const auto& [type, view] : views) {
        // After the first switch previous is empty and matches no page, so no page gets Hide.
        if (type == previous) {
            view->Get<PortHomeView>()->Hide();
        } else if (type != current) {
            SetAlpha(*view, 0);
        }
    }
}

float PortMainUI::PageWidth() const {
    return viewRoot->rect.Width();
}

void PortMainUI::JumpToCurrent() {
    Vec3 position = viewRoot->transform.LocalPosition();
    position.x = -PageWidth() * IndexOfTag(current);
    viewRoot->transform.SetLocalPosition(position);
}

// A resized window changes the width of the pages, and with it their places in the strip.
void PortMainUI::OnRectChanged() {
    // Pages enter views only once viewRoot is known, so this also guards the width read below.
    if (views.empty()) return;
    for (const auto& [type, view] : views) {
        view->rect.SetAnchoredPosition({PageWidth() * IndexOfTag(type), 0});
    }
    JumpToCurrent();
}

void PortMainUI::BindTags() {
    if (!tags) return;
    for (Node& tag : tags->Children()) {
        if (tag.name != "main" && tag.name != "collect" && tag.name != "shop") continue;
        // Measured before a tween moves the icon. AnimateTag adds the lift to this height, and
        // from a height read in mid-move the lifts would add up.
        if (tag.ChildCount() > 0) iconY[&tag] = tag.Child(0).transform.LocalPosition().y;
        PortUIBinding::Click(tag, tag.name, [this, type = tag.name] { ShowView(type); });
        AnimateTag(tag, false, 0);
    }
}

void PortMainUI::SelectTag(const std::string& type) {
    // LoadView adds the navigation along with a page, so the first call may find none.
    if (auto* navigation = GetNode().Get<BeachMainNavigation>()) navigation->Select(type);
    if (!tags) return;
    for (Node& tag : tags->Children()) {
        AnimateTag(tag, tag.name == type, SwitchSeconds);
        if (tag.name != type || !locator) continue;
        Tweens::Kill(*locator);
        Tweens::LocalMoveX(*locator, tag.transform.LocalPosition().x, SwitchSeconds)
            .SetEase(Ease::OutQuint)
            .SetLink(*this);
    }
}

// The result is 0 for a type without a tab, for a screen without tabs, and for the empty type that
// comes before the first switch.
int PortMainUI::IndexOfTag(std::string_view type) const {
    const Node* tag = tags && !type.empty() ? tags->Find(type) : nullptr;
    return tag ? tag->SiblingIndex() : 0;
}

void PortMainUI::AnimateTag(Node& tag, bool selected, float duration) {
    if (tag.ChildCount() < 2) return;
    Node& icon = tag.Child(0);
    Node& bar = tag.Child(1);
    const auto known = iconY.find(&tag);
    const float resting = known != iconY.end() ? known->second : icon.transform.LocalPosition().y;

    Tweens::Kill(icon);
    Tweens::Kill(bar);
    Tweens::ScaleY(bar, selected ? 1 : 0, duration).SetEase(Ease::OutQuint);
    Tweens::LocalMoveY(icon, resting + (selected ? SelectedIconLift : 0), duration)
        .SetEase(Ease::OutQuint);
}

}  // namespace velmoria
