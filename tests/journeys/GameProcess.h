// The real program as a child process, on the off-screen driver and without sound.
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace velmoria {

class GameProcess {
public:
    enum class Disk { Free, Full };

    /// The program keeps its save below `dataHome`. On a full disk no file can be written to.
    explicit GameProcess(const std::filesystem::path& dataHome, Disk disk = Disk::Free);
    /// Kills it without warning, if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void FreeTheDisk() const;
    /// Asks it to end, waits for that, and returns whether it ended with success.
    bool Terminate();
    /// All it has logged so far.
    const std::string& Output();

private:
    int End(int signal);

    pid_t id_ = 0;
    int pipe_ = -1;
    std::string output_;
};

}  // namespace velmoria
