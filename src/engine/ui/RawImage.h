// Shows any texture, or a part of it; without one, a rectangle of its colour.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace velmoria {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);

    const Texture* MainTexture() const override { return texture_.get(); }
    void ReadFields(Fields& fields) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    void Draw(DrawList& list, const GraphicPass& pass) override { DrawPlain(list, pass); }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_ = UIMesh::WholeTexture;
};

}  // namespace velmoria
