/*
 * Finds template nodes by field name and binds text, clicks, switches and textures to them. Most
 * operations go through `Node`, which searches once per root and remembers the answer in a
 * `PortNodeCache` on it. Binding a click or a switch clears earlier listeners first, so a screen
 * can bind again on each refresh without actions piling up.
 */
#include "shell/binding/PortUIBinding.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioMgr.h"
#include "framework/ui/PeloraNodeBinding.h"
#include "shell/binding/PortNodeCache.h"

namespace velmoria {
namespace {

// Bindings go first, then aliases in the order given. The field's own name is tried only without
// aliases, so a caller who wants both must list it among them.
Node* Search(Node& root, std::string_view field, PortUIBinding::Aliases names) {
    for (const auto* binding : root.GetAllInChildren<PeloraNodeBinding>()) {
        if (Node* node = binding->ResolveNode(field)) return node;
    }
    for (const std::string_view name : names) {
        if (Node* node = root.FindDeep(name)) return node;
    }
    return names.empty() ? root.FindDeep(field) : nullptr;
}

Button& ButtonWithoutListeners(Node& node) {
    auto& button = node.GetOrAdd<Button>();
    // A button made from a plain node has no graphic yet and takes the first one on or below it.
    if (!button.TargetGraphic()) button.SetTargetGraphic(node.GetInChildren<Graphic>());
    button.onClick.Clear();
    return button;
}

void ShowSwitch(Node& node, bool on) {
    if (Node* close = node.FindDeep("close")) close->SetActive(!on);
    if (Node* checkmark = node.FindDeep("checkmark")) checkmark->SetActive(on);
}

bool RunsFree(const TextFormat& format) {
    return !format.autoSize && !format.wordWrap && format.overflow == TextOverflow::Overflow;
}

}  // namespace

Node* PortUIBinding::Node(Root root, std::string_view field, Aliases names) {
    if (!root) return nullptr;
    auto& cache = root->GetOrAdd<PortNodeCache>().Nodes;
    // The aliases are part of the key, so one field asked for with different aliases is searched
    // for separately.
    std::string key = fmt::format("{}|{}", field, fmt::join(names, "|"));
    auto entry = cache.find(key);
    if (entry == cache.end()) {
        // A miss is stored too, so a node added later under that name is not found this way;
        // `Find` searches afresh each time.
        entry = cache.emplace(std::move(key), Search(*root, field, names)).first;
    }
    return entry->second.Get();
}

Node* PortUIBinding::Find(Root root, std::string_view name) {
    return root ? root->FindDeep(name) : nullptr;
}

void PortUIBinding::Text(Root root, std::string_view field, std::string text, Aliases names) {
    // Qualified because inside this namespace `Text` means the function.
    auto* label = GetOrChild<velmoria::Text>(Node(root, field, names));
    if (!label) return;
    label->SetText(std::move(text));
    if (RunsFree(label->Format())) {
        // Text that is wrapped, scaled or clipped depends on its box, so only free-running text
        // resizes it. Neither side goes below 1, even for empty text.
        label->GetNode().rect.SetSize(glm::max(label->PreferredSize(), 1.0f));
    }
}

Button* PortUIBinding::Click(Root root, std::string_view field, std::function<void()> action,
                             Aliases names) {
    auto* node = Node(root, field, names);
    if (!node) return nullptr;
    Button& button = ButtonWithoutListeners(*node);
    button.onClick.Subscribe(WithClickSound(std::move(action)));
    return &button;
}

void PortUIBinding::Active(Root root, std::string_view field, bool active, Aliases names) {
    if (auto* node = Node(root, field, names)) node->SetActive(active);
}

void PortUIBinding::Toggle(Root root, std::string_view field, bool state,
                           std::function<void(bool)> change, Aliases names) {
    auto* node = Node(root, field, names);
    if (!node) return;
    // The node owns the listener, so it outlives it.
    const auto update = [node, change = std::move(change)](bool on) {
        ShowSwitch(*node, on);
        if (change) change(on);
    };
    if (auto* toggle = node->Get<velmoria::Toggle>()) {
        toggle->onValueChanged.Clear();
        // The initial state is set without notice, so `change` runs only for later switches; the
        // last line of the method brings the two marks in step.
        toggle->SetIsOnWithoutNotify(state);
        toggle->onValueChanged.Subscribe(update);
    } else {
        // Without a toggle component the state lives in this lambda's own `on`, which starts at
        // `state` and flips with each click.
        ButtonWithoutListeners(*node).onClick.Subscribe([update, on = state]() mutable {
            on = !on;
            update(on);
        });
    }
    ShowSwitch(*node, state);
}

RawImage* PortUIBinding::RawSurface(Root target) {
    if (!target) return nullptr;
    if (target->Get<RawImage>() || !target->Get<Graphic>()) return &target->GetOrAdd<RawImage>();

    // The node's own graphic is turned off, not removed, and a child draws instead. A second call
    // takes the same path and finds that child by name.
    target->Get<Graphic>()->SetEnabled(false);
    auto* surface = target->Find("RawSurface");
    if (!surface) {
        surface = &target->AddChild("RawSurface");
        surface->rect.Stretch();
    }
    auto& image = surface->GetOrAdd<RawImage>();
    image.raycastTarget = false;
    return &image;
}

bool PortUIBinding::AudioMgrReady() {
    return AudioMgr::Instance() != nullptr;
}

std::function<void()> PortUIBinding::WithClickSound(std::function<void()> action) {
    return [action = std::move(action)] {
        // Asked at each click, so a button bound before the audio manager exists gains its sound
        // later.
        if (AudioMgrReady()) AudioMgr::Instance()->ButtonClickEffect();
        if (action) action();
    };
}

}  // namespace velmoria
