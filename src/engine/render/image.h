#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zev
{
/// An 8-bit RGB picture, rows from the top, three bytes per pixel.
struct RgbImage
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels; // width × height × 3

    /// A picture of one colour.
    [[nodiscard]] static RgbImage Filled(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b);
    /// Mip level `level` (0 is the picture itself): each level halves both sides (at least 1 pixel),
    /// averaging 2×2 blocks of the level above; a negative level gives level 0.
    [[nodiscard]] RgbImage MipLevel(int32_t level) const;
};

/// The picture as a PNG file (8-bit RGB, no interlace). The image data are stored, not compressed:
/// a capture stand-in needs no smaller files.
[[nodiscard]] std::vector<uint8_t> EncodePng(const RgbImage& image);
} // namespace zev
