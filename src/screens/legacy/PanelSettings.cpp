/*
 * Shows and changes the user's settings, and redeems codes. Awake arranges the view for the screen
 * it was opened from, draws the stored values and adds the click handlers. The switches hold no
 * state of their own: Flip changes UserData, and ShowSwitches draws all three from it. A code goes
 * out through Redeem; its answer comes back through the exchangeCallback of velmoria::AdHandler to
 * OnRedeemed, which adds the gifts and closes the view.
 */
#include "screens/legacy/PanelSettings.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/Text.h"
#include "engine/assets/Fields.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioMgr.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdHandler.h"
#include "framework/platform/AdsMgr.h"
#include "framework/text/LocalizationUtils.h"
#include "framework/ui/UIMgr.h"
#include "screens/legacy/GiftReply.h"

namespace velmoria::legacy {
namespace {

constexpr Vec2 VersionAtHome(232, -171);
constexpr Vec2 VersionInGame(232, -384);

// The order gives the choice numbers their meaning, so moving an entry changes what a number
// selects. Index 0 is also the fallback.
constexpr std::array<std::string_view, 5> Languages{
    LanguageType::English, LanguageType::Simplified_Chinese, LanguageType::Traditional_Chinese,
    LanguageType::Japanese, LanguageType::Korean};

struct GiftKind {
    std::string_view name;
    std::string_view caption;
    // The UserData method that adds this gift. A new kind takes a row in GiftKinds and no new
    // branch in OnRedeemed.
    void (UserData::*add)(int);
};

constexpr GiftKind GiftKinds[] = {
    {"eraser", "橡皮擦", &UserData::AddEraser},
    {"magic", "魔法棒", &UserData::AddMagic},
    {"light", "提示", &UserData::AddLight},
};

// Group 1 ends the text in "_b"; a group outside 0 to 2 ends it in a bare underscore.
std::string VersionText() {
    constexpr std::string_view Groups = "abc";
    const int group = User().GetAbType();
    const bool lettered = group >= 0 && group < std::ssize(Groups);
    return fmt::format("{}_{}", User().GetVersion(), lettered ? Groups.substr(group, 1) : "");
}

void ShowSwitch(const IButton& button, bool on) {
    Ref(button.GetNode().Find("on"))->SetActive(on);
    Ref(button.GetNode().Find("off"))->SetActive(!on);
}

void Toast(std::string text) {
    UIMgr::Instance()->OpenView(UIID::PanelToast, UIID::PanelGame, {std::move(text)});
}

}  // namespace

void PanelSettings::ChooseLanguage(int choice) {
    const bool listed = choice >= 0 && choice < std::ssize(Languages);
    LocalizationUtils::SetDeviceLanguage(std::string(Languages[listed ? choice : 0]), true);
}

// A device language that is not in the list reads as 0, the same fallback that ChooseLanguage
// uses.
int PanelSettings::LanguageChoice() {
    const auto* found = std::ranges::find(Languages, LocalizationUtils::GetDeviceLanguage());
    return found != Languages.end() ? static_cast<int>(found - Languages.begin()) : 0;
}

void PanelSettings::SkipToLevel() {
    if (const auto level = ParseInt(_InputField->GetText())) User().SetLevel(*level);
}

void PanelSettings::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    fields.Read("btnClose", btnClose);
    fields.Read("btnSFX", btnSFX);
    fields.Read("btnMusic", btnMusic);
    fields.Read("btnShake", btnShake);
    fields.Read("_Slider", _Slider);
    fields.Read("btnBack", btnBack);
    fields.Read("btnRestart", btnRestart);
    fields.Read("panelRtf", panelRtf);
    fields.Read("_InputField", _InputField);
    fields.Read("_Text", _Text);
    fields.Read("_exchangeField", _exchangeField);
    fields.Read("btnExchange", btnExchange);
    fields.Read("toggleFly", toggleFly);
    fields.Read("toggleNearest", toggleNearest);
    fields.Read("btnClear", btnClear);
}

void PanelSettings::Awake() {
    AdsMgr::Create().DisplayBannerAd();
    ArrangeForOrigin();
    ShowSwitches();
    // Without notifying, so that showing the stored value does not count as a change by the
    // player.
    _Slider->SetValueWithoutNotify(User().GetSlide());
    _Text->SetText(VersionText());

    btnSFX->AddEvent([this](Node&) { Flip(BtnType::SFX); });
    btnMusic->AddEvent([this](Node&) { Flip(BtnType::MUSIC); });
    btnShake->AddEvent([this](Node&) { Flip(BtnType::SHAKE); });
    // These three buttons do the same thing here: take down the banner and close the view.
    for (const Ref<IButton>& button : {btnClose, btnBack, btnRestart}) {
        button->AddEvent([this](Node&) { Close(); });
    }
    btnExchange->AddEvent([this](Node&) { Redeem(); });
    // Without a receiver no callback is set, and answers to codes do not reach this view. The
    // receiver has one exchangeCallback, so opening the view again replaces the earlier handler.
    if (auto* receiver = velmoria::AdHandler::Instance()) {
        receiver->exchangeCallback =
            TiedTo(*this, [this](const std::string& answer) { OnRedeemed(answer); });
    }
    AdsMgr::Create().TrackEvent("settings", "clickSettings");
}

void PanelSettings::ArrangeForOrigin() {
    // Opened from elsewhere, the view keeps the arrangement of its template.
    if (fromId != UIID::PanelHome && fromId != UIID::PanelGame) return;
    const bool inGame = fromId == UIID::PanelGame;
    btnBack->GetNode().Parent()->SetActive(inGame);
    btnExchange->GetNode().Parent()->SetActive(!inGame);
    _Text->GetNode().rect.SetAnchoredPosition(inGame ? VersionInGame : VersionAtHome);
}

void PanelSettings::Flip(BtnType type) {
    UserData& user = User();
    switch (type) {
        case BtnType::SFX:
            user.SetSfx(!user.GetSfx());
            // This reads the value just set, so switching off is reported and switching on is not.
            if (!user.GetSfx()) AdsMgr::Create().TrackEvent("sfxOff", "sfxOff");
            break;
        case BtnType::MUSIC:
            user.SetMusic(!user.GetMusic());
            // The music has to follow the switch at once, so the new value also decides between
            // starting and stopping it.
            if (user.GetMusic()) {
                AudioMgr::Instance()->playMusic(AudioId::Bgm);
            } else {
                AudioMgr::Instance()->stopMusic(AudioId::Bgm);
                AdsMgr::Create().TrackEvent("musicOff", "musicOff");
            }
            break;
        case BtnType::SHAKE: user.SetShake(!user.GetShake()); break;
    }
    ShowSwitches();
}

void PanelSettings::ShowSwitches() {
    ShowSwitch(*btnSFX, User().GetSfx());
    ShowSwitch(*btnMusic, User().GetMusic());
    ShowSwitch(*btnShake, User().GetShake());
}

void PanelSettings::Redeem() {
    const std::string code = _exchangeField->GetText();
    // An empty code is answered here and not sent to the platform.
    if (code.empty()) return Toast("兑换码不能为空！");
    AdsMgr::Create().ExchangeCode(code);
}

void PanelSettings::OnRedeemed(const std::string& answer) {
    if (isClose) return;
    const std::vector<GiftItem> gifts = GiftReply::Read(answer);
    // Read gives an empty list for an unreadable answer as well as for an empty array, so both end
    // here.
    if (gifts.empty()) return Toast("兑换码不存在！");

    std::string message;
    for (const GiftItem& gift : gifts) {
        const auto* kind = std::ranges::find(GiftKinds, gift.name, &GiftKind::name);
        // Unknown names and amounts that Read has turned into 0 are passed over, and the other
        // gifts still count.
        if (kind == std::end(GiftKinds) || gift.number <= 0) continue;
        (User().*kind->add)(gift.number);
        // Two erasers and one light build "橡皮擦x2 提示x1 ".
        message += fmt::format("{}x{} ", kind->caption, gift.number);
    }
    Toast(message);
    Close();
}

// The counterpart to the banner that Awake displays, which is why the buttons and OnRedeemed come
// through here and do not call CloseUI directly.
void PanelSettings::Close() {
    AdsMgr::Create().ConcealBannerAd();
    CloseUI();
}

}  // namespace velmoria::legacy
