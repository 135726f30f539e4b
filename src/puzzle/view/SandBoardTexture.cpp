/*
 * Copies the board's colours into a point-filtered texture whenever the board's version differs
 * from the one last uploaded, and converts between cells and world points. Bind makes the texture
 * and Upload fills it; each calls the other, but a texture fresh from Bind has the board's size,
 * so the exchange ends there.
 */
#include "puzzle/view/SandBoardTexture.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "puzzle/model/SandBoard.h"

namespace velmoria {

void SandBoardTexture::Bind(std::shared_ptr<const SandBoard> board) {
    board_ = std::move(board);
    version_ = -1;
    texture_ = nullptr;
    if (board_) {
        texture_ = std::make_shared<velmoria::Texture>(board_->Width(), board_->Height(),
                                                       TextureFilter::Point);
        texture_->name = "Pelora SandBoard RGBA";
        pixels_.resize(board_->Colors().size());
    }
    if (auto* image = GetNode().Get<RawImage>()) image->SetTexture(texture_);
    Upload();
}

void SandBoardTexture::Upload() {
    if (!board_) return;
    // A board that was rebuilt in another size needs another texture.
    if (board_->Width() != texture_->Width() || board_->Height() != texture_->Height()) {
        return Bind(board_);
    }
    const std::ptrdiff_t width = board_->Width();
    // The board's first row is its top one and goes to the end of the pixels. On a board 4 wide
    // and 3 high, row 0 lands at 8 to 11 and row 2 at 0 to 3.
    auto row = pixels_.end();
    for (auto source = board_->Colors().begin(); row != pixels_.begin(); source += width) {
        row -= width;
        std::copy_n(source, width, row);
    }
    texture_->SetPixels(pixels_);
    version_ = board_->Version();
}

Vec3 SandBoardTexture::CellWorldPosition(IVec2 cell) const {
    const Node& node = GetNode();
    if (!board_) return node.transform.Position();
    // The half aims at the cell's centre: in a board of 10 by 20, cell (0, 0) gives (0.05, 0.025),
    // and flipping y makes that 0.975.
    const Vec2 fraction = (Vec2(cell) + 0.5f) / Vec2(board_->Width(), board_->Height());
    return node.transform.TransformPoint(
        {node.rect.Local().PointAt({fraction.x, 1 - fraction.y}), 0});
}

int SandBoardTexture::WorldXToColumn(float x) const {
    if (!board_) return 0;
    const Rect image = GetNode().rect.World();
    // Rounding down, not towards zero, keeps a point just left of the image at column -1 instead
    // of 0.
    return FloorToInt((x - image.x) / image.width * static_cast<float>(board_->Width()));
}

void SandBoardTexture::LateUpdate() {
    if (board_ && board_->Version() != version_) Upload();
}

void SandBoardTexture::OnDestroy() {
    Bind(nullptr);
}

}  // namespace velmoria
