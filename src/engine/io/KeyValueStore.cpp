#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMilliseconds = 500;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}
    DatabaseError(int code, const std::string& message) : runtime_error(message), code(code) {}
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }
    int code;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(database);
    }
}

// Closing would otherwise fold the log into the database file and delete it.
void LeaveLogOnClose(sqlite3* database) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The text is not copied and must outlive the step.
    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }
    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, sqlite3_int64 value) {
        Check(sqlite3_bind_int64(statement_, index, value));
    }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(database_);
        return result == SQLITE_ROW;
    }

    int Type(int column) const { return sqlite3_column_type(statement_, column); }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }
    sqlite3_int64 Int64(int column) const { return sqlite3_column_int64(statement_, column); }
    float Float(int column) const {
        return static_cast<float>(sqlite3_column_double(statement_, column));
    }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(database_);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

// A path that cannot even be examined may well hold something.
bool MayExist(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type() != fs::file_type::not_found;
}

// The files of a store, in the order they are set aside: the log goes first, since a database whose
// log stayed behind would take it up again.
constexpr std::array StoreParts{"-wal", "-shm", ""};

// A kill between the moves of a set-aside leaves a number taken by only some of the parts.
bool AnyPartMayExist(const fs::path& store) {
    return std::ranges::any_of(
        StoreParts, [&](const char* suffix) { return MayExist(WithSuffix(store, suffix)); });
}

void RemoveWithJournals(const fs::path& store) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(WithSuffix(store, suffix), ignored);
    }
}

// Even a file whose every row reads may hold an index that lists other rows, or none: a write
// through it would then add a second row under a key, and a read would find whichever the query
// plan meets first.
void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    std::string verdict = check.NextRow() ? check.Text(0) : "no verdict";
    if (verdict == "ok") return;
    // A page that the disk would not give is reported among the damage, with the error's code.
    constexpr std::string_view Unreadable = "unable to get the page. error code=";
    const std::size_t at = verdict.find(Unreadable);
    const int code = at == std::string::npos ? 0 : std::atoi(&verdict[at + Unreadable.size()]);
    std::ranges::replace(verdict, '\n', ' ');
    throw DatabaseError(code == 0 ? SQLITE_CORRUPT : code & 0xff,
                        "it fails its integrity check: " + verdict);
}

bool SameFile(const fs::path& one, const fs::path& other) {
    struct stat first{};
    struct stat second{};
    return stat(one.c_str(), &first) == 0 && stat(other.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// What was set aside may hold the only copy of a save, so not even a name that was taken after it
// was found free may cost it. A file system that cannot be asked to refuse a rename over a file
// still refuses a link under a name that exists.
void MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno == EINVAL || errno == ENOSYS) {
        if (link(from.c_str(), to.c_str()) == 0) {
            fs::remove(from);
            return;
        }
    }
    const int error = errno;
    // A kill between the link and the remove left both names on one file: the move was made.
    if (error == EEXIST && SameFile(from, to)) {
        fs::remove(from);
        return;
    }
    throw fs::filesystem_error("cannot set aside", from, to,
                               std::error_code(error, std::generic_category()));
}

// SQLite takes a read that the disk refused for damage (it reports the file as malformed), so
// before a file is given up, its bytes are read here too: a disk that does not answer now may well
// answer in the next run, and the file is then still sound.
void ReadEveryByte(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT) return;
        throw DatabaseError(SQLITE_IOERR, fmt::format("{} cannot be opened: {}", path.string(),
                                                      std::strerror(errno)));
    }
    // A page at a time, so that the error names the page that failed.
    std::vector<char> buffer(4096);
    for (off64_t at = 0;;) {
        const ssize_t got = pread64(file, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            close(file);
            throw DatabaseError(SQLITE_IOERR, fmt::format("{} cannot be read at byte {}: {}",
                                                          path.string(), at, std::strerror(error)));
        }
        if (got == 0) break;
        at += got;
    }
    close(file);
}

// The number in a database file's header that nothing else uses, in its own byte order.
std::optional<std::uint32_t> UserVersion(const fs::path& path) {
    constexpr off64_t Offset = 60;
    std::array<unsigned char, 4> bytes{};
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const bool read =
        pread64(file, bytes.data(), bytes.size(), Offset) == static_cast<ssize_t>(bytes.size());
    close(file);
    if (!read) return std::nullopt;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Only the low half of a file's number is kept, which is enough to tell apart the few files of
// one folder.
std::optional<std::uint32_t> FileNumber(const fs::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(status.st_ino);
}

// A kill in a first start may leave a store whose table was not made yet, which holds no rows.
bool HasTable(sqlite3* database) {
    Statement table(database,
                    "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
    return table.NextRow();
}

template <class Entries>
void Keep(Entries& entries, const Statement& row) {
    auto& value = entries[row.Text(0)];
    switch (row.Type(1)) {
        case SQLITE_INTEGER: value = row.Int(1); break;
        case SQLITE_FLOAT: value = row.Float(1); break;
        default: value = row.Text(1);
    }
}

std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
    }
    return uri + "?immutable=1";
}

}  // namespace

void KeyValueStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Error("The store {} cannot be read and will be left as it is: {}", file_.string(),
                   error.what());
        database_.reset();
        unread_ = true;
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

template <class T>
std::optional<T> KeyValueStore::Find(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

std::optional<std::string> KeyValueStore::Text(std::string_view key) const {
    return Find<std::string>(key);
}

std::optional<int> KeyValueStore::Int(std::string_view key) const {
    return Find<int>(key);
}

std::optional<float> KeyValueStore::Float(std::string_view key) const {
    return Find<float>(key);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto [entry, added] = entries_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    changed_.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) changed_.emplace(key);
}

bool KeyValueStore::Flush() {
    if (changed_.empty()) return true;
    try {
        if (unread_) throw std::runtime_error("it holds data that could not be read");
        if (!damaged_) {
            try {
                if (!database_) ConnectForWriting();
                WriteChanges();
            } catch (const DatabaseError& error) {
                // Damage that only a writer meets would fail every flush, in this and later runs.
                if (!error.IsDamage()) throw;
                ThrowIfUnreadable();
                damaged_ = true;
            }
        }
        if (damaged_) SetAside();
        changed_.clear();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The store {} could not be written: {}", file_.string(), error.what());
        database_.reset();  // rolls back, and lets the next flush start afresh
        return false;
    }
}

void KeyValueStore::Load() {
    FinishSettingAside();
    if (!MayExist(file_)) return;
    try {
        ReadWithoutWriting();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        ThrowIfUnreadable();
        damaged_ = true;
        try {
            SetAside();
        } catch (const std::exception& failure) {
            // Nothing is written into the damaged file meanwhile, and the next flush tries again.
            Log::Error("The store {} is damaged and cannot be set aside yet: {}", file_.string(),
                       failure.what());
            database_.reset();
        }
    }
}

void KeyValueStore::Connect(const std::string& name, int flags) {
    database_.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);
    sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
}

void KeyValueStore::ConnectForWriting() {
    fs::create_directories(file_.parent_path());
    Connect(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute(database_.get(),
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
}

// The rows are read from the table itself, which holds them in the order they were written: a write
// through an index that lost a row gives its new row a number above all others, so where a key
// has two rows the later one is the newer and is kept.
void KeyValueStore::ReadEntries() {
    try {
        Statement rows(database_.get(), "SELECT key, value FROM entries ORDER BY rowid");
        while (rows.NextRow()) Keep(entries_, rows);
    } catch (const DatabaseError& error) {
        if (error.code == SQLITE_ERROR && !HasTable(database_.get())) return;
        if (!error.IsDamage()) throw;
        ReadEachRow();
        throw;
    }
}

// One damaged row stops a reading of them all, so that every row after it is read by itself. Their
// numbers are found in the table and, where a page of the table is lost, in the index of the keys
// too. A file shorter than its header says is refused whole unless the schema may be damaged, which
// lets the pages that are left be read; nothing is written through this connection.
void KeyValueStore::ReadEachRow() {
    Execute(database_.get(), "PRAGMA writable_schema=ON");
    std::set<sqlite3_int64> numbers;
    for (const char* sql : {"SELECT rowid FROM entries NOT INDEXED",
                            "SELECT rowid FROM entries INDEXED BY sqlite_autoindex_entries_1"}) {
        try {
            Statement rows(database_.get(), sql);
            while (rows.NextRow()) numbers.insert(rows.Int64(0));
            break;
        } catch (const DatabaseError& error) {
            // Where the schema itself is lost, the table or its index is not found at all.
            if (!error.IsDamage() && error.code != SQLITE_ERROR) throw;
        }
    }
    entries_.clear();
    for (const sqlite3_int64 number : numbers) {
        try {
            Statement row(database_.get(), "SELECT key, value FROM entries WHERE rowid = ?");
            row.Bind(1, number);
            if (row.NextRow()) Keep(entries_, row);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
        }
    }
}

// Nothing is written before the check, so that a damaged file is set aside as it was found. Without
// a log, the database alone is the whole truth and is read as a file that nothing changes, which
// also leaves no index of a log behind. The index of a log that a crash left behind can be kept in
// memory by a reader that locks everyone else out, where a full disk or a read-only folder forbids
// writing it beside the database.
void KeyValueStore::ReadWithoutWriting() {
    const fs::path log = WithSuffix(file_, "-wal");
    const bool logged =
        (MayExist(log) && fs::file_size(log) > 0) || MayExist(WithSuffix(file_, "-journal"));
    if (!logged) {
        Connect(ImmutableUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        ReadEntries();
    } else {
        try {
            Connect(file_.string(), SQLITE_OPEN_READONLY);
            ReadEntries();
        } catch (const DatabaseError& error) {
            if (error.IsDamage()) throw;
            Connect(file_.string(), SQLITE_OPEN_READWRITE);
            LeaveLogOnClose(database_.get());
            Execute(database_.get(), "PRAGMA locking_mode=EXCLUSIVE");
            ReadEntries();
        }
    }
    CheckIntegrity(database_.get());
    database_.reset();
}

void KeyValueStore::ThrowIfUnreadable() const {
    for (const char* suffix : StoreParts) ReadEveryByte(WithSuffix(file_, suffix));
}

fs::path KeyValueStore::Kept(int number) const {
    return WithSuffix(file_, ".damaged-" + std::to_string(number));
}

fs::path KeyValueStore::Carried(int number) const {
    return WithSuffix(file_, ".carried-" + std::to_string(number));
}

fs::path KeyValueStore::Superseded(int number) const {
    return WithSuffix(file_, ".superseded-" + std::to_string(number));
}

// The rows are written to a new file before the damaged one is moved, so that at every moment one
// of the two holds them: a start that finds the new file finishes what a kill cut short. A
// set-aside that failed is taken up again under its own number, so that the parts of one damaged
// store are kept together and no carried file of this run is left behind.
void KeyValueStore::SetAside() {
    if (database_) LeaveLogOnClose(database_.get());
    database_.reset();
    int number = settingAside_;
    if (number == 0) {
        number = 1;
        while (AnyPartMayExist(Kept(number)) || MayExist(Carried(number))) ++number;
        settingAside_ = number;
    }
    for (const auto& entry : entries_) changed_.insert(entry.first);
    WriteCarried(Carried(number));
    PutCarriedInPlace(number);
    settingAside_ = 0;
    damaged_ = false;
    changed_.clear();
}

// The carried file is kept as the store is, with a log; it is closed with the log folded in, so
// that the file alone is whole. Its header names the file it replaces, for a start after a kill.
void KeyValueStore::WriteCarried(const fs::path& carried) {
    const fs::path scratch = WithSuffix(file_, ".carrying");
    const std::uint32_t replaced = FileNumber(file_).value_or(0);
    try {
        RemoveWithJournals(scratch);
        Connect(scratch.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute(database_.get(), fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                                             "PRAGMA user_version={};"
                                             "CREATE TABLE entries(key TEXT PRIMARY KEY, value)",
                                             static_cast<std::int32_t>(replaced))
                                     .c_str());
        WriteChanges();
        {
            Statement fold(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
            if (fold.NextRow() && fold.Int(0) != 0) {
                throw std::runtime_error("its log could not be folded into " + scratch.string());
            }
        }
        database_.reset();
        if (MayExist(WithSuffix(scratch, "-wal"))) {
            throw std::runtime_error("its log was left beside " + scratch.string());
        }
        fs::rename(scratch, carried);
    } catch (...) {
        database_.reset();
        RemoveWithJournals(scratch);
        throw;
    }
}

void KeyValueStore::PutCarriedInPlace(int number) {
    const fs::path kept = Kept(number);
    for (const char* suffix : StoreParts) {
        const fs::path part = WithSuffix(file_, suffix);
        if (fs::exists(part)) MoveWithoutReplacing(part, WithSuffix(kept, suffix));
    }
    Log::Error("The store {} is damaged and was set aside as {}", file_.string(), kept.string());
    MoveWithoutReplacing(Carried(number), file_);
}

// A carried file is put in place only where the store is gone or is still the file that it was
// carried from: a set-aside that a kill cut short. Any other (a store in place that came later,
// or a file from before carried files named what they replace) is kept under another name.
void KeyValueStore::FinishSettingAside() {
    for (const int number : CarriedNumbers()) {
        const fs::path carried = Carried(number);
        const std::uint32_t origin = UserVersion(carried).value_or(0);
        if (SameFile(carried, file_)) {
            // The kill came between linking it in place and removing its old name.
            fs::remove(carried);
        } else if (!MayExist(file_) || (origin != 0 && origin == FileNumber(file_))) {
            PutCarriedInPlace(number);
        } else {
            KeepAside(number);
        }
    }
}

std::vector<int> KeyValueStore::CarriedNumbers() const {
    constexpr std::size_t MaxDigits = 6;
    const std::string prefix = file_.filename().string() + ".carried-";
    std::vector<int> numbers;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(file_.parent_path(), absent)) {
        const std::string name = entry.path().filename().string();
        const std::string digits = name.substr(std::min(prefix.size(), name.size()));
        if (!name.starts_with(prefix) || digits.empty() || digits.size() > MaxDigits ||
            !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        numbers.push_back(std::stoi(digits));
    }
    if (absent && absent != std::errc::no_such_file_or_directory &&
        absent != std::errc::not_a_directory) {
        throw fs::filesystem_error("cannot list", file_.parent_path(), absent);
    }
    // The newest set-aside took the highest number.
    std::ranges::sort(numbers, std::greater{});
    return numbers;
}

void KeyValueStore::KeepAside(int number) {
    const fs::path carried = Carried(number);
    int free = number;
    while (MayExist(Superseded(free)) && !SameFile(Superseded(free), carried)) ++free;
    MoveWithoutReplacing(carried, Superseded(free));
    Log::Warning("The store {} does not come from the rows in {}, which were kept as {}",
                 file_.string(), carried.string(), Superseded(free).string());
}

void KeyValueStore::WriteChanges() {
    sqlite3* database = database_.get();
    Execute(database, "BEGIN IMMEDIATE");
    for (const std::string& key : changed_) {
        const auto entry = entries_.find(key);
        const bool deleted = entry == entries_.end();
        Statement change(database, deleted ? "DELETE FROM entries WHERE key = ?"
                                           : "REPLACE INTO entries(key, value) VALUES(?, ?)");
        change.Bind(1, key);
        if (!deleted) std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
        change.NextRow();
    }
    Execute(database, "COMMIT");
}

}  // namespace velmoria
