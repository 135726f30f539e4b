#include "framework/data/CloudSaveManager.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Utf8.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "framework/core/Settings.h"
#include "framework/data/UserRunData.h"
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
    if (delete_ || IsBusy() || _pendingSave) {
        Log::Warning("[CloudSave] A cloud download is already running.");
        return Answer(callback, false, "");
    }
    load_ = LoadRequest{.archiveName = archiveName,
                        .accountId = CurrentAccount(),
                        .callback = std::move(callback),
                        .deadline = Time::Real() + LoadTimeoutSeconds,
                        .asksLeft = 2 * unansweredLoads_.size(),
                        .number = ++loadsStarted_};
    RegisterCallback();
    if (!AskForLoad()) CompleteLoad(false, "");
}

bool CloudSaveManager::AskForLoad() {
    if (!CallNative(JavaBridge, "loadFromCloud", {load_->archiveName})) return false;
    unansweredLoads_.push_back(load_->number);
    return true;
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

// An answer does not say which download it belongs to. Answers come in the order the downloads
// were asked, so it belongs to the oldest request still owed, or to a later one when the answers
// before it were lost. It is therefore taken only when no earlier download is still owed an
// answer. Otherwise it is the earlier one's, whichever account that was for: an older archive of
// this account rolls the save back as surely as another player's archive takes it over. It is
// dropped, the oldest request counts as answered, and the running download asks again, so that
// once the earlier downloads are used up an answer is sure to come; a lost answer costs one more
// request. A host that answers out of order defeats that count, so a save that says it is bound
// to another account is dropped too. With k answers owed when the download began, at most k come
// while earlier ones are owed and at most k come for others after that, so it asks again at most
// 2k times: a host that keeps sending a foreign save ends the download rather than being asked
// until the time-out.
void CloudSaveManager::OnLoadAnswered(bool success, const std::string& text) {
    const bool inTurn =
        load_ && !unansweredLoads_.empty() && unansweredLoads_.front() == load_->number;
    if (!unansweredLoads_.empty()) unansweredLoads_.pop_front();
    if (!inTurn) {
        Log::Warning(
            "[CloudSave] Dropped a download answer that may belong to an earlier request.");
    } else if (success && IsBoundToAnother(text, load_->accountId)) {
        Log::Warning("[CloudSave] Dropped a downloaded archive bound to another account.");
    } else {
        return CompleteLoad(success, text);
    }
    if (load_ && load_->asksLeft == 0) {
        Log::Warning("[CloudSave] Gave up a download whose answers kept belonging to others.");
    } else if (load_ && AskForLoad()) {
        --load_->asksLeft;
        return;
    }
    CompleteLoad(false, "");
}

bool CloudSaveManager::IsBoundToAnother(const std::string& text, const std::string& account) {
    std::vector<std::string> unread;
    try {
        const std::optional<UserRunData> save = UserRunData::Salvage(text, unread);
        return save && !save->sandCloudAccountId.empty() && save->sandCloudAccountId != account;
    } catch (const JsonError&) {
        return false;  // the save itself turns away a text that it cannot read
    }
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
