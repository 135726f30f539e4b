/*
 * Builds the action buttons of the settings card and runs the cloud upload behind one of them.
 * `busy` ties the methods together: `SyncCloud` sets it before uploading, `OnUploaded` clears it,
 * and in between both account actions return at once. A finished upload first brings the switches
 * and the audio in line with the save, and then reports its result in a toast.
 */
#include "shell/skin/BeachSettingsActions.h"

#include "engine/ui/Button.h"
#include "framework/audio/AudioMgr.h"
#include "framework/platform/AdsMgr.h"
#include "framework/ui/UIMgr.h"
#include "shell/skin/BeachClearDataUI.h"

namespace velmoria {
namespace {

constexpr const char* SyncCaption = "同步云存档";
constexpr float FontSize = 27;
constexpr float RowPitch = 94;

// A code that is not listed gets the general message about the network. The results are string
// literals, so the pointer stays valid.
const char* ExplainFailure(std::string_view code) {
    if (code == "request_in_progress" || code == "cloud_delete_in_progress") {
        return "存档正在处理，请稍后再试";
    }
    if (code == "account_mismatch" || code == "cloud_account_changed") {
        return "账号与本地存档不一致，请登录原账号";
    }
    if (code == "not_configured") return "云存档暂未开放，请稍后再试";
    if (code == "not_android") return "云存档请在安卓版本中使用";
    if (code == "login_failed") return "请先完成 TapTap 登录后重试";
    if (code == "cloud_download_failed") return "读取云存档失败，请检查网络后重试";
    return "同步失败，请检查网络后重试";
}

}  // namespace

void BeachSettingsActions::Build(Node& parent, const BeachUI::FontPtr& font, bool isMain, float y) {
    if (isMain) {
        cloud = BeachUI::Button(
            parent, "CloudSaveButton", SyncCaption, {263, 72}, {-140, y}, BeachUI::Blue, font,
            [this] { SyncCloud(); }, FontSize);
        clear = BeachUI::Button(
            parent, "ClearDataButton", "清除数据", {263, 72}, {140, y}, BeachUI::Sand, font,
            [this] { OpenClear(); }, FontSize);
        // The advertising button moves below the pair, from -50 to -144 at home. In a level it
        // takes `y` itself.
        y -= RowPitch;
    }
    BeachUI::Button(
        parent, "PersonalizedAdsButton", "个性化设置", {540, 72}, {0, y}, BeachUI::Sand, font,
        [] { AdsMgr::Create().OpenPersonalizedAd(); }, FontSize);
}

void BeachSettingsActions::SyncCloud() {
    if (busy) return;
    // Set before the upload starts: if the callback ran at once, setting it afterwards would leave
    // the buttons locked.
    SetBusy(true);
    AdsMgr::Create().UploadCloudSave(TiedTo(
        *this, [this](bool success, const std::string& code) { OnUploaded(success, code); }));
}

void BeachSettingsActions::OnUploaded(bool success, const std::string& errorCode) {
    if (!IsActiveAndEnabled()) return;
    SetBusy(false);
    RefreshToggles.Raise();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->RefreshAudioSettings();

    UIMgr& views = *UIMgr::Instance();
    // After a failure the card stays open, so the player can try again.
    if (success) views.CloseViewById(UIID::PanelSettings);
    views.Toast({success ? "云存档同步成功" : ExplainFailure(errorCode)});
}

void BeachSettingsActions::SetBusy(bool value) {
    busy = value;
    // In a level neither button was built, and the flag is all there is to change.
    if (!cloud || !clear) return;
    cloud->SetInteractable(!busy);
    clear->SetInteractable(!busy);
    BeachUI::SetCaption(*cloud, busy ? "同步中…" : SyncCaption);
}

void BeachSettingsActions::OpenClear() {
    if (busy) return;
    BeachClearDataUI::EnsureRoute();
    UIMgr::Instance()->OpenView(UIID::PanelClearDataConfirm, UIID::PanelSettings);
}

}  // namespace velmoria
