#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace velmoria {
namespace {

// While it lives no file can grow, also for root, whom permissions would not stop.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit nothing{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

// While it lives, every read of the third page of a database fails, as on a disk that cannot read
// a sector. The index of the keys is there, which reading the rows never needs.
class UnreadableIndex {
public:
    UnreadableIndex() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "unreadable-index";
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~UnreadableIndex() {
        sqlite3_vfs_register(real_, 1);
        sqlite3_vfs_unregister(&vfs_);
    }
    UnreadableIndex(const UnreadableIndex&) = delete;
    UnreadableIndex& operator=(const UnreadableIndex&) = delete;

private:
    static constexpr sqlite3_int64 PageSize = 4096;

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
        const int result = real_->xOpen(real_, name, file, flags, out);
        if (result != SQLITE_OK || (flags & SQLITE_OPEN_MAIN_DB) == 0) return result;
        realMethods_ = file->pMethods;
        methods_ = *realMethods_;
        methods_.xRead = &Read;
        file->pMethods = &methods_;
        return result;
    }
    static int Read(sqlite3_file* file, void* into, int bytes, sqlite3_int64 offset) {
        if (offset < 3 * PageSize && offset + bytes > 2 * PageSize) return SQLITE_IOERR_READ;
        return realMethods_->xRead(file, into, bytes, offset);
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline const sqlite3_io_methods* realMethods_ = nullptr;
    static inline sqlite3_io_methods methods_{};
    sqlite3_vfs vfs_{};
};

// While it lives, the reads of some bytes of one file fail, as on a disk that does not answer now.
// SQLite, and whoever else reads the file, reads it through pread64, which this program puts in
// front of the system's.
class FailingReads {
public:
    FailingReads(const std::filesystem::path& file, off64_t from, off64_t to) {
        struct stat status{};
        if (stat(file.c_str(), &status) != 0) ADD_FAILURE() << "no " << file;
        failing = {status.st_dev, status.st_ino, from, to};
    }
    ~FailingReads() { failing.reset(); }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    struct Range {
        dev_t device;
        ino_t file;
        off64_t from;
        off64_t to;
    };
    static inline std::optional<Range> failing;
};

class KeyValueStoreTest : public testing::Test {
protected:
    std::optional<std::string> Stored() { return KeyValueStore(file).Text("save"); }
    void Store(const std::string& text) { KeyValueStore(file).SetText("save", text); }

    struct FullDiskRun {
        std::optional<std::string> read;
        bool flushed = true;
    };
    /// Opens the store into `store` on a full disk, reads it, sets `key` and flushes.
    FullDiskRun OpenOnAFullDisk(std::optional<KeyValueStore>& store, const std::string& key) {
        const FullDisk full;
        store.emplace(file);
        FullDiskRun run{store->Text("save")};
        store->SetText(key, "new");
        run.flushed = store->Flush();
        return run;
    }

    LogCapture log;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "odd?#%41" / "store.db";
};

TEST_F(KeyValueStoreTest, KeepsTypesAndDeletionsAcrossRuns) {
    const std::string odd("沙\0'; DROP TABLE entries", 25);
    {
        KeyValueStore store(file);
        store.SetText(odd, odd);
        store.SetText("digits", "12");
        store.SetText("empty", "");
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Flush());
        store.Delete("gone");
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.Text(odd), odd);
    EXPECT_EQ(store.Text("digits"), "12");
    EXPECT_EQ(store.Int("digits"), std::nullopt);
    EXPECT_EQ(store.Text("empty"), "");
    EXPECT_EQ(store.Int("int"), -7);
    EXPECT_EQ(store.Float("float"), 2.0f);
    EXPECT_FALSE(store.Has("gone"));
}

TEST_F(KeyValueStoreTest, AFullDiskKeepsTheOldDataAndTheNextFlushMakesItGood) {
    Store("old");
    std::optional<KeyValueStore> store;
    const FullDiskRun run = OpenOnAFullDisk(store, "save");
    EXPECT_EQ(run.read, "old");
    EXPECT_FALSE(run.flushed);
    EXPECT_EQ(Stored(), "old");
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Stored(), "new");
    EXPECT_TRUE(log.TakeErrors("could not be written"));
}

TEST_F(KeyValueStoreTest, AFolderThatCannotBeMadeFailsOnlyUntilItCan) {
    WriteFile(file.parent_path(), "a file in the folder's place");
    KeyValueStore store(file);
    store.SetText("save", "first");
    EXPECT_FALSE(store.Flush());
    std::filesystem::remove(file.parent_path());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Stored(), "first");
    EXPECT_TRUE(log.TakeErrors("could not be written"));
}

// A kill in a first start can leave an empty file, or a database without its table.
TEST_F(KeyValueStoreTest, AStoreWithoutItsTableHoldsNothingAndIsWritten) {
    for (const bool header : {false, true}) {
        SCOPED_TRACE(header ? "a header alone" : "an empty file");
        std::filesystem::remove_all(file.parent_path());
        WriteFile(file, "");
        if (header) {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            sqlite3_exec(database, "PRAGMA user_version=1", nullptr, nullptr, nullptr);
            sqlite3_close(database);
        }
        EXPECT_EQ(Stored(), std::nullopt);
        Store("fresh");
        EXPECT_EQ(Stored(), "fresh");
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    }
}

TEST_F(KeyValueStoreTest, EveryFileThatIsNoDatabaseIsSetAside) {
    for (const std::string number : {"1", "2"}) {
        WriteFile(file, "not a database, number " + number);
        Store("fresh");
        EXPECT_EQ(Stored(), "fresh");
    }
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "not a database, number 1");
    EXPECT_EQ(ReadFile(file.string() + ".damaged-2"), "not a database, number 2");
    EXPECT_TRUE(log.TakeErrors("set aside"));
}

// The third page is the index of the keys, which reading all the rows never looks at: only the
// check of the file's integrity, or a write, meets the damage.
void DamageTheIndex(const std::filesystem::path& file) {
    constexpr std::size_t PageSize = 4096;
    WriteFile(file, ReadFile(file).replace(2 * PageSize, PageSize, PageSize, 'x'));
}

TEST_F(KeyValueStoreTest, DamageInTheIndexMovesAllEntriesToANewFile) {
    Store("old");
    KeyValueStore(file).SetInt("untouched", 7);
    DamageTheIndex(file);
    ASSERT_EQ(Stored(), "old");

    Store("new");
    EXPECT_EQ(log.TakeErrors("set aside"), 1);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_EQ(Stored(), "new");
    EXPECT_EQ(KeyValueStore(file).Int("untouched"), 7);
}

// The rows of each table, in the order the table holds them, and SQLite's verdict on the file.
std::string Examine(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string seen;
    const auto add = [](void* into, int, char** values, char**) {
        *static_cast<std::string*>(into) += std::string(values[0] ? values[0] : "null") + "\n";
        return 0;
    };
    sqlite3_exec(database,
                 "SELECT key || '=' || value FROM entries ORDER BY rowid; PRAGMA integrity_check",
                 add, &seen, nullptr);
    sqlite3_close(database);
    return seen;
}

// Cut inside its last page, the index of the keys, a store of three pages still reads: SQLite takes
// the missing bytes for zeros, and the index for one that lists no key. A run that did not notice
// then wrote past the index, and left the old row beside the new one.
std::string CutTheIndexAndWritePastIt(const std::filesystem::path& file) {
    constexpr std::size_t PageSize = 4096;
    EXPECT_EQ(std::filesystem::file_size(file), 3 * PageSize);
    std::filesystem::resize_file(file, 10'000);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "REPLACE INTO entries VALUES('save', 'level 9, 4321 coins, today')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    return ReadFile(file);
}

TEST_F(KeyValueStoreTest, AStoreThatFailsItsIntegrityCheckIsSetAsideWholeWithItsNewestRows) {
    {
        KeyValueStore store(file);
        store.SetText("save", "level 9, 4321 coins, yesterday");
        store.SetInt("ads", 2);
    }
    const std::string damaged = CutTheIndexAndWritePastIt(file);
    ASSERT_THAT(Examine(file),
                testing::AllOf(testing::StartsWith("ads=2\nsave=level 9, 4321 coins, yesterday\n"
                                                   "save=level 9, 4321 coins, today\n"),
                               testing::HasSubstr("missing from index")));

    KeyValueStore(file).SetInt("ads", 3);
    EXPECT_EQ(log.TakeErrors("set aside"), 1);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged) << "not set aside whole";
    EXPECT_EQ(Examine(file), "save=level 9, 4321 coins, today\nads=3\nok\n");

    const KeyValueStore later(file);
    EXPECT_EQ(later.Text("save"), "level 9, 4321 coins, today");
    EXPECT_EQ(later.Int("ads"), 3);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-2"));
}

TEST_F(KeyValueStoreTest, ADamagedStoreOnAFullDiskIsReadAndLeftAsItIsUntilItCanBeSetAside) {
    Store("level 9, 4321 coins, yesterday");
    const std::string damaged = CutTheIndexAndWritePastIt(file);
    std::optional<KeyValueStore> store;
    const FullDiskRun run = OpenOnAFullDisk(store, "ads");
    EXPECT_EQ(run.read, "level 9, 4321 coins, today");
    EXPECT_FALSE(run.flushed);
    EXPECT_TRUE(ReadFile(file) == damaged) << "written into";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_TRUE(log.TakeErrors("cannot be set aside yet"));
    EXPECT_TRUE(log.TakeErrors("could not be written"));

    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(log.TakeErrors("set aside"), 1);
    EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged);
    EXPECT_EQ(Examine(file), "ads=new\nsave=level 9, 4321 coins, today\nok\n");
}

// A carried file names the file that it replaces by its number in the file system, as a set-aside
// writes it.
void CarryFor(const std::filesystem::path& carried, const std::filesystem::path& replaced) {
    struct stat status{};
    ASSERT_EQ(stat(replaced.c_str(), &status), 0);
    sqlite3* database = nullptr;
    sqlite3_open(carried.c_str(), &database);
    const std::string sql =
        "PRAGMA user_version=" + std::to_string(static_cast<std::int32_t>(status.st_ino));
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// Unlike ReadFile, lets a test go on where a file is missing.
std::string BytesOf(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? ReadFile(path) : "missing";
}

std::string StoreWith(const std::string& save) {
    const TemporaryFolder other;
    KeyValueStore(other.Path() / "store.db").SetText("save", save);
    return ReadFile(other.Path() / "store.db");
}

TEST_F(KeyValueStoreTest, ASetAsideThatAKillCutShortIsFinishedWithNothingLostOrKeptTwice) {
    Store("level 9, 4321 coins, yesterday");
    const std::string damaged = CutTheIndexAndWritePastIt(file);
    const std::string carried = StoreWith("level 9, 4321 coins, today");
    // The damaged store's files in the order they are moved; the log and its index are never opened
    // again, so any bytes stand for them.
    const std::vector<std::pair<std::string, std::string>> parts{
        {"-wal", "its log"}, {"-shm", "the log's index"}, {"", damaged}};
    const std::string store = file.string();
    // -1: killed while the rows were being written; 0 to 3: after they were, with that many parts
    // moved. Where a file system refuses a rename that may not replace, a move is a link and then
    // a remove, and a kill between the two leaves the next part, or at 3 the carried file, under
    // both its names.
    for (int moved = -1; moved <= 3; ++moved) {
        for (const bool linked : {false, true}) {
            if (moved < 0 && linked) continue;
            SCOPED_TRACE("moved: " + std::to_string(moved) + (linked ? ", linked" : ""));
            std::filesystem::remove_all(file.parent_path());
            std::filesystem::create_directories(file.parent_path());
            if (moved < 0) {
                WriteFile(store, damaged);
                WriteFile(store + ".carrying", carried.substr(0, 5000));
                WriteFile(store + ".carrying-journal", "half a transaction");
            } else {
                for (int part = 0; part < 3; ++part) {
                    const auto& [suffix, bytes] = parts[part];
                    const std::string kept = store + ".damaged-1" + suffix;
                    WriteFile(part < moved ? kept : store + suffix, bytes);
                    if (part == moved && linked)
                        std::filesystem::create_hard_link(store + suffix, kept);
                }
                WriteFile(store + ".carried-1", carried);
                CarryFor(store + ".carried-1", moved < 3 ? store : store + ".damaged-1");
                if (moved == 3 && linked)
                    std::filesystem::create_hard_link(store + ".carried-1", store);
            }

            EXPECT_EQ(KeyValueStore(file).Text("save"), "level 9, 4321 coins, today");
            EXPECT_EQ(log.TakeErrors("set aside"), moved == 3 && linked ? 0 : 1);
            EXPECT_TRUE(BytesOf(store + ".damaged-1") == damaged);
            if (moved >= 0) EXPECT_EQ(BytesOf(store + ".damaged-1-wal"), "its log");
            for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
                const std::string name = entry.path().filename();
                EXPECT_TRUE(name == "store.db" || name.starts_with("store.db.damaged-1")) << name;
            }
            if (std::filesystem::exists(file)) EXPECT_EQ(std::filesystem::hard_link_count(file), 1);
        }
    }
}

TEST_F(KeyValueStoreTest, NothingThatWasSetAsideIsReplacedWhenAKillCutTheMovingShort) {
    // A kill between the moves of an earlier set-aside left one of its files kept and the damaged
    // database in its place.
    for (const std::string kept : {"-wal", "-shm", ""}) {
        SCOPED_TRACE("kept: damaged-1" + kept);
        std::filesystem::remove_all(file.parent_path());
        Store("old");
        DamageTheIndex(file);
        const std::string keptBefore = "the newest transactions";
        WriteFile(file.string() + ".damaged-1" + kept, keptBefore);

        Store("new");
        EXPECT_EQ(log.TakeErrors("set aside"), 1);
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-1" + kept) == keptBefore) << "replaced";
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged-2"));
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-3"));
        EXPECT_EQ(Stored(), "new");
    }
}

TEST_F(KeyValueStoreTest, ACarriedFileThatTheStoreDoesNotComeFromIsKeptAsideAndReplacesNothing) {
    const std::string store = file.string();
    const std::string old = StoreWith("level 9, yesterday");
    struct Left {
        const char* what;
        int number;
        std::vector<const char*> kept;  ///< the damaged store's parts that were set aside
    };
    // A set-aside that failed once it had moved the log, and one that took the next number and
    // succeeded; and one that a kill cut short, finished since, whose first kept files the player
    // removed.
    for (const Left& left : {Left{"failed, then set aside again", 1, {"-wal", "2"}},
                             Left{"cut short, then finished", 2, {"2"}}}) {
        SCOPED_TRACE(left.what);
        std::filesystem::remove_all(file.parent_path());
        Store("level 12, today");
        for (const std::string kept : left.kept) {
            WriteFile(store + (kept == "2" ? ".damaged-2" : ".damaged-1" + kept), "damaged");
        }
        const std::string carried = store + ".carried-" + std::to_string(left.number);
        WriteFile(carried, old);
        CarryFor(carried, store + ".damaged-2");
        const std::string carriedBytes = ReadFile(carried);

        for (int start = 0; start < 2; ++start) {
            KeyValueStore today(file);
            EXPECT_EQ(today.Text("save"), "level 12, today");
            today.SetInt("start", start);
        }
        EXPECT_FALSE(std::filesystem::exists(carried));
        const std::string aside = store + ".superseded-" + std::to_string(left.number);
        EXPECT_TRUE(BytesOf(aside) == carriedBytes);
        EXPECT_EQ(log.Count("were kept as " + aside), 1);
        EXPECT_FALSE(std::filesystem::exists(store + ".damaged-3"));
    }
}

TEST_F(KeyValueStoreTest, EveryRowThatCanStillBeReadIsCarried) {
    constexpr std::size_t PageSize = 4096;
    // The value written first runs on from the fourth page to the seventh, and the save is on the
    // second: a part of the long value is lost, in the middle or at the end of the file.
    const struct {
        const char* damage;
        std::function<void(std::string&)> apply;
    } cases[] = {
        {"a page zeroed",
         [](std::string& bytes) { bytes.replace(4 * PageSize, PageSize, PageSize, '\0'); }},
        {"the file cut", [](std::string& bytes) { bytes.resize(5 * PageSize); }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(file.parent_path());
        {
            KeyValueStore store(file);
            store.SetText("before", std::string(20'000, 'x'));
            ASSERT_TRUE(store.Flush());
            store.SetText("save", "level 9, 4321 coins");
            store.SetInt("ads", 2);
        }
        std::string bytes = ReadFile(file);
        ASSERT_EQ(bytes.size(), 7 * PageSize);
        apply(bytes);
        WriteFile(file, bytes);

        KeyValueStore(file).SetInt("ads", 3);
        EXPECT_EQ(log.TakeErrors("set aside"), 1);
        const KeyValueStore later(file);
        EXPECT_EQ(later.Text("save"), "level 9, 4321 coins");
        EXPECT_EQ(later.Int("ads"), 3);
        EXPECT_FALSE(later.Has("before"));
    }
}

TEST_F(KeyValueStoreTest, ACheckThatCannotReadTheFileFindsNoDamageAndWritesNothing) {
    Store("level 9, 4321 coins");
    const std::string before = ReadFile(file);
    {
        const UnreadableIndex unreadable;
        KeyValueStore store(file);
        EXPECT_EQ(store.Text("save"), "level 9, 4321 coins");
        store.SetText("save", "a new game");
    }
    EXPECT_TRUE(ReadFile(file) == before) << "written into";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_TRUE(log.TakeErrors("cannot be read"));
    EXPECT_TRUE(log.TakeErrors("could not be written"));
}

// SQLite reports a read that the disk refused as damage.
TEST_F(KeyValueStoreTest, AStoreThatTheDiskDoesNotGiveNowIsLeftAsItIsAndReadInTheNextRun) {
    Store("level 9, 4321 coins");
    const std::string before = ReadFile(file);
    {
        // The second page holds the rows.
        const FailingReads failing(file, 4096, 8192);
        for (int attempt = 0; attempt < 2; ++attempt) {
            KeyValueStore store(file);
            EXPECT_FALSE(store.Has("save"));
            store.SetText("save", "a new game");
            EXPECT_FALSE(store.Flush());
        }
    }
    EXPECT_TRUE(ReadFile(file) == before) << "written into";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_EQ(log.TakeErrors("cannot be read at byte 4096: Input/output error"), 2);
    EXPECT_EQ(log.TakeErrors("could not be written"), 2 * 2);
    EXPECT_EQ(Stored(), "level 9, 4321 coins");
}

TEST_F(KeyValueStoreTest, ADamagedStoreIsSetAsideByteForByteWhateverItsJournal) {
    for (const std::string journal : {"WAL", "DELETE"}) {
        SCOPED_TRACE(journal);
        std::filesystem::remove_all(file.parent_path());
        Store("level 9, 4321 coins");
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, ("PRAGMA journal_mode=" + journal).c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_close(database);
        DamageTheIndex(file);
        const std::string damaged = ReadFile(file);

        KeyValueStore(file).SetInt("ads", 3);
        EXPECT_EQ(log.TakeErrors("set aside"), 1);
        EXPECT_TRUE(ReadFile(file.string() + ".damaged-1") == damaged) << "not set aside whole";
        for (const char* made : {"-wal", "-shm", "-journal"}) {
            EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1" + made)) << made;
        }
        // Kept with a log, as every store is: the header's versions for writing and reading.
        const std::string carried = ReadFile(file);
        EXPECT_EQ(carried.substr(18, 2), "\2\2");
        EXPECT_EQ(Examine(file), "save=level 9, 4321 coins\nads=3\nok\n");
    }
}

TEST_F(KeyValueStoreTest, AStoreThatCouldNotBeReadIsNeverOverwritten) {
    Store("years of progress");
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; INSERT INTO entries VALUES('other', 1)",
                 nullptr, nullptr, nullptr);
    {
        KeyValueStore store(file);
        sqlite3_close(other);
        store.SetText("save", "a new game");
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(Stored(), "years of progress");
    EXPECT_TRUE(log.TakeErrors("cannot be read"));
    EXPECT_TRUE(log.TakeErrors("could not be written"));
}

std::string Payload(int round) {
    return std::string(100'000, static_cast<char>('a' + round % 26)) + std::to_string(round);
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int report) {
    KeyValueStore store(file);
    for (int round = store.Int("round").value_or(0) + 1;; ++round) {
        store.SetInt("round", round);
        store.SetText("save", Payload(round));
        if (!store.Flush() || write(report, &round, sizeof round) < 0) _exit(1);
    }
}

TEST_F(KeyValueStoreTest, AWriterKilledInMidFlushLeavesTheOldOrTheNewValue) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) WriteUntilKilled(file, reports[1]);
        close(reports[1]);

        int flushed = 0;
        ASSERT_GT(read(reports[0], &flushed, sizeof flushed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 137));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(reports[0], &flushed, sizeof flushed) > 0) continue;
        close(reports[0]);

        const KeyValueStore store(file);
        const int round = store.Int("round").value_or(0);
        ASSERT_TRUE(round == flushed || round == flushed + 1) << round << " after " << flushed;
        ASSERT_TRUE(store.Text("save") == Payload(round));
    }
}

}  // namespace
}  // namespace velmoria

// Stands in front of the system's for every reader in this program.
extern "C" ssize_t pread64(int file, void* into, size_t bytes, off64_t at) {
    static const auto real =
        reinterpret_cast<ssize_t (*)(int, void*, size_t, off64_t)>(dlsym(RTLD_NEXT, "pread64"));
    const auto& failing = velmoria::FailingReads::failing;
    struct stat status{};
    if (failing && fstat(file, &status) == 0 && status.st_dev == failing->device &&
        status.st_ino == failing->file && at < failing->to &&
        at + static_cast<off64_t>(bytes) > failing->from) {
        errno = EIO;
        return -1;
    }
    return real(file, into, bytes, at);
}
