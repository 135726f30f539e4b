// Mirrors a sand board into the raw image of its node, one texel to a grain.
#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace velmoria {

class SandBoard;
class Texture;

class SandBoardTexture : public Component {
public:
    /// Shows `board`, or nothing for null.
    void Bind(std::shared_ptr<const SandBoard> board);
    void Upload();

    const SandBoard* Board() const { return board_.get(); }
    const std::shared_ptr<velmoria::Texture>& Texture() const { return texture_; }

    /// The world point of the centre of a cell, whose row counts from the top.
    Vec3 CellWorldPosition(IVec2 cell) const;
    /// The column under a world x coordinate; beside the image it lies outside the board.
    int WorldXToColumn(float x) const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const SandBoard> board_;
    std::shared_ptr<velmoria::Texture> texture_;
    int version_ = -1;
    std::vector<Color32> pixels_;
};

}  // namespace velmoria
