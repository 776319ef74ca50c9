/*
 * Tests the camera list, lightmaps, static batching, renderer meshes, images, PNG output and
 * screen captures. The PNG test does not compare with a stored file: it takes the output apart
 * with the small readers at the top. Chunks splits the file and checks each CRC, Unstore unwraps
 * the IDAT payload, and the test then looks at single bytes of the rows. These readers handle just
 * the form the writer is expected to produce, so a writer that really compressed its data would
 * fail in Unstore.
 */
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/static_batching.h"
#include "engine/template.h"
#include "engine/world.h"

#include <gtest/gtest.h>
#include <string>

namespace zev
{
namespace
{
// Joins four bytes, the most significant first: 00 00 05 00 gives 5 * 256 = 1280. Each byte is
// widened before its shift, as a plain byte would become a signed int and could overflow at 24
// bits. The caller must make sure that at + 3 is within the vector.
uint32_t ReadBigEndian(const std::vector<uint8_t>& b, std::size_t at)
{
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Bit by bit, independent of the writer's table.
uint32_t SlowCrc32(const uint8_t* data, std::size_t n)
{
    // The CRC-32 of PNG starts from all ones and is inverted at the end. In the inner loop, 0 -
    // (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is mixed in
    // without a branch.
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i)
    {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

struct Chunk
{
    std::string type;
    std::vector<uint8_t> data;
};

// Splits a PNG into chunks, checking each CRC.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& png)
{
    std::vector<Chunk> chunks;
    // Skips the 8-byte signature. Every chunk then takes 12 bytes besides its data: 4 for the
    // length, 4 for the type and 4 for the CRC.
    std::size_t at = 8;
    while (at + 12 <= png.size())
    {
        const uint32_t length = ReadBigEndian(png, at);
        Chunk c;
        c.type.assign(png.begin() + at + 4, png.begin() + at + 8);
        c.data.assign(png.begin() + at + 8, png.begin() + at + 8 + length);
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the count length + 4.
        EXPECT_EQ(ReadBigEndian(png, at + 8 + length), SlowCrc32(&png[at + 4], length + 4)) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    // Fails when bytes are left over after the last whole chunk.
    EXPECT_EQ(at, png.size());
    return chunks;
}

// The payload of a zlib stream made of stored blocks only.
std::vector<uint8_t> Unstore(const std::vector<uint8_t>& z)
{
    std::vector<uint8_t> out;
    // The first two bytes are the zlib header; the blocks follow.
    std::size_t at = 2;
    for (bool last = false; !last;)
    {
        // Bit 0 of a block's first byte marks the last block, and the next two bits, mask 6, give
        // its type, where 0 means stored.
        last = (z.at(at) & 1) != 0;
        EXPECT_EQ(z[at] & 6, 0) << "not a stored block";
        // The length has 16 bits with the low byte first, unlike the numbers of the PNG around it.
        // Its complement follows, so the two must differ in all 16 bits. One block therefore holds
        // at most 65535 bytes.
        const std::size_t n = z.at(at + 1) | (z.at(at + 2) << 8);
        EXPECT_EQ(n ^ 0xFFFF, static_cast<std::size_t>(z.at(at + 3) | (z.at(at + 4) << 8)));
        out.insert(out.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
        // Five bytes of block header, one for the flags and two each for the length and its
        // complement, then the data.
        at += 5 + n;
    }
    EXPECT_EQ(at + 4, z.size()); // the Adler-32 trailer
    return out;
}
} // namespace

TEST(CameraTest, EnabledCamerasOnActiveObjectsAreListedByDepthThenId)
{
    Engine engine;
    // Created first but expected last: its depth outranks its lower id. The cameras first and
    // second keep equal depths, so their ids decide.
    auto& far = engine.CreateObject("far").AddComponent<Camera>();
    far.depth = 2;
    auto& first = engine.CreateObject("first").AddComponent<Camera>();
    auto& second = engine.CreateObject("second").AddComponent<Camera>();
    auto& disabled = engine.CreateObject("disabled").AddComponent<Camera>();
    disabled.SetEnabled(false);
    auto& hidden = engine.CreateObject("hidden").AddComponent<Camera>();
    hidden.gameObject().SetActive(false);

    EXPECT_EQ(Camera::AllEnabled(), (std::vector<Camera*>{&first, &second, &far}));
}

TEST(CameraTest, ALayerAboveThirtyOneUsesItsLowFiveBits)
{
    Engine engine;
    auto& camera = engine.CreateObject("cam").AddComponent<Camera>();
    camera.cullingMask = 1 << 5;
    EXPECT_TRUE(camera.SeesLayer(5));
    // 37 & 31 is 5, so layer 37 tests the same bit as layer 5.
    EXPECT_TRUE(camera.SeesLayer(37));
    EXPECT_FALSE(camera.SeesLayer(4));
    // -1 has every bit set, which includes the sign bit that stands for layer 31.
    camera.cullingMask = -1;
    EXPECT_TRUE(camera.SeesLayer(31));
}

TEST(LightmapSettingsTest, TheListBelongsToTheEngineThatSetIt)
{
    {
        Engine engine;
        LightmapSettings::SetLightmaps({{"scene_far", "scene_dir"}});
        ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
        EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, "scene_far");
    }
    Engine next;
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST(StaticBatchingTest, MarksEveryRendererBelowTheRootAndNoOther)
{
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& child = engine.CreateObject("child");
    child.transform().SetParent(&root.transform());
    // The inactive child must still be marked, so Combine returns 2: the root's own renderer and
    // this one.
    child.SetActive(false);
    GameObject& outside = engine.CreateObject("outside");
    auto& a = root.AddComponent<Renderer>();
    auto& b = child.AddComponent<Renderer>();
    auto& c = outside.AddComponent<Renderer>();

    EXPECT_EQ(StaticBatching::Combine(root), 2);
    EXPECT_TRUE(a.isStaticBatched());
    EXPECT_TRUE(b.isStaticBatched());
    EXPECT_FALSE(c.isStaticBatched());
}

TEST(RendererMeshTest, ATemplateNamesTheMeshACopyKeepsItAndAssigningShares)
{
    Engine engine;
    auto tpl = Template::FromJson(R"({"name":"weapon","components":[],"children":[
        {"name":"mod_sword","components":[{"type":"Renderer","mesh":"sword_01"}]},
        {"name":"bare","components":[{"type":"Renderer","mesh":""}]}]})");
    ASSERT_TRUE(tpl) << tpl.error().message;
    GameObject& weapon = engine.world().Instantiate(**tpl);
    Renderer* sword = weapon.transform().Find("mod_sword")->GetComponent<Renderer>();
    Renderer* bare = weapon.transform().Find("bare")->GetComponent<Renderer>();
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(sword->mesh, nullptr);
    EXPECT_EQ(sword->mesh->name, "sword_01");
    // The template gives an empty mesh name here, which means no mesh rather than a mesh without a
    // name.
    EXPECT_EQ(bare->mesh, nullptr);

    // Copies the live object, not the template, so the mesh has to come across from the renderer
    // itself.
    GameObject& copy = engine.world().Instantiate(weapon);
    const Renderer* copied = copy.transform().Find("mod_sword")->GetComponent<Renderer>();
    ASSERT_NE(copied->mesh, nullptr);
    EXPECT_EQ(copied->mesh->name, "sword_01");

    // An effect takes over the model's shape; the model going away leaves the effect's mesh.
    Renderer& fx = engine.CreateObject("fx").AddComponent<Renderer>();
    fx.mesh = sword->mesh;
    engine.world().DestroyImmediate(weapon);
    ASSERT_NE(fx.mesh, nullptr);
    EXPECT_EQ(fx.mesh->name, "sword_01");
}

TEST(ImageTest, EachMipLevelAveragesTwoByTwoBlocksOfTheLevelAbove)
{
    // Four by two pixels of three bytes each. Only the reds are set, at every third byte, so
    // pixels[0] and pixels[3] of the half-size image are the reds of its two pixels.
    RgbImage image = RgbImage::Filled(4, 2, 0, 0, 0);
    const uint8_t reds[] = {0, 10, 20, 30, 40, 50, 60, 71};
    for (int i = 0; i < 8; ++i)
        image.pixels[i * 3] = reds[i];

    const RgbImage half = image.MipLevel(1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixels[0], 25); // (0 + 10 + 40 + 50) / 4
    EXPECT_EQ(half.pixels[3], 45); // (20 + 30 + 60 + 71 + 2) / 4, rounded
    // Level 9 is far past the end: 4x2 goes to 2x1 and then 1x1, and a side never drops below 1.
    const RgbImage last = image.MipLevel(9);
    EXPECT_EQ(last.width, 1);
    EXPECT_EQ(last.height, 1);
}

TEST(ImageTest, MipLevelsOfTheFrameHalveWithIntegerDivision)
{
    const RgbImage frame = RgbImage::Filled(1280, 720, 1, 2, 3);
    const RgbImage level2 = frame.MipLevel(2);
    EXPECT_EQ(level2.width, 320);
    EXPECT_EQ(level2.height, 180);
    // Five halvings divide by 32: 1280 / 32 is 40, while 720 / 32 is 22.5 and loses its half. The
    // frame has a single colour, so averaging must leave its blue at 3.
    const RgbImage level5 = frame.MipLevel(5);
    EXPECT_EQ(level5.width, 40);
    EXPECT_EQ(level5.height, 22);
    EXPECT_EQ(level5.pixels[2], 3);
}

TEST(PngTest, APictureIsWrittenAsCheckedChunksWithItsRowsUnfiltered)
{
    struct Case
    {
        int32_t width;
        int32_t height;
    };
    // The second needs more than one stored block.
    for (const Case c : {Case{2, 2}, Case{200, 120}})
    {
        SCOPED_TRACE(c.width);
        RgbImage image = RgbImage::Filled(c.width, c.height, 9, 8, 7);
        // Makes the first pixel differ from the fill, so that a shift in the pixel order shows.
        image.pixels[0] = 200;
        const auto png = EncodePng(image);
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
                  (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        const auto chunks = Chunks(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(ReadBigEndian(chunks[0].data, 0), static_cast<uint32_t>(c.width));
        EXPECT_EQ(ReadBigEndian(chunks[0].data, 4), static_cast<uint32_t>(c.height));
        // After the two sizes come 8 bits per channel, colour type 2 for RGB, and zeros for
        // compression, filter method and no interlacing.
        EXPECT_EQ(std::vector<uint8_t>(chunks[0].data.begin() + 8, chunks[0].data.end()),
                  (std::vector<uint8_t>{8, 2, 0, 0, 0}));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");

        const auto raw = Unstore(chunks[1].data);
        // Each row is one filter byte, 0 for unfiltered, followed by three bytes per pixel. So
        // raw[row] is the second row's filter byte and raw[row + 1] its first red.
        const std::size_t row = static_cast<std::size_t>(c.width) * 3 + 1;
        ASSERT_EQ(raw.size(), row * c.height);
        EXPECT_EQ(raw[0], 0);
        EXPECT_EQ(raw[1], 200);
        EXPECT_EQ(raw[row], 0);
        EXPECT_EQ(raw[row + 1], 9);
        EXPECT_EQ(raw.back(), 7);
    }
}

TEST(ScreenCaptureTest, ACaptureIsTheBlackFrameAtTheSetSizeUntilTheEngineEnds)
{
    {
        Engine engine;
        ScreenCapture::SetFrameSize(64, 32);
        const RgbImage shot = ScreenCapture::CaptureScreen();
        EXPECT_EQ(shot.width, 64);
        EXPECT_EQ(shot.height, 32);
        EXPECT_EQ(shot.pixels, std::vector<uint8_t>(64 * 32 * 3, 0));
    }
    // Read with no Engine alive: the size must be back at its defaults as soon as the engine has
    // ended.
    EXPECT_EQ(ScreenCapture::frameWidth(), 1280);
    EXPECT_EQ(ScreenCapture::frameHeight(), 720);
}
} // namespace zev
