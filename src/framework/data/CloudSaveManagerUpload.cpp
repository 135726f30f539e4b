// The upload queue of CloudSaveManager.
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Time.h"
#include "framework/data/CloudSaveManager.h"
#include "framework/platform/AdsMgr.h"

namespace velmoria {

void CloudSaveManager::SaveToCloud(const std::string& archiveName, const std::string& jsonData,
                                   ResultCallback callback, bool showNativeProgress) {
    if (Trim(archiveName).empty() || jsonData.empty()) {
        return Answer(callback, false, "invalid_archive_data");
    }
    RegisterCallback();
    if (delete_) return Answer(callback, false, DeleteInProgress);
    if (!IsReady(showNativeProgress)) return Answer(callback, false, SessionNotReady);

    const std::string account = CurrentAccount();
    // A waiting request takes in a new text only for the same account and archive, keeping the
    // earlier callbacks for the shared result. Otherwise its callers get a failure now, because
    // their text will not be sent.
    if (_pendingSave && _pendingSave->AccountId != account) DropPendingSave(AccountChanged);
    if (_pendingSave && _pendingSave->ArchiveName != archiveName) {
        DropPendingSave("cloud_upload_replaced");
    }
    if (!_pendingSave) _pendingSave = SaveRequest{.ArchiveName = archiveName, .AccountId = account};
    _pendingSave->JsonData = jsonData;
    // Once the player's own upload has joined a waiting automatic one, a later automatic text
    // cannot take the native progress away.
    _pendingSave->ShowNativeProgress |= showNativeProgress;
    // Null callbacks are left out here, so AnswerAll can call each entry unchecked.
    if (callback) _pendingSave->Callbacks.push_back(std::move(callback));

    if (showNativeProgress) {
        FlushPendingSave();
    } else {
        SchedulePendingSave();
    }
}

// An automatic upload needs the facade to report the cloud save ready; the player's own needs only
// a signed-in account.
bool CloudSaveManager::IsReady(bool showNativeProgress) {
    const AdsMgr* facade = AdsMgr::Instance();
    if (!facade) return false;
    return showNativeProgress ? !facade->CloudAccountId().empty() : facade->IsCloudSaveReady();
}

void CloudSaveManager::AnswerAll(const std::vector<ResultCallback>& callbacks, bool success,
                                 const std::string& message) {
    for (const ResultCallback& callback : callbacks) Guarded([&] { callback(success, message); });
}

void CloudSaveManager::DropPendingSave(const std::string& error) {
    // The slot is emptied before the callbacks run, so a save that one of them queues is not wiped
    // afterwards.
    if (const std::optional<SaveRequest> dropped = std::exchange(_pendingSave, std::nullopt)) {
        AnswerAll(dropped->Callbacks, false, error);
    }
}

// Asked again every frame, which is how the spacing runs out.
void CloudSaveManager::SchedulePendingSave() {
    if (!_pendingSave || IsBusy()) return;
    // With the last start at 100 s, the next automatic upload starts at 103 s or later; the
    // initial -999 lets the first one go without a wait.
    if (Time::Real() >= _lastSaveStartedAt + SaveIntervalSeconds) StartPendingSave();
}

void CloudSaveManager::FlushPendingSave() {
    // While a transfer runs, the flag makes CompleteSave start the waiting text without the
    // spacing; when idle, it is cleared.
    _flushPendingSave = IsBusy();
    if (_pendingSave && !IsBusy()) StartPendingSave();
}

void CloudSaveManager::StartPendingSave() {
    const SaveRequest& request = _activeSave.emplace(std::move(*_pendingSave));
    _pendingSave.reset();
    // Stamped before the checks, so an attempt that fails here also holds back the next automatic
    // one.
    _lastSaveStartedAt = Time::Real();
    // The session or account may have changed while the text waited.
    if (!IsReady(request.ShowNativeProgress) || request.AccountId != CurrentAccount()) {
        return CompleteSave(false, SessionNotReady);
    }
    const NativeArguments arguments{request.ArchiveName, request.JsonData};
    const bool sent = request.ShowNativeProgress
                          ? CallNative(JavaAdsManager, "UploadCloudSave", arguments)
                          : CallNative(JavaBridge, "saveToCloud", arguments);
    if (!sent) CompleteSave(false, BridgeException);
}

void CloudSaveManager::OnCloudSaveStatus(const std::string& code) {
    Log::Info("[CloudSave] Status code: {}", code);
}

void CloudSaveManager::OnCloudSaveSuccess(const std::string& message) {
    Log::Info("[CloudSave] Upload succeeded: {}", message);
    CompleteSave(true, message);
}

void CloudSaveManager::OnCloudSaveError(const std::string& errorInfo) {
    Log::Warning("[CloudSave] Upload failed: {}", errorInfo);
    CompleteSave(false, errorInfo);
}

void CloudSaveManager::CompleteSave(bool success, const std::string& message) {
    // With the slot emptied first, a repeated answer finds no request and is ignored.
    const std::optional<SaveRequest> request = std::exchange(_activeSave, std::nullopt);
    if (!request) return Log::Warning("[CloudSave] Ignored a late upload callback: {}", message);

    // An upload that succeeded for an account no longer signed in is reported as a failure.
    const bool own = request->AccountId == CurrentAccount();
    AnswerAll(request->Callbacks, success && own, own ? message : AccountChanged);
    // A waiting delete goes before the next upload.
    if (delete_) {
        TryDelete();
    } else if (_flushPendingSave) {
        FlushPendingSave();
    } else {
        SchedulePendingSave();
    }
}

}  // namespace velmoria
