#include "engine/render/image.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zev
{
namespace
{
uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0)
{
    static const std::array<uint32_t, 256> table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n)
        {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each) with its Adler-32 trailer.
std::vector<uint8_t> StoredZlib(std::span<const uint8_t> raw)
{
    std::vector<uint8_t> out{0x78, 0x01};
    std::size_t at = 0;
    do
    {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(n));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(~n));
        out.push_back(static_cast<uint8_t>(~n >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

RgbImage HalfSize(const RgbImage& src)
{
    RgbImage dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.pixels.resize(static_cast<std::size_t>(dst.width) * dst.height * 3);
    auto at = [&](int32_t x, int32_t y, int32_t c)
    {
        x = std::min(x, src.width - 1);
        y = std::min(y, src.height - 1);
        return static_cast<uint32_t>(src.pixels[(static_cast<std::size_t>(y) * src.width + x) * 3 + c]);
    };
    for (int32_t y = 0; y < dst.height; ++y)
        for (int32_t x = 0; x < dst.width; ++x)
            for (int32_t c = 0; c < 3; ++c)
            {
                const uint32_t sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                dst.pixels[(static_cast<std::size_t>(y) * dst.width + x) * 3 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return dst;
}
} // namespace

RgbImage RgbImage::Filled(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b)
{
    RgbImage image;
    image.width = std::max(0, width);
    image.height = std::max(0, height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0; i < image.pixels.size(); i += 3)
    {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
    }
    return image;
}

RgbImage RgbImage::MipLevel(int32_t level) const
{
    RgbImage current = *this;
    for (int32_t i = 0; i < level && (current.width > 1 || current.height > 1); ++i)
        current = HalfSize(current);
    return current;
}

std::vector<uint8_t> EncodePng(const RgbImage& image)
{
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(image.width));
    PutBigEndian(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);

    // Each row starts with filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int32_t y = 0; y < image.height; ++y)
    {
        raw.push_back(0);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    return out;
}
} // namespace zev
