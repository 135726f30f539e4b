/*
 * Finds nodes and labels in the current scene as a player would see them, and taps them. The
 * searches walk the hierarchy from its roots, drop what `IsShown` rejects, and leave the choice
 * among several matches to `Best`, which asks `IsReachable`. The taps repeat their search at each
 * look, so a node that is replaced while they wait is found anew.
 */
#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/game/GameHarness.h"

namespace velmoria {
namespace {

constexpr double PatienceSeconds = 3;

Vec2 CenterOf(const Node& node) {
    return node.rect.World().Center();
}

// One enabled group at alpha 0, on the node or anywhere above it, hides the node; at alpha 0.01 it
// still counts as shown. A node that is partly off the screen passes as long as its centre is on
// it.
bool IsShown(const Node& node) {
    for (const Node* part = &node; part; part = part->Parent()) {
        const auto* group = part->Get<CanvasGroup>();
        if (group && group->Enabled() && group->alpha <= 0) return false;
    }
    return node.ActiveInHierarchy() &&
           Rect::FromCorners(Vec2(0), Screen::Size()).Contains(CenterOf(node));
}

// Points into the label, so the result must be used before the label changes or goes away. Null
// means not shown, while a shown label without text gives an empty string.
const std::string* ShownText(const Node& node) {
    const Text* label = node.Get<Text>();
    return label && label->Enabled() && IsShown(node) ? &label->GetText() : nullptr;
}

template <class Visitor>
void VisitScene(Visitor visitor) {
    for (Node& root : Scene::Current().Roots()) root.Visit(visitor);
}

Node* Best(const std::vector<Node*>& matches) {
    const auto reachable = std::ranges::find_if(
        matches, [](const Node* node) { return GameHarness::IsReachable(*node); });
    if (reachable != matches.end()) return *reachable;
    // With none in reach, the last one visited is returned, so that a search can still find what
    // lies under a popup.
    return matches.empty() ? nullptr : matches.back();
}

}  // namespace

Node* GameHarness::FindNode(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Node*> matches;
    VisitScene([&](Node& node) {
        // "CoinPill/Coins" splits at 8: the node's name must be "CoinPill", and "Coins" is looked
        // up below it. Without a slash, substr(0, npos) is the whole path.
        if (node.name != path.substr(0, slash)) return;
        Node* match = slash == path.npos ? &node : node.Find(path.substr(slash + 1));
        if (match && IsShown(*match)) matches.push_back(match);
    });
    return Best(matches);
}

Node* GameHarness::FindLabel(std::string_view text) const {
    std::vector<Node*> matches;
    VisitScene([&](Node& node) {
        if (const std::string* shown = ShownText(node); shown && *shown == text) {
            matches.push_back(&node);
        }
    });
    return Best(matches);
}

std::string GameHarness::TextOf(std::string_view path) const {
    const Node* node = FindNode(path);
    const Text* label = node ? node->GetInChildren<Text>() : nullptr;
    if (!label) GiveUp(fmt::format("No node \"{}\" with a label is shown", path));
    return label->GetText();
}

std::vector<std::string> GameHarness::Labels() const {
    std::vector<std::string> texts;
    VisitScene([&texts](const Node& node) {
        if (const std::string* shown = ShownText(node); shown && !shown->empty()) {
            texts.push_back(*shown);
        }
    });
    return texts;
}

bool GameHarness::IsReachable(const Node& node) {
    const Graphic* hit = Canvases::Current().HitTest(CenterOf(node));
    if (!hit) return false;
    const Node& target = hit->GetNode();
    const auto* control = node.GetInParent<ClickHandler>();
    // A button's label may be hit through the button's background, which is not within the label;
    // sharing the click handler makes that count. The test of `control` keeps two nodes without
    // any handler from matching as null with null.
    return target.IsWithin(node) || (control && control == target.GetInParent<ClickHandler>());
}

void GameHarness::TapNode(std::string_view path) {
    TapWhenReachable(fmt::format("the node \"{}\"", path), [&] { return FindNode(path); });
}

void GameHarness::TapLabel(std::string_view text) {
    TapWhenReachable(fmt::format("the label \"{}\"", text), [&] { return FindLabel(text); });
}

void GameHarness::TapWhenReachable(std::string_view what, const std::function<Node*()>& find) {
    // A target that is still flying in could be gone from under the finger by the release.
    std::optional<Vec2> lastCenter;
    // The first look that finds the target in reach just records its centre, so at least two are
    // needed. The allowed shift between them is a twentieth of the shorter side: 3 for a target of
    // 200 by 60.
    const auto restsInReach = [&] {
        const Node* node = find();
        if (!node || !IsReachable(*node)) return false;
        const std::optional<Vec2> before = std::exchange(lastCenter, CenterOf(*node));
        const Vec2 size = node->rect.World().Size();
        return before && glm::distance(*before, *lastCenter) <= std::min(size.x, size.y) / 20;
    };
    WaitUntil(fmt::format("{} to come within reach", what), restsInReach, PatienceSeconds);
    // Set whenever the wait succeeds, since a vain wait has thrown before this line.
    Tap(*lastCenter);
}

}  // namespace velmoria
