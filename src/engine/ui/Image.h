// Shows a sprite, or without one a rectangle of its colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velmoria {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    /// Null when it has none.
    const Sprite* GetSprite() const { return sprite_.texture ? &sprite_ : nullptr; }
    /// The image keeps a copy, which shares the texture. Null takes the sprite away.
    void SetSprite(const Sprite* sprite);
    void SetSprite(const Sprite& sprite) { SetSprite(&sprite); }

    Type GetType() const { return type_; }
    void SetType(Type type) { Change(type_, type); }
    /// Whether a sprite that is not sliced fits inside the rectangle undistorted.
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    /// A straight fill starts at the left or bottom (0) or at the far end (1). A radial one starts
    /// at the bottom (0), right (1), top (2) or left (3).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }

    const Texture* MainTexture() const override { return sprite_.texture.get(); }
    void ReadFields(Fields& fields) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    void Draw(DrawList& list, const GraphicPass& pass) override { DrawPlain(list, pass); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetMeshDirty();
    }

    Rect FittedRect() const;
    void AddSlices(UIMesh& mesh) const;
    void AddStraightFill(UIMesh& mesh) const;
    void AddRadialFill(UIMesh& mesh) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace velmoria
