// A scrolling grid of any length, shown with a fixed pool of cards: item i always gets card
// i mod pool size, so a scroll moves and rebinds only the cards whose row has left the view.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace velmoria {

class ScrollView;

class PortCollectGrid : public Component {
public:
    using Renderer = std::function<void(Node& card, int index)>;

    /// Enough cards for the viewport and a row beyond either end.
    static int PoolCount(const Ref<ScrollView>& scrollView);

    /// Takes the layout of `scrolled` over, and starts with `initialIndex` in the middle of the
    /// view.
    void Initialize(const Ref<ScrollView>& scrollView, const Ref<Node>& scrolled, int itemCount,
                    std::vector<Ref<Node>> instances, Renderer renderer, int initialIndex);
    void Refresh(bool force);
    /// Renders every card that is shown again.
    void RebindVisible();
    /// Jumps unless the duration is positive.
    void ScrollToIndex(int index, float duration, bool eased);

protected:
    void LateUpdate() override { Refresh(false); }
    void OnDestroy() override { LetGoOfScroll(); }

private:
    static constexpr int None = -1;

    void LetGoOfScroll();
    /// The content's position at which the item's row begins in the middle of the view.
    float PositionOf(int index) const;
    void SetPosition(float y);

    Ref<ScrollView> scroll;
    Ref<Node> content;
    std::vector<Ref<Node>> pool;
    /// The item that each card of the pool shows.
    std::vector<int> indices;
    Renderer render;
    int count = 0;
    int previousRow = None;
    Tween scrollTween;
};

}  // namespace velmoria
