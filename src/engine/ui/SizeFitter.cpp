/*
 * Copies the grid's preferred width, height or both, as the flags ask, onto the node's rectangle;
 * without an enabled grid the rectangle keeps its size.
 */
#include "engine/ui/SizeFitter.h"

#include "engine/assets/Fields.h"
#include "engine/ui/GridLayout.h"

namespace velmoria {

void SizeFitter::Arrange() {
    const auto* grid = GetNode().Get<GridLayout>();
    if (!grid || !grid->Enabled()) return;
    const Vec2 size = grid->PreferredSize();
    if (fitWidth) GetNode().rect.SetWidth(size.x);
    if (fitHeight) GetNode().rect.SetHeight(size.y);
}

void SizeFitter::ReadFields(Fields& fields) {
    fields.Read("fitWidth", fitWidth);
    fields.Read("fitHeight", fitHeight);
}

}  // namespace velmoria
