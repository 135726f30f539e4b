#include "framework/data/CloudSaveManager.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Utf8.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/core/Settings.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/MessageTable.h"

namespace velmoria {

CloudSaveManager* CloudSaveManager::Instance() {
    return PerRun<Ref<CloudSaveManager>>().Get();
}

void CloudSaveManager::Awake() {
    if (Instance()) return GetNode().Destroy();
    PerRun<Ref<CloudSaveManager>>() = this;
}

void CloudSaveManager::Update() {
    const double now = Time::Real();
    if (load_ && now >= load_->deadline) {
        Log::Warning("[CloudSave] Cloud download timed out.");
        CompleteLoad(false, "");
    }
    if (delete_ && now >= delete_->deadline) FinishDelete(false, "cloud_delete_timeout");
    SchedulePendingSave();
}

void CloudSaveManager::OnApplicationPause(bool paused) {
    if (paused) FlushPendingSave();
}

bool CloudSaveManager::OnMessage(std::string_view method, std::string_view text) {
    return Dispatch(*this, method, text,
                    {{"OnCloudSaveStatus", &CloudSaveManager::OnCloudSaveStatus},
                     {"OnCloudSaveSuccess", &CloudSaveManager::OnCloudSaveSuccess},
                     {"OnCloudSaveError", &CloudSaveManager::OnCloudSaveError},
                     {"OnCloudLoadResult", &CloudSaveManager::OnCloudLoadResult},
                     {"OnCloudLoadError", &CloudSaveManager::OnCloudLoadError},
                     {"OnCloudDeleteResult", &CloudSaveManager::OnCloudDeleteResult}});
}

std::string CloudSaveManager::CurrentAccount() {
    const AdsMgr* facade = AdsMgr::Instance();
    return facade ? facade->CloudAccountId() : "";
}

bool CloudSaveManager::CallNative(const char* className, const char* method,
                                  const NativeArguments& arguments) {
    try {
        const std::string fullName = Settings::Current().HostClass(className);
        Host::Current().Bridge().FindClass(fullName)->Call(method, arguments);
        return true;
    } catch (const NativeError&) {
        Log::Exception();
        return false;
    }
}

void CloudSaveManager::RegisterCallback() {
    if (!_callbackRegistered) _callbackRegistered = CallNative(JavaBridge, "registerCallback", {});
}

void CloudSaveManager::LoadFromCloud(const std::string& archiveName, ResultCallback callback) {
    const std::string account = CurrentAccount();
    const bool owedToAnother = owedLoads_ > 0 && owedLoadsAccountId_ != account;
    if (delete_ || IsBusy() || _pendingSave || owedToAnother) {
        Log::Warning("[CloudSave] A cloud download is already running.");
        return Answer(callback, false, "");
    }
    load_ = {account, std::move(callback), Time::Real() + LoadTimeoutSeconds};
    RegisterCallback();
    if (!CallNative(JavaBridge, "loadFromCloud", {archiveName})) return CompleteLoad(false, "");
    ++owedLoads_;
    owedLoadsAccountId_ = account;
}

void CloudSaveManager::LoadFromCloud(const std::string& archiveName, TextCallback callback) {
    LoadFromCloud(archiveName, [callback = std::move(callback)](bool, const std::string& text) {
        Answer(callback, text);
    });
}

void CloudSaveManager::OnCloudLoadResult(const std::string& json) {
    if (json.empty()) {
        Log::Info("[CloudSave] No cloud archive was found.");
    } else {
        Log::Info("[CloudSave] Downloaded JSON length: {}", Utf8::Length(json));
    }
    OnLoadAnswered(true, json);
}

void CloudSaveManager::OnCloudLoadError(const std::string& errorInfo) {
    Log::Warning("[CloudSave] Download failed: {}", errorInfo);
    OnLoadAnswered(false, "");
}

void CloudSaveManager::OnLoadAnswered(bool success, const std::string& text) {
    if (owedLoads_ > 0) --owedLoads_;
    CompleteLoad(success, text);
}

void CloudSaveManager::CompleteLoad(bool success, const std::string& text) {
    if (const std::optional<LoadRequest> load = std::exchange(load_, std::nullopt)) {
        const bool own = !load->accountId.empty() && load->accountId == CurrentAccount();
        Guarded([&] { Answer(load->callback, success && own, own ? text : ""); });
    }
    if (delete_) {
        TryDelete();
    } else {
        SchedulePendingSave();
    }
}

void CloudSaveManager::DeleteCloudArchive(const std::string& archiveName, ResultCallback callback) {
    if (delete_) return Answer(callback, false, DeleteInProgress);
    const std::string account = CurrentAccount();
    if (account.empty()) return Answer(callback, false, "not_logged_in");
    delete_ = {archiveName, account, std::move(callback), Time::Real() + DeleteTimeoutSeconds};

    _flushPendingSave = false;
    DropPendingSave(DeleteInProgress);
    if (_activeSave) AnswerAll(std::exchange(_activeSave->Callbacks, {}), false, DeleteInProgress);
    TryDelete();
}

void CloudSaveManager::TryDelete() {
    if (!delete_ || delete_->sent || IsBusy()) return;
    delete_->sent = true;
    if (delete_->accountId != CurrentAccount()) {
        FinishDelete(false, AccountChanged);
    } else if (!CallNative(JavaBridge, "deleteCloudArchive", {delete_->archiveName})) {
        FinishDelete(false, BridgeException);
    }
}

void CloudSaveManager::OnCloudDeleteResult(const std::string& result) {
    FinishDelete(result == "success" || result == "no_archive", result);
}

void CloudSaveManager::FinishDelete(bool success, const std::string& result) {
    if (const std::optional<DeleteRequest> request = std::exchange(delete_, std::nullopt)) {
        Answer(request->callback, success, result);
    }
}

}  // namespace velmoria
