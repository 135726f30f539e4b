#include "engine/io/PictureDownload.h"

#include <utility>

#include "base/PerRun.h"
#include "engine/async/Worker.h"
#include "engine/host/Host.h"
#include "engine/host/Network.h"
#include "engine/render/Texture.h"

namespace velmoria {

PictureDownload::PictureDownload(const std::string& url, float timeoutSeconds) {
    try {
        transfer_ = Host::Current().Internet().Get({url, timeoutSeconds, MaxBytes});
    } catch (const std::exception& error) {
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
        *decoded = std::make_shared<Texture>(Bitmap::Decode(file, MaxPixels));
    });
}

void PictureDownload::PollDecoding() {
    if (!decoding_->Done()) return;
    try {
        std::exchange(decoding_, nullptr)->ThrowIfFailed();
        // Moved, so that the worker is never the last to hold a texture that has been drawn.
        picture_ = std::move(*decoded_);
    } catch (const std::exception& error) {
        error_ = error.what();
    }
}

}  // namespace velmoria
