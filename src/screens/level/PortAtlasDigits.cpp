/*
 * Draws a text of digits as a row of images cut from one atlas. A value set before the atlas has
 * loaded is kept, and the end of the load draws it. Each later change redraws the row, reusing the
 * images made so far, and resizes the node to fit.
 */
#include "screens/level/PortAtlasDigits.h"

#include "engine/assets/Assets.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/PeloraLayout.h"

namespace velmoria {
namespace {

constexpr const char* AtlasAddress = "Assets/Addressables/Pelora/Raw/level/fonts/combo1.png";
/// The glyphs stand side by side along the atlas's top edge.
constexpr Vec2 GlyphCell{54, 57};
constexpr float Overlap = 15;

}  // namespace

void PortAtlasDigits::Awake() {
    if (Text* label = GetNode().Get<Text>()) {
        // The label still supplies the size of the glyphs, although it is no longer drawn.
        fontSize = label->FontSize();
        label->SetEnabled(false);
    }
    LoadAtlas();
}

Task<> PortAtlasDigits::LoadAtlas() {
    atlas = co_await Assets::Load<Sprite>(AtlasAddress);
    Render();
}

void PortAtlasDigits::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    Render();
}

void PortAtlasDigits::Render() {
    if (!atlas) return;
    const Vec2 glyph = GlyphCell * (fontSize / NaturalFontSize);
    // The overlap does not scale with the font: size 50 advances by 54 - 15 = 39, size 25 by 27 -
    // 15 = 12.
    const float advance = glyph.x - Overlap;
    const float width = value.empty() ? 0 : Overlap + advance * static_cast<float>(value.size());
    const Vec2 size{std::round(width * 100) / 100, fontSize};
    RectTransform& rect = GetNode().rect;
    const bool resized = rect.Size() != size;
    if (resized) rect.SetSize(size);

    const Vec2 cell = GlyphCell / atlas->Size();
    // Read after the resize, so the row starts at the new rectangle's corner.
    const Vec2 first = rect.Local().PointAt({0, 1}) + Vec2(glyph.x, -glyph.y) / 2.0f;
    // Running to the longer of the two hides leftover images: going from 100 to 5 turns off the
    // second and third.
    for (std::size_t i = 0; i < std::max(value.size(), images.size()); ++i) {
        RawImage& image = ImageAt(i);
        Node& node = image.GetNode();
        const bool isDigit = i < value.size() && value[i] >= '0' && value[i] <= '9';
        node.SetActive(isDigit);
        if (!isDigit) continue;
        // A 3 starts three cells from the left; the vertical origin is at the bottom, hence 1 -
        // cell.y for the top row.
        image.SetUvRect({static_cast<float>(value[i] - '0') * cell.x, 1 - cell.y, cell.x, cell.y});
        node.rect.SetSize(glyph);
        node.transform.SetLocalPosition({first.x + advance * static_cast<float>(i), first.y, 0});
    }

    const Node* parent = GetNode().Parent();
    // The parent's layout is applied again only when this node's size has changed.
    if (auto* layout = resized && parent ? parent->Get<PeloraLayout>() : nullptr) layout->Apply();
}

RawImage& PortAtlasDigits::ImageAt(std::size_t index) {
    // Needs the loaded atlas for the texture, which Render checks before it comes here.
    while (images.size() <= index) {
        auto& image = GetNode().AddChild("AtlasDigit").Add<RawImage>();
        image.raycastTarget = false;
        image.SetTexture(atlas->texture);
        images.emplace_back(image);
    }
    return *images[index];
}

}  // namespace velmoria
