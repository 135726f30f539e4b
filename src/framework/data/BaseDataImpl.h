// The definitions of BaseData, apart so that those who only use a record need not compile them.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include <fmt/ranges.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/io/Store.h"
#include "framework/data/BaseData.h"
#include "framework/data/CloudSaveManager.h"
#include "framework/data/ICacheUtils.h"

namespace velmoria {

// A save key "user data" becomes the archive "user_data"; the local store keeps the key with its
// blanks.
template <class T>
std::string BaseData<T>::ArchiveName() const {
    return ReplaceAll(ZSaveKey(), " ", "_");
}

template <class T>
T& BaseData<T>::GetData() {
    if (!data) {
        std::optional<T> stored = ReadStored();
        const bool isNew = !stored;
        // Remembered for `Merge`, where by default only an empty store gives way to the cloud
        // copy.
        _localWasEmpty = isNew;
        data = stored ? std::move(*stored) : CreateData();
        // Runs once `data` is set, so an override may call `GetData` without loading again.
        InitData(isNew);
    }
    return *data;
}

// Returns the record if it was read whole. Otherwise it first keeps the original text under a free
// key, then either gives up with `nullopt` or stores the mended record.
template <class T>
std::optional<T> BaseData<T>::ReadStored() const {
    const std::string text = ICacheUtils::GetData(ZSaveKey()).value_or("");
    if (text.empty()) return std::nullopt;
    std::vector<std::string> unread;
    std::optional<T> record;
    // Stands when `Salvage` returns nothing without throwing.
    std::string reason = "it holds no record";
    try {
        record = T::Salvage(text, unread);
    } catch (const std::exception& error) {
        reason = error.what();
    }
    if (record && unread.empty()) return record;

    std::string key;
    // The empty key forces a first pass. If ".unreadable.1" is taken, the next pass tries
    // ".unreadable.2", so no earlier copy is overwritten.
    for (int number = 1; key.empty() || Store().Has(key); ++number) {
        key = fmt::format("{}.unreadable.{}", ZSaveKey(), number);
    }
    ICacheUtils::SetData(key, text);
    if (!record) {
        Log::Error("[BaseData] The save cannot be read and is kept as {}: {}", key, reason);
        return std::nullopt;
    }
    // A damaged text may hold any number of them, and one line has to stay readable.
    constexpr std::size_t Named = 10;
    // With 13 unread fields, ten are named and the message ends in "and 3 more".
    const std::span named(unread.data(), std::min(unread.size(), Named));
    Log::Error(
        "[BaseData] The save is kept as {}, and these of its fields could not be read as "
        "they were and take their defaults or floors: {}{}",
        key, fmt::join(named, ", "),
        unread.size() > Named ? fmt::format(" and {} more", unread.size() - Named) : "");
    // Stored mended, so that the next start does not keep the same text aside again.
    ICacheUtils::SetData(ZSaveKey(), record->ToJson());
    return record;
}

template <class T>
void BaseData<T>::SaveData(bool syncToCloud) {
    if (_clearing) return;
    const std::string text = StoreLocally(syncToCloud);
    if (!syncToCloud) return;
    // From here on the local copy counts as real progress, which the default `ShouldUseCloudData`
    // prefers to the archive.
    _localWasEmpty = false;
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    // Before a sync has settled, the record is stored locally only.
    if (_cloudSyncDone && cloud) cloud->SaveToCloud(ArchiveName(), text, {}, false);
}

template <class T>
std::string BaseData<T>::StoreLocally(bool syncToCloud) {
    const T& record = GetData();
    // Comes before `ToJson`, so changes that the hook makes to the record are in the stored and
    // uploaded text.
    OnBeforeSave(syncToCloud);
    std::string text = record.ToJson();
    ICacheUtils::SetData(ZSaveKey(), text);
    return text;
}

template <class T>
void BaseData<T>::TrySyncFromCloud(FlagCallback onComplete) {
    if (_syncing || _clearing) return Answer(onComplete, false);
    // Loads the record now, so that `_localWasEmpty` is settled before the answer arrives.
    GetData();
    _cloudSyncDone = false;
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    if (!cloud) return Answer(onComplete, false);

    _syncing = true;
    // The download may outlive the record or be voided. If it began as generation 1 and
    // `SuspendCloudSync` has made that 2, its answer is reported as a failure and changes nothing.
    auto onAnswer = [this, alive = Ref(*this), generation = ++_syncGeneration, onComplete](
                        bool success, const std::string& text) {
        if (!alive || generation != _syncGeneration) return Answer(onComplete, false);
        _syncing = false;
        // An upload or `SkipCloudSync` may have set this during the download. Reset, it leaves
        // uploads blocked if the download failed or `Merge` rejects the text.
        _cloudSyncDone = false;
        Answer(onComplete, success && Merge(text));
    };
    cloud->LoadFromCloud(ArchiveName(), std::move(onAnswer));
}

template <class T>
void BaseData<T>::TrySyncFromCloud(DoneCallback onComplete) {
    TrySyncFromCloud([onComplete = std::move(onComplete)](bool) { Answer(onComplete); });
}

// Returns false only for a text that cannot be used, and then uploads stay blocked. An empty text
// that yields no record means there is no archive, so the local copy wins and is uploaded.
template <class T>
bool BaseData<T>::Merge(const std::string& cloudText) {
    std::optional<T> cloudData;
    try {
        cloudData = T::FromJson(cloudText);
        if (!cloudData && !cloudText.empty()) Fail("empty_cloud_snapshot");
    } catch (const std::exception& error) {
        Log::Warning("[BaseData] Invalid cloud snapshot; uploads remain blocked: {}", error.what());
        return false;
    }

    if (cloudData && ShouldUseCloudData(GetData(), *cloudData, _localWasEmpty)) {
        data = std::move(cloudData);
        ICacheUtils::SetData(ZSaveKey(), cloudText);
        InitData(false);
        OnCloudDataRestored();
        // Set after both hooks, so a save made inside them stays local.
        _cloudSyncDone = true;
    } else {
        // Has to precede `SaveData`, which uploads only when this is set.
        _cloudSyncDone = true;
        SaveData(true);
    }
    return true;
}

template <class T>
void BaseData<T>::SuspendCloudSync() {
    _cloudSyncDone = false;
    _syncing = false;
    ++_syncGeneration;
}

// Does not wait for a sync: the caller asks for the local copy to be sent. Once that succeeds the
// archive holds this record, so automatic uploads may begin.
template <class T>
void BaseData<T>::UploadCloudSave(ResultCallback callback) {
    if (_clearing) return Answer(callback, false, "cloud_delete_in_progress");
    CloudSaveManager* cloud = CloudSaveManager::Instance();
    if (!cloud) return Answer(callback, false, "cloud_manager_unavailable");

    auto onAnswer = [this, alive = Ref(*this), callback](bool success, const std::string& message) {
        if (alive && success) _cloudSyncDone = true;
        Answer(callback, success, message);
    };
    cloud->SaveToCloud(ArchiveName(), StoreLocally(true), std::move(onAnswer), true);
}

template <class T>
void BaseData<T>::ClearAllData(FlagCallback onComplete, bool clearCloud) {
    // Voids a download in flight first, since its late answer could otherwise bring the old record
    // back.
    SuspendCloudSync();
    _clearing = true;
    ICacheUtils::ClearData(ZSaveKey());
    Store().Flush();
    data.reset();

    CloudSaveManager* cloud = CloudSaveManager::Instance();
    // Without a cloud deletion the result is true; with one, it is the outcome of that deletion,
    // though the local record is gone either way.
    if (!clearCloud || !cloud) return Answer(onComplete, true);
    // Captures only the callback, so the answer may arrive after this object has gone.
    cloud->DeleteCloudArchive(ArchiveName(), [onComplete](bool success, const std::string&) {
        Log::Info("[BaseData] 清空完成 local=true cloud={}", success ? "True" : "False");
        Answer(onComplete, success);
    });
}

}  // namespace velmoria
