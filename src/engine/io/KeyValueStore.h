// Texts, integers and floats by key, kept in an SQLite file. Reads and writes work on memory;
// Flush puts every change on the disk in one durable transaction, so a crash leaves all or none.
//
// A file that is no database, or fails SQLite's own check of its integrity, is renamed and kept,
// and the rows that could be read go into a new one. A file that merely cannot be read right now
// (locked, no permission, a disk that does not answer) is never written in this run: what the run
// knows could only erase it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace velmoria {

class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();  ///< flushes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// Empty when the key is absent or holds another type.
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<int> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    bool Has(std::string_view key) const { return entries_.contains(key); }

    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void Delete(std::string_view key);

    /// A failure is logged and leaves the file as it was; the next flush writes the changes too.
    bool Flush();

private:
    using Value = std::variant<std::string, int, float>;
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    template <class T>
    std::optional<T> Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Connect(const std::string& name, int flags);
    void ConnectForWriting();
    void ReadEntries();
    void ReadEachRow();
    void ReadWithoutWriting();
    void ThrowIfUnreadable() const;
    std::filesystem::path Kept(int number) const;
    std::filesystem::path Carried(int number) const;
    std::filesystem::path Superseded(int number) const;
    void SetAside();
    void WriteCarried(const std::filesystem::path& carried);
    void PutCarriedInPlace(int number);
    void FinishSettingAside();
    std::vector<int> CarriedNumbers() const;
    void KeepAside(int number);
    void WriteChanges();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, Closer> database_;
    std::map<std::string, Value, std::less<>> entries_;
    std::set<std::string> changed_;
    bool unread_ = false;
    bool damaged_ = false;  ///< the file is set aside at the next chance, and never written into
    int settingAside_ = 0;  ///< the number of a set-aside that failed in this run
};

}  // namespace velmoria
