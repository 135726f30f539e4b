#include "journeys/GameProcess.h"

#include <array>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"

namespace velmoria {
namespace {

constexpr int CouldNotStart = 127;

rlimit OwnFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    return limit;
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& dataHome, Disk disk, Display display) {
    const std::string dataSetting = "XDG_DATA_HOME=" + dataHome.string();
    const std::string cacheSetting = "XDG_CACHE_HOME=" + dataHome.string();
    // The leak checker would report the few leaks of the graphics driver.
    std::array<const char*, 6> environment{
        dataSetting.c_str(),           cacheSetting.c_str(),        "SDL_AUDIODRIVER=dummy",
        "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=offscreen", nullptr};
    // Without that driver, SDL looks for a display and finds none in this environment.
    if (display == Display::Missing) environment[4] = nullptr;
    rlimit fileSize = OwnFileSizeLimit();
    if (disk == Disk::Full) fileSize.rlim_cur = 0;

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) Fail("Cannot make a pipe");
    pipe_ = ends[0];
    id_ = fork();
    if (id_ < 0) Fail("Cannot start {}", GAME_PROGRAM);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // A write beyond the limit then fails, as it does on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        execle(GAME_PROGRAM, GAME_PROGRAM, nullptr, environment.data());
        _exit(CouldNotStart);
    }
    close(ends[1]);
}

GameProcess::~GameProcess() {
    if (id_ > 0) End(SIGKILL);
    close(pipe_);
}

void GameProcess::FreeTheDisk() const {
    const rlimit limit = OwnFileSizeLimit();
    if (prlimit(id_, RLIMIT_FSIZE, &limit, nullptr) != 0) Fail("Cannot lift the file size limit");
}

bool GameProcess::Terminate() {
    const int status = End(SIGTERM);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

int GameProcess::AwaitExit() {
    // The signal 0 is none: it only asks whether the process is there.
    const int status = End(0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& GameProcess::Output() {
    std::array<char, 4096> buffer{};
    ssize_t size = 0;
    while ((size = read(pipe_, buffer.data(), buffer.size())) > 0)
        output_.append(buffer.data(), size);
    // Only the end of the process closes the other end of the pipe.
    ended_ = size == 0;
    return output_;
}

int GameProcess::End(int signal) {
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
}

}  // namespace velmoria
