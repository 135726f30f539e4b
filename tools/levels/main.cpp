// velmoria-levels: makes, checks and shows the game's levels. docs/content.md tells how.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Text.h"
#include "levels/ContactSheet.h"
#include "levels/LevelMaker.h"

namespace velmoria {
namespace {

using Arguments = std::span<const std::string_view>;

// Exit codes: 1 when a command ran but something failed, 2 when the command line wasn't
// understood.
constexpr int Failure = 1;
constexpr int BadUsage = 2;
constexpr const char* Usage = R"(usage: velmoria-levels COMMAND

  make [LEVEL...]    derive the levels' rows from their pictures and recipes
  check [LEVEL...]   play the levels; fails unless each is always won and free of faults
  sheet FILE.png     draw all the pictures on one sheet

LEVEL is a number from 1; without any, all levels are taken.
)";

// The levels that the arguments name, out of `count`.
std::vector<int> LevelNumbers(Arguments arguments, int count) {
    std::vector<int> numbers;
    for (const std::string_view argument : arguments) {
        // Text that is no number becomes 0 and so fails the range check below. A level named twice
        // is kept twice.
        numbers.push_back(ParseInt(argument).value_or(0));
        if (numbers.back() < 1 || numbers.back() > count) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is not a level from 1 to {}.", argument, count));
        }
    }
    // Runs only when no level was named.
    for (int number = 1; arguments.empty() && number <= count; ++number) numbers.push_back(number);
    return numbers;
}

// Does the work for each level on all cores, and prints the line of each as soon as its turn comes.
// Returns the results of the levels for which the work did not throw.
template <class Work>
std::vector<TriedLevel> ForEachLevel(const std::vector<int>& numbers, const Work& work) {
    // The tasks are all in place before a worker starts, so the vector no longer grows while
    // threads index into it. Each future stays tied to its task even if the vector moves the tasks
    // as it fills.
    std::vector<std::packaged_task<TriedLevel()>> tasks;
    std::vector<std::future<TriedLevel>> futures;
    for (const int number : numbers) {
        futures.push_back(
            tasks.emplace_back([&work, number] { return work(number); }).get_future());
    }
    // Shared by the workers: each increment hands out an index once, so no task runs twice, and a
    // worker stops when its index is past the end.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
    // Declared after the tasks and the counter, the threads are joined before either is destroyed.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
        });
    }

    std::vector<TriedLevel> results;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        try {
            // Waits for this level even if later ones are done, which keeps the lines in order. An
            // exception from the work is rethrown by get() before anything is appended, so a
            // failed level leaves no entry.
            const TriedLevel& result = results.emplace_back(futures[i].get());
            fmt::print("{}\n", result.report.Line(result.level));
        } catch (const std::exception& error) {
            fmt::print("level {:2}  FAULT: {}\n", numbers[i], error.what());
        }
        std::fflush(stdout);
    }
    return results;
}

// Starts from the rows already in the table, so levels that weren't asked for stay as they are.
// The table is written once, after all the work is done.
int Make(const LevelContent& content, Arguments arguments) {
    const std::vector<Recipe> recipes = content.ReadRecipes();
    const int count = static_cast<int>(recipes.size());
    const std::vector<int> numbers = LevelNumbers(arguments, count);
    LevelRows rows = content.ReadRows();

    // Runs on several threads at once, which share the content and the recipes and only read them.
    const std::vector<TriedLevel> made = ForEachLevel(numbers, [&](int number) {
        return MakeLevel(content, recipes[number - 1], number, count);
    });
    // A level that could not be made keeps its row.
    for (const TriedLevel& result : made) rows[result.level.row.id] = result.level.row;
    // Drops the rows past the end of the chain: with 40 recipes, those with keys above 140.
    rows.erase(rows.upper_bound(PlayableLevel::IdBeforeFirst + count), rows.end());
    content.WriteRows(rows);
    fmt::print("{} levels, {} made\n", numbers.size(), made.size());
    return made.size() == numbers.size() ? 0 : Failure;
}

// Here the number of levels comes from the table's rows, not from the recipes.
int Check(const LevelContent& content, Arguments arguments) {
    const LevelRows rows = content.ReadRows();
    const std::vector<int> numbers = LevelNumbers(arguments, static_cast<int>(rows.size()));
    const std::vector<TriedLevel> checked = ForEachLevel(numbers, [&](int number) {
        const auto row = rows.find(PlayableLevel::IdBeforeFirst + number);
        // ForEachLevel catches this and prints it as the level's fault.
        if (row == rows.end()) throw std::runtime_error("it has no row");
        TriedLevel result{content.Load(row->second)};
        result.report = LevelReport::Of(result.level);
        // Row 105 must lead to 106, but the last row may lead to any row that exists, since the
        // chain turns back there.
        const bool last = std::next(row) == rows.end();
        if (!rows.contains(row->second.next) || (!last && row->second.next != row->first + 1)) {
            result.report.faults.emplace_back("it does not lead on to the next level");
        }
        return result;
    });
    const auto count = [&checked](const auto& holds) {
        return std::ranges::count_if(checked, holds, &TriedLevel::report);
    };
    fmt::print("{} levels, {} won\n", numbers.size(), count(&LevelReport::Won));
    const auto sound = count([](const LevelReport& report) { return report.faults.empty(); });
    // A level whose work threw is missing from `checked` but still counts in `numbers`, so it
    // makes the check fail. So does a table without levels.
    return !numbers.empty() && sound == std::ssize(numbers) ? 0 : Failure;
}

int Sheet(const LevelContent& content, std::string_view file) {
    std::vector<PlayableLevel> levels;
    // Goes by ascending key. One picture that can't be loaded ends the command before anything is
    // written.
    for (const auto& [id, row] : content.ReadRows()) levels.push_back(content.Load(row));
    WriteFile(std::filesystem::absolute(file), DrawContactSheet(levels).EncodePng());
    fmt::print("{} pictures in {}\n", levels.size(), file);
    return 0;
}

int Run(std::string_view command, Arguments arguments) {
    const LevelContent content(VELMORIA_PROJECT_FOLDER);
    if (command == "make") return Make(content, arguments);
    if (command == "check") return Check(content, arguments);
    // With no file or more than one, this falls through to the usage text.
    if (command == "sheet" && arguments.size() == 1) return Sheet(content, arguments[0]);
    const bool asked = command == "--help";
    std::fputs(Usage, asked ? stdout : stderr);
    return asked ? 0 : BadUsage;
}

}  // namespace
}  // namespace velmoria

int main(int argc, char** argv) {
    // Skips the program's name and the command. The minimum keeps the start from passing the end
    // when no command is given.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 2), argv + argc);
    try {
        return velmoria::Run(argc > 1 ? argv[1] : "", arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmoria-levels: {}\n", error.what());
        return velmoria::Failure;
    }
}
