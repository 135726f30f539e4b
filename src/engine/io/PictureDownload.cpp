/*
 * Brings a picture from an address to a texture in two stages, a transfer and then a job that
 * decodes. Repeated calls of Poll carry it from one stage to the next, and it has ended once
 * neither is pending. A failure in either leaves the reason in error_ and the picture null.
 */
#include "engine/io/PictureDownload.h"

#include <algorithm>
#include <utility>

#include "base/PerRun.h"
#include "base/Text.h"
#include "engine/async/Worker.h"
#include "engine/host/Host.h"
#include "engine/host/Network.h"
#include "engine/render/Texture.h"

namespace velmoria {

bool PictureDownload::IsWebAddress(std::string_view url) {
    constexpr std::string_view Separator = "://";
    // Compared as unsigned, so that bytes from 128 up, as in UTF-8, do not count as control
    // characters.
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; })) return false;
    const std::size_t schemeEnd = url.find(Separator);
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    const std::string_view rest = url.substr(schemeEnd + Separator.size());
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/';
}

PictureDownload::PictureDownload(const std::string& url, float timeoutSeconds) {
    try {
        transfer_ = Host::Current().Internet().Get({url, timeoutSeconds, MaxBytes});
    } catch (const std::exception& error) {
        // transfer_ stays null here, so the first Poll already reports the end.
        error_ = error.what();
    }
}

PictureDownload::~PictureDownload() = default;

bool PictureDownload::Poll() {
    if (decoding_) PollDecoding();
    if (transfer_) PollTransfer();
    return !transfer_ && !decoding_;
}

void PictureDownload::PollTransfer() {
    std::optional<HttpResponse> response = transfer_->Poll();
    if (!response) return;
    transfer_.reset();
    error_ = response->error;
    if (!error_.empty()) return;
    decoded_ = std::make_shared<std::shared_ptr<Texture>>();
    decoding_ = PerRun<Worker>().Add([decoded = decoded_, file = std::move(response->body)] {
        // A longer side of 2000 goes to 1000 and then 500, which fits MaxSide.
        Bitmap bitmap = Bitmap::Decode(file, MaxPixels);
        while (std::max(bitmap.Width(), bitmap.Height()) > MaxSide) bitmap = bitmap.Halved();
        *decoded = std::make_shared<Texture>(std::move(bitmap));
    });
}

void PictureDownload::PollDecoding() {
    if (!decoding_->Done()) return;
    try {
        // decoding_ is emptied before anything is thrown, so that a failed job also counts as
        // ended.
        std::exchange(decoding_, nullptr)->ThrowIfFailed();
        // Moved, so that the worker is never the last to hold a texture that has been drawn.
        picture_ = std::move(*decoded_);
    } catch (const std::exception& error) {
        error_ = error.what();
    }
}

}  // namespace velmoria
