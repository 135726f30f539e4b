// Fetches a PNG or JPEG over http or https and decodes it on the worker. Destroying the download
// aborts it, so one that is a local of a coroutine ends with the coroutine:
//
//     PictureDownload download(url, 10);
//     co_await Until([&] { return download.Poll(); });
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmoria {

class HttpTransfer;
class Job;
class Texture;

class PictureDownload {
public:
    /// Anyone can put anything behind a URL.
    static constexpr std::size_t MaxBytes = std::size_t{8} << 20;
    static constexpr std::size_t MaxPixels = std::size_t{2048} * 2048;
    /// A larger picture is shrunk to fit, or a few dozen of them would fill the memory.
    static constexpr int MaxSide = 512;

    /// Whether it is an absolute http or https address.
    static bool IsWebAddress(std::string_view url);

    PictureDownload(const std::string& url, float timeoutSeconds);
    ~PictureDownload();
    PictureDownload(const PictureDownload&) = delete;
    PictureDownload& operator=(const PictureDownload&) = delete;

    /// Moves the download on without blocking, and returns whether it has ended.
    bool Poll();
    /// Once it has ended: the picture, or null and the reason.
    const std::shared_ptr<Texture>& Picture() const { return picture_; }
    const std::string& Error() const { return error_; }

private:
    void PollTransfer();
    void PollDecoding();

    std::unique_ptr<HttpTransfer> transfer_;
    std::shared_ptr<Job> decoding_;
    /// Shared with the job, which may outlive the download.
    std::shared_ptr<std::shared_ptr<Texture>> decoded_;
    std::shared_ptr<Texture> picture_;
    std::string error_;
};

}  // namespace velmoria
