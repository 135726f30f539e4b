// The picture collection: its progress, its pool of cards and their pictures.
#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "framework/data/UserCacheMgr.h"
#include "screens/home/PortCollectCard.h"
#include "screens/home/PortCollectGrid.h"
#include "screens/home/PortCollectThumbnails.h"
#include "screens/home/PortHomeView.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

int IdOf(const Json* row) {
    return PortConfig::Int(row, "id", 0);
}

std::vector<const Json*> ListedRows() {
    constexpr int ListedType = 1;
    std::vector<const Json*> rows = PortConfig::Rows(PortConfig::Collects);
    // Erasing keeps the table's order. A row's position in this list is the grid's item index, and
    // that plus one is the number printed on the card.
    std::erase_if(rows,
                  [](const Json* row) { return PortConfig::Int(row, "type", 0) != ListedType; });
    return rows;
}

// As a set, so that neither the order nor a repeated id in the save counts as a change.
std::unordered_set<int> OwnedInSave() {
    const std::vector<int>& ids = User().Sand().ownCollects;
    return {ids.begin(), ids.end()};
}

RawImage* PictureSurface(Node& root) {
    return PortUIBinding::RawSurface(
        PortUIBinding::Node(root, "pixelMapDisplay", {"pixelMapDisplay", "pixelSprite"}));
}

}  // namespace

bool PortHomeView::OwnedCollectsChanged() const {
    // Compares with the copy taken by the last render, so a save that changed only gold or the
    // level causes no redraw.
    return collectOwned != OwnedInSave();
}

int PortHomeView::CardsNeeded() const {
    // A list shorter than the pool needs no spare cards: 10 rows with a pool count of 18 make 10
    // cards.
    return std::min(static_cast<int>(collectRows.size()),
                    PortCollectGrid::PoolCount(GetNode().GetInChildren<ScrollView>()));
}

// A window that has grown taller shows more rows than the pool was made for.
void PortHomeView::OnRectChanged() {
    if (!collectReady || std::ssize(items) >= CardsNeeded()) return;
    // Sends the next RefreshCollect past its early exit. It keeps the cards it has, adds those
    // that are lacking and sets the grid up again with all of them.
    collectReady = false;
    Invalidate();
}

Task<> PortHomeView::RefreshCollect() {
    const Ref<Node> content = PortUIBinding::Node(GetNode(), "content");
    if (!content) co_return;
    if (collectRows.empty()) collectRows = ListedRows();
    // Must come before any card is drawn, because RenderCard reads this copy and not the save.
    collectOwned = OwnedInSave();
    const int listed = static_cast<int>(collectRows.size());
    // Counts listed rows that are owned, so an owned id of another type does not push the progress
    // beyond the total.
    const int owned = static_cast<int>(std::ranges::count_if(
        collectRows, [this](const Json* row) { return collectOwned.contains(IdOf(row)); }));
    PortUIBinding::Text(GetNode(), "progressLabel", fmt::format("收藏进度:{}/{}", owned, listed));

    const Ref<PortCollectGrid> grid = content->GetOrAdd<PortCollectGrid>();
    // Once the pool stands, a change in the save only needs the shown cards bound again.
    if (collectReady) co_return grid->RebindVisible();

    const Ref<ScrollView> scroll = GetNode().GetInChildren<ScrollView>();
    // Worked out anew after each load, because OnRectChanged ignores a window that grows while the
    // pool is still being filled.
    while (std::ssize(items) < CardsNeeded()) {
        items.push_back(
            co_await Instantiate(PortConfig::Prefabs + "prefabs/collectViewItem.prefab", *content));
        // Until the grid places them, the cards would show as one blank heap.
        items.back()->SetActive(false);
    }

    std::vector<Ref<Node>> cards;
    for (const Instance& item : items) cards.emplace_back(item.Get());
    // Opens at index owned - 1: with 12 owned, at index 11, which is card No.12; with none owned,
    // at 0.
    grid->Initialize(scroll, content, listed, std::move(cards),
                     TiedTo(*this, [this](Node& card, int index) { RenderCard(card, index); }),
                     std::max(owned - 1, 0));
    collectReady = true;
}

void PortHomeView::RenderCard(Node& card, int index) {
    const Json* row = collectRows.at(index);
    const int id = IdOf(row);
    const bool owned = collectOwned.contains(id);
    // Set before the picture is bound, since the test in BindPicture compares against it. The new
    // id also makes a request for the card's former picture unwanted.
    card.GetOrAdd<PortCollectCard>().CollectId = id;

    PortUIBinding::Text(card, "orderLabel", fmt::format("No.{}", index + 1));
    PortUIBinding::Active(card, "lockNode", !owned, {"lockNode", "lock"});
    PortUIBinding::Active(card, "unlockNode", owned, {"unlockNode", "unlock"});
    PortUIBinding::Text(card, "nameLabel", owned ? PortConfig::Str(row, "name") : "");
    if (owned) {
        BindPicture(card, *row, id);
    } else if (thumbnails) {
        // A recycled card may still show the picture of an owned item. Without the thumbnails
        // object no picture has been bound yet, so there is nothing to clear.
        thumbnails->Clear(PictureSurface(card));
    }
}

void PortHomeView::RenderCollect(Node& root, int id) {
    // An id that is not in the table leaves the surface as it is.
    if (const Json* row = PortConfig::Get(PortConfig::Collects, id)) BindPicture(root, *row, id);
}

void PortHomeView::BindPicture(Node& root, const Json& row, int id) {
    RawImage* surface = PictureSurface(root);
    if (!surface) return;
    if (!thumbnails) thumbnails = std::make_unique<PortCollectThumbnails>();

    // A card that has been recycled drops a picture that arrives late.
    const auto wanted = [this, id, root = Ref(root), card = Ref(root.Get<PortCollectCard>())] {
        // A root without a card component, such as one given to RenderCollect, wants its picture
        // for as long as it lives.
        return !closing && root && (!card || card->CollectId == id);
    };
    thumbnails->Bind(surface, PortConfig::MapAddress(PortConfig::Str(row, "pic")), wanted);
}

}  // namespace velmoria
