// The settings card.
#include <array>

#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/data/UserCacheMgr.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachPopupSkin.h"
#include "shell/skin/BeachSettingsActions.h"

namespace velmoria {
namespace {

// Vertical measures of the card. Apart from `height`, each is an offset from the card's centre
// with y growing upwards. The two constants below fill it by position, so the order of the fields
// matters.
struct Layout {
    float height;
    float titleY;
    float closeY;
    float firstRowY;
    float actionsY;
    float versionY;
};

// At home the switch rows stand at 282, 172 and 62, the action rows at -50 and -144, and the lower
// button at -282. In a level there is one action row, so the card is 95 units shorter.
constexpr Layout AtHome{940, 390, 414, 282, -50, -391};
constexpr Layout InLevel{845, 342, 366, 234, -98, -345};
constexpr float RowPitch = 110;
// The track is 102 wide and the thumb 39, so the thumb could move 31.5 units from the middle
// before touching the end. 26 leaves a margin of 5.5.
constexpr float ThumbTravel = 26;
constexpr Color RowColor = Color::FromRgb(0xFFFCF0);
constexpr Color SwitchedOff = Color::FromRgb(0xB2C2D2);

// `field` and `alias` are both handed to the lookup of the template's node, and `alias` also names
// the new track. `value` is the getter that tells whether the setting is on.
struct Setting {
    const char* field;
    const char* alias;
    const char* name;
    const char* description;
    bool (UserData::*value)();
};

// The order here is the order of the rows from the top. A fourth entry would stand at 282 - 330 =
// -48 at home, on top of the action row at -50, so adding one means changing both layouts.
constexpr std::array Settings{
    Setting{"musicToggle", "music", "背景音乐", "轻松的海边旋律", &UserData::GetMusic},
    Setting{"effectToggle", "seffet", "游戏音效", "收集与消除的声音", &UserData::GetSfx},
    Setting{"shakeToggle", "shake", "振动反馈", "满桶时的轻轻振动", &UserData::GetShake},
};

Toggle* ToggleOn(const Ref<Node>& source) {
    return source ? source->Get<Toggle>() : nullptr;
}

/// A switch that shows what the save holds.
struct Switch {
    // The save decides and the template's toggle follows. It is set without notifying, so a mere
    // redraw does not run the listeners that a flip by the player runs.
    void Update() const {
        const bool on = (User().*value)();
        if (Toggle* toggle = ToggleOn(source)) toggle->SetIsOnWithoutNotify(on);
        track->SetColor(on ? BeachUI::Green : SwitchedOff);
        thumb->rect.SetAnchoredPosition({on ? ThumbTravel : -ThumbTravel, 0});
    }

    bool (UserData::*value)();
    Ref<Node> source;
    Ref<Graphic> track;
    Ref<Node> thumb;
};

// The colour and the thumb's place set here are provisional: the switch shows a state only after
// its first `Update`. The radii are about half the heights, which makes the track a capsule and
// the thumb a disc.
Switch BuildSwitch(Node& row, const Setting& setting, const Ref<Node>& source) {
    auto& track = BeachUI::Panel(row, std::string("BeachSwitch_") + setting.alias, {102, 49},
                                 {187, 0}, BeachUI::Blue, 25, 0);
    track.border = 0;
    // `Panel` turns pointer hits off, but the row puts a `Button` on this track.
    track.raycastTarget = true;
    auto& thumb = BeachUI::Panel(track.GetNode(), "Thumb", {39, 39}, {0, 0}, Color::White, 20, 2);
    thumb.border = 0;
    return {setting.value, source, track, thumb.GetNode()};
}

}  // namespace

void BeachPopupSkin::BuildSettings(Node& view, Node& root, const FontPtr& font, bool isMain) {
    const Layout& layout = isMain ? AtHome : InLevel;
    const auto forward = [&view](std::string_view field) {
        return BeachUI::Forward(PortUIBinding::Node(view, field));
    };
    // The template is hidden rather than destroyed, because the new buttons and switches act
    // through nodes looked up from `view`.
    BeachUI::Hide(root, {"content"});
    Node& card = BeachUI::Panel(root, "BeachSettingsCard", {630, layout.height}, {0, 22},
                                BeachUI::Cream, 42, 10)
                     .GetNode();
    BeachUI::Text(card, "Title", "设置", {450, 80}, {0, layout.titleY}, 53, BeachUI::Blue, font);
    BeachUI::Button(card, "BeachSettingsClose", "×", {63, 63}, {263, layout.closeY}, BeachUI::Gold,
                    font, forward("closeBtn"), 37);

    // This must come before the rows: `BuildSwitchRow` fetches the component from `view` and
    // subscribes to its event without a null check.
    auto& actions = view.Add<BeachSettingsActions>();
    for (int i = 0; i < std::ssize(Settings); ++i) {
        BuildSwitchRow(view, card, font, i, layout.firstRowY - RowPitch * i);
    }
    actions.Build(card, font, isMain, layout.actionsY);

    if (isMain) {
        BeachUI::Button(card, "BeachContinueButton", "返回沙滩", {440, 82}, {0, -282},
                        BeachUI::Green, font, forward("continueBtn"), 31);
    } else {
        // This button spans -259 to -37 and the next one -28 to 258, which leaves a gap of 9 units
        // between them.
        BeachUI::Button(card, "BeachExitButton", "退出关卡", {222, 82}, {-148, -238}, BeachUI::Sand,
                        font, forward("exitBtn"), 26);
        BeachUI::Button(card, "BeachContinueButton", "继续游戏", {286, 82}, {115, -238},
                        BeachUI::Green, font, forward("continueBtn"), 30);
    }
    BeachUI::Text(card, "Version", "v" + Host::Current().Version(), {390, 32},
                  {-62, layout.versionY}, 18, BeachUI::Muted, font);
}

// Needs a `BeachSettingsActions` on `view`. An index outside the table throws from `at`.
void BeachPopupSkin::BuildSwitchRow(Node& view, Node& card, const FontPtr& font, int index,
                                    float y) {
    const Setting& setting = Settings.at(index);
    const Ref<Node> source = PortUIBinding::Node(view, setting.field, {setting.alias});
    auto& panel = BeachUI::Panel(card, "SettingRow" + std::to_string(index), {540, 91}, {0, y},
                                 RowColor, 24, 0);
    panel.border = 1;
    Node& row = panel.GetNode();
    BeachUI::CopyIcon(row, "SettingIcon", source ? source->Find("checkmark") : nullptr, {68, 68},
                      {-214, 0});
    BeachUI::Text(row, "Name", setting.name, {259, 42}, {-35, 15}, 27, BeachUI::Ink, font)
        .SetAlignment(TextAlignment::Left);
    BeachUI::Text(row, "Description", setting.description, {259, 30}, {-35, -21}, 18,
                  BeachUI::Muted, font)
        .SetAlignment(TextAlignment::Left);

    const Switch control = BuildSwitch(row, setting, source);
    // The handler copies `control`, since the local one is gone by the time of a click. The final
    // `Update` reads the save again, so the switch moves only if the click really changed the
    // setting.
    control.track->GetNode().Add<Button>().onClick.Subscribe([control] {
        if (Toggle* toggle = ToggleOn(control.source)) {
            // Unlike the call in `Update`, this one notifies the toggle's listeners.
            toggle->SetIsOn(!toggle->IsOn());
        } else {
            // A template node without a toggle is clicked as a button instead.
            BeachUI::Forward(control.source)();
        }
        control.Update();
    });
    view.Get<BeachSettingsActions>()->RefreshToggles.Subscribe([control] { control.Update(); });
    control.Update();
}

}  // namespace velmoria
