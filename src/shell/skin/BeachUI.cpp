/*
 * Makes the skin's widgets and re-dresses those of a template. The factories build on each other:
 * `Rect` places a node, `Panel` draws a face on it, and `Button` adds a caption, a click and a
 * press effect to such a face. The re-dressing functions switch off or cover what the template has
 * instead of removing it, so its listeners keep working, and `Forward` lets a new button set them
 * off. No state is kept here; everything lives in the nodes.
 */
#include "shell/skin/BeachUI.h"

#include "engine/text/Font.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PeloraButtonScale.h"
#include "framework/ui/PeloraLayout.h"
#include "framework/ui/PeloraWidget.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/skin/BeachHomeUI.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

constexpr Vec2 Middle(0.5f, 0.5f);
constexpr float PaleFrom = 0.85f;
constexpr float PressedScale = 0.96f;
constexpr float PressSeconds = 0.08f;
constexpr Color PressedTint{0.88f, 0.88f, 0.88f, 1};

// The limit is on the squared distance. One step of 1/255 in a single channel gives about 1.5e-5,
// far above 1e-10, so neighbouring colours still differ while rounding errors do not count.
bool Same(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

// A new pale button colour must be added here, or its caption will be white.
Color CaptionColorOn(Color face) {
    return Same(face, BeachUI::Cream) || Same(face, BeachUI::Sand) ? BeachUI::Ink : Color::White;
}

BeachPanelGraphic& ButtonFace(Node& parent, std::string name, Vec2 size, Vec2 pos, Color color) {
    auto& face = BeachUI::Panel(parent, std::move(name), size, pos, color, 27, 6);
    face.border = 5;
    face.borderColor = Color::White;
    face.raycastTarget = true;
    return face;
}

}  // namespace

Node& BeachUI::Rect(Node& parent, std::string name, Vec2 size, Vec2 position) {
    Node& node = parent.AddChild(std::move(name));
    node.rect.SetSizeDelta(size);
    node.rect.SetAnchoredPosition(position);
    return node;
}

Node& BeachUI::Top(Node& parent, std::string name, Vec2 size, Vec2 position) {
    Node& node = Rect(parent, std::move(name), size, position);
    // With the anchor on the top edge, a position of {0, -40} puts the node 40 units below that
    // edge.
    node.rect.SetAnchor({0.5f, 1});
    return node;
}

Node& BeachUI::Bottom(Node& parent, std::string name, Vec2 size, Vec2 position) {
    Node& node = Rect(parent, std::move(name), size, position);
    node.rect.SetAnchor({0.5f, 0});
    return node;
}

Node& BeachUI::Stretch(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.rect.Stretch();
    return node;
}

BeachPanelGraphic& BeachUI::Panel(Node& parent, std::string name, Vec2 size, Vec2 pos, Color color,
                                  float radius, float depth) {
    auto& panel = Rect(parent, std::move(name), size, pos).Add<BeachPanelGraphic>();
    panel.SetColor(color);
    panel.radius = radius;
    panel.shadowDepth = depth;
    panel.borderColor = Edge;
    // The mean of the channels decides, without alpha. Sand has about 0.89 and stays flat; Gold
    // has about 0.63 and is bevelled.
    panel.bevel = (color.r + color.g + color.b) / 3 < PaleFrom;
    panel.raycastTarget = false;
    return panel;
}

BeachUI::FontPtr BeachUI::Font(const Ref<Node>& root) {
    // The class needs its namespace here, because inside `BeachUI` the plain name `Text` means the
    // factory function.
    const auto* label = PortUIBinding::GetOrChild<velmoria::Text>(root);
    return label ? label->GetFont() : velmoria::Font::Default();
}

Text& BeachUI::Text(Node& parent, std::string name, std::string value, Vec2 size, Vec2 pos,
                    float fontSize, Color color, const FontPtr& font) {
    auto& label = Rect(parent, std::move(name), size, pos).Add<velmoria::Text>();
    label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetText(std::move(value));
    label.SetColor(color);
    label.raycastTarget = false;
    return label;
}

// The caption is 16 units narrower and 6 lower than the face and sits 2 units above its middle: a
// button of 440 by 82 has a caption of 424 by 76.
Button& BeachUI::Button(Node& parent, std::string name, std::string title, Vec2 size, Vec2 pos,
                        Color color, const FontPtr& font, std::function<void()> action,
                        float fontSize) {
    auto& face = ButtonFace(parent, std::move(name), size, pos, color);
    Node& node = face.GetNode();
    Text(node, "Caption", std::move(title), size - Vec2(16, 6), {0, 2}, fontSize,
         CaptionColorOn(color), font);

    auto& button = node.Add<velmoria::Button>();
    // The pressed tint goes to the face, not to the caption.
    button.SetTargetGraphic(&face);
    button.pressedColor = PressedTint;
    button.onClick.Subscribe(PortUIBinding::WithClickSound(std::move(action)));

    auto& press = node.Add<PeloraButtonScale>();
    press.duration = PressSeconds;
    press.zoomScale = PressedScale;
    return button;
}

Button& BeachUI::SettingsButton(Node& parent, std::string name, Vec2 position, const FontPtr& font,
                                std::function<void()> action) {
    constexpr float Diameter = 78;
    auto& button = Button(parent, std::move(name), "", Vec2(Diameter), position, Blue, font,
                          std::move(action), 24);
    // Half the diameter, 39, replaces the usual radius of 27 and turns the square face into a
    // circle.
    button.GetNode().Get<BeachPanelGraphic>()->radius = Diameter / 2;
    BeachHomeUI::Icon(button.GetNode(), "Gear",
                      "Assets/Addressables/Pelora/Raw/uiSprites/game/shezhi1.png", {76, 76},
                      {0, 0});
    return button;
}

void BeachUI::SetCaption(const velmoria::Button& button, std::string caption) {
    // The label is used unchecked, so the button must have one. `Button` adds a caption even for
    // an empty title.
    button.GetNode().GetInChildren<velmoria::Text>()->SetText(std::move(caption));
}

void BeachUI::CopyIcon(Node& parent, std::string name, const Ref<Node>& source, Vec2 size,
                       Vec2 pos) {
    const auto* original = source ? source->Get<Image>() : nullptr;
    // Checked before `Rect`, so that a missing picture leaves no empty node behind.
    if (!original || !original->GetSprite()) return;
    auto& icon = Rect(parent, std::move(name), size, pos).Add<Image>();
    icon.SetSprite(original->GetSprite());
    icon.SetPreserveAspect(true);
    icon.raycastTarget = false;
}

// The button is looked up at each click, not when the action is made. Raising `onClick` directly
// runs the listeners without any pointer event, which is why the target may be hidden; without a
// button the action does nothing.
std::function<void()> BeachUI::Forward(const Ref<Node>& button) {
    return [button] {
        if (auto* target = button ? button->Get<velmoria::Button>() : nullptr) {
            target->onClick.Raise();
        }
    };
}

void BeachUI::Position(const Ref<Node>& t, Vec2 pos, std::optional<Vec2> size) {
    if (!t) return;
    // The tween and the widget are stopped first, as either could move the node again after it has
    // been placed.
    Tweens::Kill(*t);
    if (auto* widget = t->Get<PeloraWidget>()) widget->SetEnabled(false);
    // Pivot and anchor come before the position, which is measured between them.
    t->rect.SetPivot(Middle);
    t->rect.SetAnchor(Middle);
    t->rect.SetAnchoredPosition(pos);
    t->transform.SetLocalScale(1);
    if (size) t->rect.SetSizeDelta(*size);
}

void BeachUI::CleanText(velmoria::Text* label, Color color, std::optional<float> fontSize) {
    if (!label) return;
    label->SetMaterial({});
    label->SetColor(color);
    if (fontSize) label->SetFontSize(*fontSize);
}

void BeachUI::HideGraphic(const Ref<Node>& root) {
    if (auto* graphic = root ? root->Get<Graphic>() : nullptr) graphic->SetEnabled(false);
}

// Deactivating a node hides its children with it, unlike `HideGraphic`. A path that is not found
// is passed over.
void BeachUI::Hide(const Node& root, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (Node* node = root.Find(path)) node->SetActive(false);
    }
}

void BeachUI::StopLayout(const Ref<Node>& t) {
    if (auto* layout = t ? t->Get<PeloraLayout>() : nullptr) layout->SetEnabled(false);
}

// The child called `FaceName` is also the mark that a button has been done: a second call finds it
// and returns, even when it asks for another colour.
void BeachUI::SkinButton(const Ref<Node>& t, Color color) {
    constexpr const char* FaceName = "BeachButtonFace";
    if (!t || t->Find(FaceName)) return;
    HideGraphic(t);
    auto& face = ButtonFace(*t, FaceName, t->rect.Size(), {0, 0}, color);
    // As the first sibling, the face is drawn behind the button's labels and icons.
    face.GetNode().SetAsFirstSibling();
    // From here on the face follows the button's size instead of keeping the one it had at this
    // moment.
    face.GetNode().rect.Stretch();

    // The old graphic may just have been disabled, so a press has to tint the new face.
    if (auto* button = t->Get<velmoria::Button>()) button->SetTargetGraphic(&face);
    for (auto* label : t->GetAllInChildren<velmoria::Text>())
        CleanText(label, CaptionColorOn(color));
    if (auto* press = t->Get<PeloraButtonScale>()) press->zoomScale = PressedScale;
}

}  // namespace velmoria
