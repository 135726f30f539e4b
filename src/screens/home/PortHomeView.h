// One page of the home screen: the level path ("main"), the picture collection ("collect") or the
// daily shop ("shop"). A page renders only when something it shows has changed, and once at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace velmoria {

class CanvasGroup;
class PortCollectThumbnails;

class PortHomeView : public Component {
public:
    PortHomeView();
    ~PortHomeView() override;

    /// Binds the page's buttons, skins it and shows it.
    void Initialize(std::string type);
    void Show();
    void Hide();

    /// Rolls the shop's offer unless today's is in the save.
    static void InitializeShopSession();
    /// Rolls a new offer and forgets the purchases. The day stays.
    static void RefreshShop();
    /// Rolls an offer when there is none, and tells whether it did.
    static bool EnsureShop();

    /// Draws the collection's picture `id` into "pixelMapDisplay" (or "pixelSprite") under `root`,
    /// a few frames from now. It needs no `Initialize`, so any view can add this component for it.
    void RenderCollect(Node& root, int id);

    /// Lets the node "crab" wander in and out for as long as the page lives. No page starts it.
    void WalkCrab();

protected:
    void Update() override;
    void OnRectChanged() override;
    void OnDestroy() override;

private:
    bool IsVisible() const;
    void OnSandChanged();
    void Invalidate();
    Task<> Refresh();
    void RequestVideo(int adId, std::function<void()> success);

    void BindMain();
    void RenderMain();

    void BindShop();
    Task<> RenderShop();
    void BindShopItem(Node& tile, const Json& row);
    void Buy(const Ref<Node>& tile, const Json& row);
    void Grant(const Ref<Node>& tile, const Json& row);
    void TickShopClock();

    Task<> RefreshCollect();
    void RenderCard(Node& card, int index);
    void BindPicture(Node& root, const Json& row, int id);
    bool OwnedCollectsChanged() const;
    int CardsNeeded() const;

    std::string viewType;
    bool initialized = false;
    bool rendering = false;
    bool dirty = true;
    bool closing = false;
    bool adPending = false;
    int adRequest = 0;
    /// The shop's tiles, or the collection's pool of cards.
    std::vector<Instance> items;
    std::unordered_set<int> collectOwned;
    std::vector<const Json*> collectRows;
    std::unique_ptr<PortCollectThumbnails> thumbnails;
    bool collectReady = false;
    Ref<CanvasGroup> opacity;
    double nextClock = 0;
    std::string shopClockDay;
    Tween crabTween;
    Ref<Node> lastCrabPoint;
};

}  // namespace velmoria
