// The real program as a child process, on the off-screen driver or with no display at all, and
// without sound.
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace velmoria {

class GameProcess {
public:
    enum class Disk { Free, Full };
    enum class Display { Offscreen, Missing };

    /// The program keeps its save below `dataHome`. On a full disk no file can be written to.
    explicit GameProcess(const std::filesystem::path& dataHome, Disk disk = Disk::Free,
                         Display display = Display::Offscreen);
    /// Kills it without warning, if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void FreeTheDisk() const;
    /// Asks it to end, waits for that, and returns whether it ended with success.
    bool Terminate();
    /// Waits for it to end by itself, and returns its exit code, or -1 if a signal ended it.
    int AwaitExit();
    /// All it has logged so far.
    const std::string& Output();
    /// Whether it has ended, by itself or killed, as far as the output read so far tells.
    bool HasEnded() const { return ended_; }

private:
    int End(int signal);

    pid_t id_ = 0;
    int pipe_ = -1;
    std::string output_;
    bool ended_ = false;
};

}  // namespace velmoria
