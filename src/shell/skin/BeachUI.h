// The beach skin's palette, and the factories from which every skin builds its widgets. Sizes and
// positions are canvas units; what a factory makes belongs to `parent`.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace velmoria {

class BeachPanelGraphic;
class Button;
class Font;
class Text;

namespace BeachUI {

inline constexpr const char* BackgroundAddress = "Assets/Addressables/BeachUI/beach-background.png";

/// Main text, and captions on light buttons.
inline constexpr Color Ink = Color::FromRgb(0x246099);
/// Secondary text.
inline constexpr Color Muted = Color::FromRgb(0x5589B1);
/// Cards, pills and badges.
inline constexpr Color Cream = Color::FromRgb(0xFFFDEC);
/// Secondary buttons.
inline constexpr Color Sand = Color::FromRgb(0xC1EBFF);
inline constexpr Color Blue = Color::FromRgb(0x28A5F9);
/// Whatever says yes.
inline constexpr Color Green = Color::FromRgb(0x6AE114);
/// Highlights.
inline constexpr Color Gold = Color::FromRgb(0xFFCD18);
/// The border of panels.
inline constexpr Color Edge = Color::FromRgb(0x58B6F1);

using FontPtr = std::shared_ptr<velmoria::Font>;

/// A node held by its centre: at the parent's centre, at its top centre, or at its bottom centre.
Node& Rect(Node& parent, std::string name, Vec2 size, Vec2 position);
Node& Top(Node& parent, std::string name, Vec2 size, Vec2 position);
Node& Bottom(Node& parent, std::string name, Vec2 size, Vec2 position);
/// A node that always covers its parent.
Node& Stretch(Node& parent, std::string name);

/// Dark and saturated faces are bevelled, pale ones flat. Takes no pointer hits.
BeachPanelGraphic& Panel(Node& parent, std::string name, Vec2 size, Vec2 pos, Color color,
                         float radius = 24, float depth = 6);

/// The font of the first label under `root`, or else the default one.
FontPtr Font(const Ref<Node>& root);
/// A centred label whose text is neither wrapped nor cut.
velmoria::Text& Text(Node& parent, std::string name, std::string value, Vec2 size, Vec2 pos,
                     float fontSize, Color color, const FontPtr& font);

/// Its node also carries the `BeachPanelGraphic`, and has the label as its child "Caption".
velmoria::Button& Button(Node& parent, std::string name, std::string title, Vec2 size, Vec2 pos,
                         Color color, const FontPtr& font, std::function<void()> action,
                         float fontSize = 30);
velmoria::Button& SettingsButton(Node& parent, std::string name, Vec2 position, const FontPtr& font,
                                 std::function<void()> action);
/// Of a button that `Button` made.
void SetCaption(const velmoria::Button& button, std::string caption);
/// A new picture with the sprite that `source` shows; none when it shows none.
void CopyIcon(Node& parent, std::string name, const Ref<Node>& source, Vec2 size, Vec2 pos);
/// An action that clicks the template's button on that node, hidden though it may be.
std::function<void()> Forward(const Ref<Node>& button);

// These re-dress the nodes of a template, and do nothing for a missing one.

/// Takes the node out of the hands of its tweens and its widget, and places it like a `Rect`.
void Position(const Ref<Node>& t, Vec2 pos, std::optional<Vec2> size = {});
/// Takes the label's outline away.
void CleanText(velmoria::Text* label, Color color, std::optional<float> fontSize = {});
/// Hides what the node itself draws, but not its children.
void HideGraphic(const Ref<Node>& root);
void Hide(const Node& root, std::initializer_list<std::string_view> paths);
/// Keeps the node's converted layout from moving its children.
void StopLayout(const Ref<Node>& t);
/// Gives a button the beach face, once. Its listeners stay.
void SkinButton(const Ref<Node>& t, Color color);

}  // namespace BeachUI
}  // namespace velmoria
