// Owns one persistent record: it is written whole to the key-value store on every change and
// mirrored to a cloud archive of the same name. Nothing is uploaded by itself until a sync has
// settled which copy wins, so an archive is never overwritten unseen.
//
// T provides `ToJson()`, a static `FromJson(text)` that reads a text whole or throws, and a
// static `Salvage(text, unread)` that reads what it can and names the rest. A derived record's
// source file includes BaseDataImpl.h and instantiates the template.
#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"
#include "framework/platform/Callbacks.h"

namespace velmoria {

template <class T>
class BaseData : public Object {
public:
    virtual std::string ZSaveKey() const = 0;
    virtual void SetZSaveKey(const std::string& key) = 0;
    std::string ArchiveName() const;

    /// Loads or creates the record on first use. A stored text that cannot be read whole is kept
    /// under the key "<save key>.unreadable.<n>". Of a record with fields that cannot be read,
    /// the rest is kept and stored again; a text that holds no record counts as an empty store.
    T& GetData();
    void SaveData(bool syncToCloud);

    /// Downloads the archive and keeps whichever copy ShouldUseCloudData picks.
    void TrySyncFromCloud(FlagCallback onComplete);
    void TrySyncFromCloud(DoneCallback onComplete);
    /// Stops automatic uploads and voids a download in flight.
    void SuspendCloudSync();
    void SkipCloudSync() { _cloudSyncDone = true; }
    void UploadCloudSave(ResultCallback callback);
    /// Final for the run: every later save, sync and upload is refused.
    void ClearAllData(FlagCallback onComplete, bool clearCloud);

    bool CloudSyncSucceeded() const { return _cloudSyncDone; }
    bool IsClearing() const { return _clearing; }

protected:
    /// Runs after every load or creation, and after the cloud copy has been adopted.
    virtual void InitData(bool /*isNew*/) {}
    virtual void OnBeforeSave(bool /*syncToCloud*/) {}
    virtual void OnCloudDataRestored() {}
    virtual T CreateData() = 0;
    virtual bool ShouldUseCloudData(const T& /*localData*/, const T& /*cloudData*/,
                                    bool localEmpty) const {
        return localEmpty;
    }

private:
    std::optional<T> ReadStored() const;
    std::string StoreLocally(bool syncToCloud);
    bool Merge(const std::string& cloudText);

    std::optional<T> data;
    bool _cloudSyncDone = false;
    bool _localWasEmpty = false;
    bool _syncing = false;
    bool _clearing = false;
    /// A download's answer counts only while this is what it was when the download began.
    unsigned _syncGeneration = 0;
};

}  // namespace velmoria
