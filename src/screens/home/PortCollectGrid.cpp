/*
 * Shows a long list of cards in three columns with a small pool of nodes that are reused while
 * scrolling. Initialize sizes the content for all items, so that the scroll range is right, and
 * Refresh moves pooled cards to the rows near the view and renders them. Scroll events and the
 * scroll tween both lead to Refresh, which does its work just when the first row changes or it is
 * forced.
 */
#include "screens/home/PortCollectGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "framework/ui/PeloraLayout.h"

namespace velmoria {
namespace {

constexpr int Columns = 3;
constexpr int SpareRows = 2;
constexpr Vec2 CardSize(229, 302);
constexpr Vec2 Pitch(237, 312);
/// From the content's top left corner to the first card's.
constexpr Vec2 Margin(25, 5);
constexpr float EndPadding = 20;
constexpr float DefaultViewHeight = 950;

void Place(Node& card, int index) {
    // Anchored at the top left with y pointing up, so y is negated. Index 4 is column 1, row 1,
    // and its centre is at (376.5, -468).
    const Vec2 centre = Margin + CardSize / 2.0f + Pitch * Vec2(index % Columns, index / Columns);
    card.rect.SetAnchor({0, 1});
    card.rect.SetPivot({0.5f, 0.5f});
    card.rect.SetSizeDelta(CardSize);
    card.rect.SetAnchoredPosition({centre.x, -centre.y});
}

void DisableLayouts(const Node& node) {
    for (const auto& component : node.Components()) {
        Component* candidate = component.get();
        if (dynamic_cast<GridLayout*>(candidate) || dynamic_cast<SizeFitter*>(candidate) ||
            dynamic_cast<PeloraLayout*>(candidate)) {
            candidate->SetEnabled(false);
        }
    }
}

}  // namespace

int PortCollectGrid::PoolCount(const Ref<ScrollView>& scrollView) {
    const float height = scrollView && scrollView->viewport ? scrollView->viewport->rect.Height()
                                                            : DefaultViewHeight;
    // A view of 950 touches 4 rows of 312 when rounded up; with 2 spare rows that makes 18 cards.
    return Columns * (static_cast<int>(std::ceil(height / Pitch.y)) + SpareRows);
}

void PortCollectGrid::Initialize(const Ref<ScrollView>& scrollView, const Ref<Node>& scrolled,
                                 int itemCount, std::vector<Ref<Node>> instances, Renderer renderer,
                                 int initialIndex) {
    // Has to come before the scroll view is replaced, or the old one would keep its subscription.
    LetGoOfScroll();
    scroll = scrollView;
    content = scrolled;
    render = std::move(renderer);
    count = itemCount;
    pool = std::move(instances);

    DisableLayouts(*content);
    // Rounds up: 7 items take 3 rows, which gives a height of 956. PositionOf reads this height,
    // so it is set before the first position.
    const int rows = (count + Columns - 1) / Columns;
    content->rect.SetAnchors({0, 1}, {1, 1});
    content->rect.SetPivot({0.5f, 1});
    content->rect.SetHeight(Pitch.y * rows + EndPadding);
    if (scroll) {
        scroll->StopMovement();
        SetPosition(PositionOf(std::clamp(initialIndex, 0, std::max(count - 1, 0))));
        scroll->onValueChanged.Subscribe(*this, [this](Vec2) { Refresh(false); });
    }
    RebindVisible();
}

void PortCollectGrid::Refresh(bool force) {
    if (!content || !render) return;
    const int topRow = static_cast<int>(std::floor(content->rect.AnchoredPosition().y / Pitch.y));
    // Starts one row above the view, so that a spare row is ready on either side.
    const int first = std::max(topRow - 1, 0);
    if (!force && first == previousRow) return;
    previousRow = first;

    const int size = static_cast<int>(pool.size());
    for (int index = Columns * first; index < Columns * first + size; ++index) {
        // Neighbouring indices fall on different slots, and a card keeps its slot while it stays
        // in range. With 18 cards, moving down a row gives the slots of items 0 to 2 to items 18
        // to 20 and leaves the rest untouched.
        const int slot = index % size;
        Node* card = pool[slot].Get();
        if (!card) continue;
        card->SetActive(index < count);
        if (index >= count || indices[slot] == index) continue;
        Place(*card, index);
        indices[slot] = index;
        render(*card, index);
    }
}

void PortCollectGrid::RebindVisible() {
    // Forgetting the indices makes the cards render again even where the index is the same, as
    // after a change of data.
    indices.assign(pool.size(), None);
    Refresh(true);
}

void PortCollectGrid::ScrollToIndex(int index, float duration, bool eased) {
    if (index < 0 || index >= count || !content || !scroll) return;
    scroll->StopMovement();
    scrollTween.Kill();
    if (duration <= 0) {
        SetPosition(PositionOf(index));
        return Refresh(false);
    }
    scrollTween = Tweens::AnchoredMoveY(*content, PositionOf(index), duration)
                      .SetEase(eased ? Ease::OutQuint : Ease::Linear)
                      .SetLink(*this)
                      .OnUpdate([this] { Refresh(false); });
}

void PortCollectGrid::LetGoOfScroll() {
    scrollTween.Kill();
    if (scroll) scroll->onValueChanged.Unsubscribe(*this);
}

float PortCollectGrid::PositionOf(int index) const {
    const float view = scroll->View().rect.Height();
    const int row = index / Columns;
    // Puts the top of the item's row at the middle of the view, within the scroll range. Row 10 in
    // a view of 950 gives 3120 + 5 - 475 = 2650, if the content is long enough.
    return std::clamp(Pitch.y * row + Margin.y - view / 2, 0.0f,
                      std::max(content->rect.Height() - view, 0.0f));
}

void PortCollectGrid::SetPosition(float y) {
    content->rect.SetAnchoredPosition({content->rect.AnchoredPosition().x, y});
}

}  // namespace velmoria
