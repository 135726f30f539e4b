/*
 * Lays out a vertical list and moves a small set of cells along with the scrolling. Changes to
 * items, selection, measures or the viewport go through Relayout, which sizes the content, adds
 * missing cells and marks all of them stale. BindVisible then gives each item in view a cell;
 * scrolling calls it alone, so it fills just the cells whose item changed.
 */
#include "screens/legacy/SFScrollview.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"

namespace velmoria::legacy {

void SFScrollview::UpdateData(Items items) {
    items_ = std::move(items);
    Relayout();
}

void SFScrollview::OnCellClicked(std::function<void(int)> callback) {
    context_.OnCellClicked = std::move(callback);
}

void SFScrollview::UpdateSelection(int index) {
    if (std::exchange(context_.SelectedIndex, index) != index) Relayout();
}

void SFScrollview::ScrollTo(int index, float duration, Ease ease, Alignment alignment) {
    // AimAt runs before the new tween is made, so it kills earlier movements and not this one.
    Tweens::AnchoredMoveY(*Scroller().content, AimAt(index, alignment), duration).SetEase(ease);
}

void SFScrollview::JumpTo(int index, Alignment alignment) {
    Scroller().content->rect.SetAnchoredPosition({0, AimAt(index, alignment)});
    BindVisible();
}

void SFScrollview::ReadFields(Fields& fields) {
    fields.Read("cell", cellTemplate_);
    fields.Read("cellSize", cellSize);
    fields.Read("paddingHead", paddingHead_);
    fields.Read("paddingTail", paddingTail_);
    fields.Read("spacing", spacing_);
}

void SFScrollview::Awake() {
    Scroller().onValueChanged.Subscribe(*this, [this](Vec2) { BindVisible(); });
}

ScrollView& SFScrollview::Scroller() const {
    return *Ref(GetNode().Get<ScrollView>());
}

float SFScrollview::Pitch() const {
    // The floor of 1 keeps the divisions by the pitch finite when a negative spacing cancels the
    // cell size.
    return std::max(cellSize + spacing_, 1.0f);
}

float SFScrollview::ClampedOffset(float offset) const {
    const float hidden = Scroller().content->rect.Height() - Scroller().View().rect.Height();
    // Content shorter than the viewport would make the upper limit negative; it then stays at
    // offset 0.
    return std::clamp(offset, 0.0f, std::max(hidden, 0.0f));
}

float SFScrollview::AimAt(int index, Alignment alignment) {
    UpdateSelection(index);
    Scroller().StopMovement();
    Tweens::Kill(*Scroller().content);
    const float share = static_cast<float>(alignment) / static_cast<float>(Alignment::Lower);
    // The share is 0, 0.5 or 1 of the free height. With a viewport of 500, cells of 100 and
    // Middle, an item whose top is at 1100 gives 1100 - 200 = 900.
    return ClampedOffset(TopOf(index) - share * (Scroller().View().rect.Height() - cellSize));
}

void SFScrollview::Change(float& measure, float value) {
    measure = value;
    Relayout();
}

void SFScrollview::Relayout() {
    Node& content = *Scroller().content;
    // TopOf(Count()) includes a spacing after the last item. Three cells of 100 with spacing 10
    // give 330 - 10 = 320 without padding.
    content.rect.SetHeight(TopOf(Count()) - spacing_ + paddingTail_);
    content.rect.SetAnchoredPosition({0, ClampedOffset(content.rect.AnchoredPosition().y)});

    // The extra cell covers a partly scrolled row: a viewport of 500 with pitch 100 shows parts of
    // six items at offset 50.
    const int inView = static_cast<int>(std::ceil(Scroller().View().rect.Height() / Pitch())) + 1;
    while (std::ssize(slots_) < std::min(inView, Count())) {
        Node& cell = cellTemplate_->Instantiate(&content);
        cell.rect.SetAnchor({0.5f, 1});
        slots_.push_back({cell.Get<ListCell>()});
    }
    for (int i = 0; i < std::ssize(slots_); ++i) {
        // No item has index -1, so BindVisible fills every used cell again, even one that keeps
        // its item.
        slots_[i].index = -1;
        slots_[i].cell->GetNode().SetActive(i < Count());
    }
    BindVisible();
}

void SFScrollview::BindVisible() {
    const int used = std::min(static_cast<int>(slots_.size()), Count());
    const float offset = Scroller().content->rect.AnchoredPosition().y;
    const int top = static_cast<int>((offset - paddingHead_) / Pitch());
    // Near the end the first item is held back: 20 items and 6 cells give at most 14.
    const int first = std::clamp(top, 0, Count() - used);

    for (int i = first; i < first + used; ++i) {
        // An item keeps its cell while it stays in view. With 6 cells, moving from first item 3 to
        // 4 refills just the cell of item 3, with item 9.
        Slot& slot = slots_[i % used];
        if (std::exchange(slot.index, i) == i) continue;
        slot.cell->GetNode().rect.SetAnchoredPosition({0, -TopOf(i) - cellSize / 2});
        slot.cell->UpdateContent(*items_[i], context_);
    }
}

}  // namespace velmoria::legacy
