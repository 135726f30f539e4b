/*
 * Builds the confirmation card in code and steers it with two flags. The first press of the
 * confirm button sets `clearing`, locks the buttons and starts the clearing; its callback sets
 * `completed`, after which the same button quits. `clearing` is not reset, so there is no way back
 * once it is set. Whether the cloud archive is deleted as well is decided beforehand, from the
 * account bound to the save and the one signed in.
 */
#include "shell/skin/BeachClearDataUI.h"

#include "engine/assets/Fields.h"
#include "engine/host/Application.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"
#include "shell/skin/BeachDialog.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

constexpr Color Danger = Color::FromRgb(0xEF8540);
constexpr Vec2 ButtonSize(253, 88);
constexpr float ButtonY = -196;

constexpr const char* Warning =
    "将清除关卡、金币、体力、道具\n及收藏等游戏进度。\n"
    "已登录的当前账号云存档也会删除。\n此操作不可撤销，完成后将退出游戏。";
constexpr const char* AllCleared = "游戏数据已清除。\n退出后重新打开，即可从头开始。";
constexpr const char* CloudRemains =
    "本地游戏数据已清除。\n云存档未能删除，可能需要登录原账号\n或检查网络。再次同步可能恢复云进度"
    "。";

}  // namespace

void BeachClearDataUI::EnsureRoute() {
    BeachDialog::Route(UIID::PanelClearDataConfirm, Address);
}

void BeachClearDataUI::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    font = Font::At(fields.Get<std::string>("font", Font::DefaultAddress));
}

void BeachClearDataUI::Init(const Args&) {
    Node& content = BeachDialog::Present(GetNode());

    Node& card =
        BeachUI::Panel(content, "ClearDataCard", {630, 590}, {0, 0}, BeachUI::Cream, 42, 10)
            .GetNode();
    const auto onCancel = [this] { Cancel(); };
    const auto onConfirm = [this] { Confirm(); };
    BeachUI::Text(card, "Title", "清除游戏数据", {500, 72}, {0, 210}, 43, BeachUI::Ink, font);
    close = BeachUI::Button(card, "ClearCloseButton", "×", {62, 62}, {263, 242}, BeachUI::Gold,
                            font, onCancel, 36);
    message = BeachUI::Text(card, "Message", Warning, {552, 232}, {0, 26}, 28, BeachUI::Ink, font);
    message->SetWordWrap(true);
    cancel = BeachUI::Button(card, "ClearCancelButton", "暂不清除", ButtonSize, {-141, ButtonY},
                             BeachUI::Green, font, onCancel, 29);
    confirm = BeachUI::Button(card, "ClearConfirmButton", "确认清除", ButtonSize, {141, ButtonY},
                              Danger, font, onConfirm, 29);
}

void BeachClearDataUI::Cancel() {
    if (!clearing) CloseUI();
}

void BeachClearDataUI::Confirm() {
    // This test comes first because `clearing` is still true after completion, and the test below
    // would swallow the press that quits.
    if (completed) return ExitGame();
    if (clearing) return;
    clearing = true;
    for (const Ref<Button>& button : {close, cancel, confirm}) button->SetInteractable(false);
    BeachUI::SetCaption(*confirm, "清除中…");

    // Copied before the clearing starts, since the id is part of the user data.
    const std::string bound = User().GetRawData().sandCloudAccountId;
    const std::string current = AdsMgr::Create().CloudAccountId();
    const bool hasBoundCloud = !bound.empty();
    // A save bound to no account counts as belonging to whoever is signed in. A save bound to "A"
    // while "B" or nobody is signed in loses only its local data.
    const bool canDeleteCloud = !current.empty() && (!hasBoundCloud || bound == current);
    // The callback holds the view as a `Ref` and tests it, because the view may be gone by then.
    // The cloud session is invalidated in either case.
    User().ClearAllData(
        [view = Ref(this), hasBoundCloud, canDeleteCloud](bool success) {
            AdsMgr::Create().InvalidateCloudSession();
            // Where deletion was requested, the result tells whether the archive is left. Where it
            // was not, one is reported only for a bound save; with no account at all the text says
            // that everything is cleared.
            if (view) view->ShowOutcome(canDeleteCloud ? !success : hasBoundCloud);
        },
        canDeleteCloud);
}

// Only the confirm button is enabled again, and it moves to the middle as the cancel button
// disappears. The close button stays locked, so the card cannot be dismissed.
void BeachClearDataUI::ShowOutcome(bool cloudRemains) {
    completed = true;
    message->SetText(cloudRemains ? CloudRemains : AllCleared);
    confirm->SetInteractable(true);
    BeachUI::SetCaption(*confirm, "退出游戏");
    confirm->GetNode().rect.SetAnchoredPosition({0, ButtonY});
    cancel->GetNode().SetActive(false);
}

void BeachClearDataUI::ExitGame() {
    Application::Quit();
}

}  // namespace velmoria
