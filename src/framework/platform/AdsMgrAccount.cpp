// What AdsMgr does for a signed-in player: the login, the manual upload and the achievements.
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Node.h"
#include "framework/data/CloudSaveManager.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"

namespace velmoria {
namespace {

constexpr const char* LoginFailed = "login_failed";

// A save bound to no account belongs to nobody else, so any account may take it. Bound to "a", it
// is foreign to "b".
bool IsBoundToAnother(const std::string& account) {
    const std::string& bound = User().GetRawData().sandCloudAccountId;
    return !bound.empty() && bound != account;
}

void BindSave(const std::string& account) {
    User().GetRawData().sandCloudAccountId = account;
    // Uses SaveData rather than SaveSand, which would raise SandChanged; after a login
    // OnLoginSynced announces the record itself.
    User().SaveData(false);
}

void EnsureCloudSaveManager() {
    if (CloudSaveManager::Instance()) return;
    Node& node = Node::Create(CloudSaveManager::NodeName);
    node.survivesSceneLoad = true;
    node.Add<CloudSaveManager>();
}

}  // namespace

std::string AdsMgr::PlatformAccountId() const {
    // No platform and no account both come out as an empty text, so callers test for that alone.
    return _curPlatform ? _curPlatform->GetCloudAccountId().value_or("") : "";
}

std::string AdsMgr::CloudAccountId() const {
    // The platform is asked on each call. If it moves from account "a" to "b", this turns empty
    // although loggedIn_ is still set.
    return loggedIn_ && PlatformAccountId() == _cloudAccountId ? _cloudAccountId : "";
}

bool AdsMgr::IsCloudSaveReady() const {
    return !CloudAccountId().empty() && User().CloudSyncSucceeded();
}

void AdsMgr::InvalidateCloudSession() {
    // With the account forgotten, the next login cannot take the shortcut in OnLoginAnswered and
    // syncs again.
    _cloudAccountId.clear();
    loggedIn_ = false;
    User().SuspendCloudSync();
}

void AdsMgr::Authenticate(bool interactive, FlagCallback callback) {
    // A second login during the first is refused, not queued.
    if (_loginBusy || !_curPlatform) return Answer(callback, false);
    _loginBusy = true;
    const FlagCallback finish = [this, callback = std::move(callback)](bool result) {
        // Cleared before the answer, because AuthenticateEitherWay starts Login from inside the
        // callback of CheckLogin and would otherwise be refused as busy.
        _loginBusy = false;
        Answer(callback, result);
    };
    auto onAnswer = [this, finish](bool loggedIn) { OnLoginAnswered(loggedIn, finish); };
    if (interactive) {
        _curPlatform->Login(std::move(onAnswer));
    } else {
        _curPlatform->CheckLogin(std::move(onAnswer));
    }
}

// Tries the silent login first and the interactive one only if that fails. The callback is called
// directly, so it must not be empty.
void AdsMgr::AuthenticateEitherWay(FlagCallback callback) {
    CheckLogin([this, callback = std::move(callback)](bool loggedIn) {
        if (loggedIn) return callback(true);
        Login(callback);
    });
}

// Each path must end in finish, or _loginBusy stays set and later logins are refused.
void AdsMgr::OnLoginAnswered(bool loggedIn, const FlagCallback& finish) {
    // A login for which the platform names no account counts as failed.
    const std::string account = loggedIn ? PlatformAccountId() : "";
    loggedIn_ = !account.empty();
    UserData& user = User();
    if (user.IsClearing()) return finish(false);
    if (!loggedIn_) {
        InvalidateCloudSession();
        return finish(false);
    }
    // The same account with a finished sync needs no second download.
    if (account == _cloudAccountId && user.CloudSyncSucceeded()) return finish(true);

    _cloudAccountId = account;
    user.SuspendCloudSync();
    // Another player's save stays on this device and is never mixed with this account's archive.
    if (IsBoundToAnother(account)) return finish(true);
    EnsureCloudSaveManager();
    user.TrySyncFromCloud(
        [this, account, finish](bool success) { finish(OnLoginSynced(account, success)); });
}

bool AdsMgr::OnLoginSynced(const std::string& account, bool success) {
    if (User().IsClearing()) return false;
    // The account may have changed during the download; its result must not bind the save to the
    // old one.
    if (PlatformAccountId() != account) {
        loggedIn_ = false;
        User().SuspendCloudSync();
        return false;
    }
    // A failed sync leaves the save unbound, but the login still counts; UploadReadySave then
    // refuses with "cloud_download_failed".
    if (success) {
        BindSave(account);
        User().NotifySandDataRestored();
        // Guarded, because finish runs only after this returns.
        Guarded([this] { CloudSaveReady.Raise(); });
    }
    return true;
}

void AdsMgr::UploadCloudSave(ResultCallback callback) {
    if (!_curPlatform || !_curPlatform->IsCloudConfigured()) {
        return Answer(callback, false, "not_configured");
    }
    AuthenticateEitherWay([this, callback = std::move(callback)](bool loggedIn) {
        if (!loggedIn) return Answer(callback, false, LoginFailed);
        UploadReadySave(callback);
    });
}

// Checks the state anew, because a login also answers true when the save belongs to another
// account or the download failed.
void AdsMgr::UploadReadySave(const ResultCallback& callback) {
    UserData& user = User();
    if (user.IsClearing()) return Answer(callback, false, "cloud_delete_in_progress");
    if (IsBoundToAnother(_cloudAccountId)) return Answer(callback, false, "account_mismatch");
    const std::string account = CloudAccountId();
    if (account.empty()) return Answer(callback, false, LoginFailed);
    if (!user.CloudSyncSucceeded()) return Answer(callback, false, "cloud_download_failed");

    user.UploadCloudSave([this, account, callback](bool success, const std::string& error) {
        // The account may change while the upload runs. The result is still reported, but the save
        // is bound only if the same account is signed in.
        if (success && !User().IsClearing() && CloudAccountId() == account) BindSave(account);
        Answer(callback, success, error);
    });
}

void AdsMgr::UnlockAchievement(const std::string& id, FlagCallback callback) {
    // A ready cloud save implies a platform, since the account id comes from it, so the next line
    // needs no test of its own.
    if (Trim(id).empty() || !IsCloudSaveReady()) return Answer(callback, false);
    _curPlatform->UnlockAchievement(id, std::move(callback));
}

void AdsMgr::IncrementAchievement(const std::string& id, int delta, FlagCallback callback) {
    if (Trim(id).empty() || delta <= 0 || !IsCloudSaveReady()) return Answer(callback, false);
    _curPlatform->IncrementAchievement(id, delta, 0, std::move(callback));
}

bool AdsMgr::TryGetConfirmedAchievementSteps(const std::string& id, int& steps) {
    const bool askable = !Trim(id).empty() && IsCloudSaveReady();
    // -1 stands for no answer, whereas 0 is a confirmed count and returns true.
    steps = askable ? _curPlatform->GetConfirmedAchievementSteps(id) : -1;
    return steps >= 0;
}

void AdsMgr::ShowAchievements(ResultCallback callback) {
    if (_achievementPageBusy) return Answer(callback, false, "request_in_progress");
    if (!_curPlatform || !_curPlatform->IsAchievementConfigured()) {
        return Answer(callback, false, "platform_not_configured");
    }
    _achievementPageBusy = true;
    auto finish = [this, callback = std::move(callback)](bool shown, const std::string& error) {
        // Reset before the answer, so the callback may open the page again.
        _achievementPageBusy = false;
        Answer(callback, shown, error);
    };
    auto open = [this, finish](bool loggedIn) {
        // Asks only for a signed-in account, not for a finished sync, so the page opens even when
        // the save belongs to another account.
        if (!loggedIn || CloudAccountId().empty()) return finish(false, LoginFailed);
        _curPlatform->ShowAchievements(finish);
    };
    if (CloudAccountId().empty()) {
        AuthenticateEitherWay(open);
    } else {
        open(true);
    }
}

}  // namespace velmoria
