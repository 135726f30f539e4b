// Something that a canvas draws and a pointer can hit. It builds its own mesh, which is kept until
// its colour or its rectangle changes or it asks for a new one. A node shows one graphic.
#pragma once

#include "engine/ui/UIComponent.h"
#include "engine/ui/UIMesh.h"

namespace velmoria {

/// Where and how a graphic is drawn this frame.
struct GraphicPass {
    /// From the node's space to screen pixels.
    const Mat4& transform;
    /// The graphic's tint, faded by the canvas groups above it.
    Color tint;
};

class Graphic : public UIComponent {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    void SetMeshDirty() { dirty_ = true; }
    /// Built anew first if it is dirty.
    const UIMesh& Mesh();
    /// Null for a mesh that has only its vertex colours.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// Draws the graphic, unless it is transparent or lies outside `clip`, in screen pixels.
    void Render(DrawList& list, const Rect& clip, float alpha);

    /// Fields: "color", "raycastTarget".
    void ReadFields(Fields& fields) override;

    /// Whether pointers hit its rectangle, whatever it shows there.
    bool raycastTarget = true;
    /// Multiplies the finished mesh: a control's feedback for a press.
    Color tint = Color::White;

protected:
    /// Fills the empty `mesh`, with the graphic's colour in its vertices.
    virtual void PopulateMesh(UIMesh& mesh) = 0;
    /// Hands `Mesh()` to the list. Unless overridden, an untextured mesh gets smooth edges.
    virtual void Draw(DrawList& list, const GraphicPass& pass);
    /// Draws the mesh as it is, with the main texture.
    void DrawPlain(DrawList& list, const GraphicPass& pass);

    const Rect& LocalRect() const { return GetNode().rect.Local(); }

private:
    void EnterIn(UIComponents& components) final { components.graphic = this; }

    Color color_ = Color::White;
    bool dirty_ = true;

    UIMesh mesh_;
    Rect meshRect_;
    Rect bounds_;
    bool invisible_ = true;

    UIMesh smooth_;
    /// The fringe of `smooth_` in local units; 0 while it is out of date.
    float fringe_ = 0;
};

}  // namespace velmoria
