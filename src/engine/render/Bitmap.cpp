/*
 * Turns PNG and JPEG files into RGBA pixels and back into PNG, and flips or halves them. Decode
 * picks a decoder by the first bytes; both decoders read the header, have Allocate check the size,
 * and only then decode straight into the bitmap's own memory. Errors of either C library come out
 * as BitmapError.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

namespace velmoria {
namespace {

Bitmap Allocate(std::size_t width, std::size_t height, std::size_t maxPixels) {
    // The sides are checked before the product, which is thus at most 8192 x 8192 and cannot
    // overflow, and the casts to int below lose nothing.
    if (width == 0 || height == 0 || std::max(width, height) > Bitmap::MaxSide ||
        width * height > maxPixels) {
        throw BitmapError(fmt::format("A picture of {} x {} pixels is refused.", width, height));
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Weighted by alpha, so that the colour of a clear pixel does not show.
Color32 Mean(const std::array<Color32, 4>& pixels) {
    int r = 0, g = 0, b = 0, a = 0;
    for (const Color32 pixel : pixels) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }
    // Nothing but clear pixels would mean a division by zero. One opaque red pixel among three
    // clear ones gives r = 65025 / 255 = 255 and alpha 255 / 4 = 63: still full red, only fainter.
    if (a == 0) return {0, 0, 0, 0};
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a / 4)};
}

struct PngImage : png_image {
    // The base is zeroed first, and libpng refuses an image whose version is not set.
    PngImage() : png_image() { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    // Frees what libpng holds even when Check throws halfway through a read.
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw BitmapError(fmt::format("PNG: {}", &message[0]));
    }
};

Bitmap DecodePng(std::string_view file, std::size_t maxPixels) {
    PngImage image;
    image.Check(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    Bitmap bitmap = Allocate(image.width, image.height, maxPixels);
    // Set after the header is read, as that fills in the file's own format; libpng then converts
    // to this one.
    image.format = PNG_FORMAT_RGBA;
    // A stride of 0 means rows without gaps, top row first, which is how the bitmap stores them.
    image.Check(png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr));
    return bitmap;
}

// The library reports an error by jumping out of itself, so it is only ever called through Run.
class JpegDecoder {
public:
    JpegDecoder() {
        // The handlers and client_data are in place before the decoder is created, since creating
        // it can already fail and Abort finds its way back through client_data.
        info.err = jpeg_std_error(&errors_);
        info.client_data = this;
        errors_.error_exit = Abort;
        errors_.emit_message = [](j_common_ptr common, int level) {
            if (level < 0) Abort(common);  // A warning means damaged data.
        };
        // A progressive file may hold any number of scans, and each of them takes its time.
        progress_.progress_monitor = [](j_common_ptr common) {
            if (Of(common).info.input_scan_number > MaxScans) Abort(common);
        };
        Run([this] { jpeg_create_decompress(&info); });
        // Creating the decoder zeroes all of info but err and client_data, so this would be lost
        // if it were set earlier.
        info.progress = &progress_;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&info); }

    // `step` must create nothing that needs destroying.
    void Run(const auto& step) {
        // The first pass gets 0 and goes on to the step; Abort comes back here with 1, and the
        // exception starts from this frame instead of passing through C code. Each Run sets exit_
        // anew, because a jump is valid only while the function that called setjmp has not
        // returned.
        if (setjmp(exit_) != 0) {
            std::array<char, JMSG_LENGTH_MAX> message{};
            errors_.format_message(reinterpret_cast<j_common_ptr>(&info), message.data());
            throw BitmapError(fmt::format("JPEG: {}", message.data()));
        }
        step();
    }

    jpeg_decompress_struct info{};

private:
    static constexpr int MaxScans = 100;

    static JpegDecoder& Of(j_common_ptr common) {
        return *static_cast<JpegDecoder*>(common->client_data);
    }
    [[noreturn]] static void Abort(j_common_ptr common) { std::longjmp(Of(common).exit_, 1); }

    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf exit_{};
};

Bitmap DecodeJpeg(std::string_view file, std::size_t maxPixels) {
    JpegDecoder decoder;
    jpeg_decompress_struct& info = decoder.info;
    decoder.Run([&] {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
        jpeg_read_header(&info, TRUE);
    });
    // Made between the two runs, so that no jump skips the destructor of the bitmap or of an
    // exception from Allocate.
    Bitmap bitmap = Allocate(info.image_width, info.image_height, maxPixels);
    decoder.Run([&] {
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        // Each read moves output_scanline on by the row it delivered, so the row pointer is worked
        // out afresh every time.
        while (info.output_scanline < info.output_height) {
            auto* row =
                reinterpret_cast<JSAMPROW>(&bitmap.At(0, static_cast<int>(info.output_scanline)));
            jpeg_read_scanlines(&info, &row, 1);
        }
    });
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view file, std::size_t maxPixels) {
    if (file.starts_with("\x89PNG")) return DecodePng(file, maxPixels);
    if (file.starts_with("\xff\xd8")) return DecodeJpeg(file, maxPixels);
    throw BitmapError("The picture is neither a PNG nor a JPEG.");
}

std::string Bitmap::EncodePng() const {
    PngImage image;
    image.width = width_;
    image.height = height_;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces it with the size used, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    image.Check(
        png_image_write_to_memory(&image, file.data(), &size, 0, pixels_.data(), 0, nullptr));
    file.resize(size);
    return file;
}

void Bitmap::FlipVertically() {
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&At(0, top), &At(0, top) + width_, &At(0, bottom));
    }
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        for (int x = 0; x < half.width_; ++x) {
            // An odd last column or row is paired with itself. A width of 5 gives 3, and x = 2
            // reads column 4 twice, as column 5 does not exist.
            const int right = std::min(2 * x + 1, width_ - 1);
            const int below = std::min(2 * y + 1, height_ - 1);
            half.At(x, y) =
                Mean({At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)});
        }
    }
    return half;
}

}  // namespace velmoria
