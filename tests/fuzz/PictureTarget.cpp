/*
 * Feeds a file to the picture decoder, once as it is and, for a PNG, once more with its checksums
 * recomputed so that changed data gets past them. A refusal by the decoder is fine. A picture that
 * gets through must not be empty or exceed the pixel limit of downloads, and is then halved and
 * made into a texture.
 */
#include <zlib.h>

#include "base/Log.h"
#include "engine/io/PictureDownload.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "fuzz/Targets.h"

namespace velmoria::fuzz {
namespace {

/// Random changes never get past a PNG's checksums, as a forged file would.
std::string WithChecksumsMended(std::string png) {
    constexpr std::size_t Signature = 8;
    constexpr std::size_t Word = 4;  // a chunk: length, type, data, checksum of type and data
    auto* bytes = reinterpret_cast<unsigned char*>(png.data());
    // Walks from chunk to chunk and rewrites each checksum in place; the size of the file stays
    // the same.
    for (std::size_t at = Signature; at + Word <= png.size();) {
        std::size_t length = 0;
        // PNG numbers have their highest byte first, which is also why the checksum is written
        // from shift 24 down.
        for (std::size_t i = 0; i < Word; ++i) length = length << 8 | bytes[at++];
        // The type, the data and the checksum must still fit; a chunk with a false length ends the
        // walk and the rest stays as it was.
        if (at + length + 2 * Word > png.size()) break;
        // The position is now at the type. An IHDR chunk of length 13 has its checksum taken over
        // 4 + 13 = 17 bytes.
        const uLong checksum = crc32_z(0, bytes + at, Word + length);
        at += Word + length;
        for (int shift = 24; shift >= 0; shift -= 8) bytes[at++] = checksum >> shift & 0xFF;
    }
    return png;
}

void Decode(std::string_view file) {
    Bitmap bitmap;
    try {
        bitmap = Bitmap::Decode(file, PictureDownload::MaxPixels);
    } catch (const BitmapError&) {
        return;
    }
    const std::size_t pixels = bitmap.Pixels().size();
    if (pixels == 0 || pixels > PictureDownload::MaxPixels) Fail("{} pixels were let in", pixels);
    const Texture texture(bitmap.Halved());
}

}  // namespace

void DecodePicture(std::string_view file) {
    Decode(file);
    if (file.starts_with("\x89PNG")) Decode(WithChecksumsMended(std::string(file)));
}

}  // namespace velmoria::fuzz
