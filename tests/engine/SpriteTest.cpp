/*
 * Draws small SVG files written on the spot and checks the resulting pixels, then feeds faulty
 * drawings and photo bytes to the loaders. The fixture makes its data folder an asset folder, so a
 * drawing can be loaded by name once Write has stored it. Colour checks go through PixelOf, which
 * rasterizes afresh on every call.
 */
#include "engine/ui/Sprite.h"
#include "engine/render/Bitmap.h"
#include "engine/system/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class Sprites : public EngineTest {
public:
    Sprites() { Assets::AddFolder(DataFolder()); }

    // Write("Tile", ...) stores Sprites/Test/Tile.svg, which the tests then load as "Test/Tile".
    void Write(const std::string& name, const std::string& body) const {
        Files().WriteAtomically(DataFolder() / "Sprites/Test" / (name + ".svg"),
                                R"(<svg viewBox="0 0 20 10">)" + body + "</svg>");
    }

    /// As 0xRRGGBBAA, with the sprite at twice its size.
    static std::uint32_t PixelOf(std::string_view name, int x, int y) {
        // The 20 by 10 view box becomes 40 by 20 pixels of four bytes, so pixel (10, 6) starts at
        // byte (6 * 40 + 10) * 4 = 1000.
        const auto pixels = SvgDocument(name).Rasterize({40, 20}).pixels;
        const std::uint8_t* pixel = &pixels.at((y * 40 + x) * 4);
        return pixel[0] << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }
};

TEST_F(Sprites, APartIncludedTwiceKeepsEachOfItsColours) {
    Write("Tile", R"svg(<linearGradient id="face" x2="0" y2="1"><stop offset="0.5" stop-color="{top}"/>
        <stop offset="1" stop-color="#000"/></linearGradient><rect width="10" height="10" fill="url(#face)"/>)svg");
    Write("Pair", R"svg(<include href="Test/Tile"/>
        <include href="Test/Tile" top="#ff0000" opacity="0.5" transform="translate(10 0)"/>)svg");
    // Row 6 of a tile 20 pixels high lies before the gradient's stop at 0.5, so it shows the plain
    // top colour.
    EXPECT_EQ(PixelOf("Test/Pair@green", 10, 6), 0x5fe07affu);
    const std::uint32_t faded = PixelOf("Test/Pair@green", 30, 6);
    EXPECT_NEAR(faded >> 24, 127, 2);
    // Red and alpha are both halved. Green and blue must be 0, as a single step of blue would
    // already add 256.
    EXPECT_NEAR(faded & 0xffffff, 127, 2);
}

TEST_F(Sprites, ABrokenDrawingIsRefusedWhenItLoads) {
    Write("Blank", R"(<rect fill="{nothing}"/>)");
    Write("Circle", R"(<include href="Test/Circle"/>)");
    Write("Dangling", R"(<include href="Test/Absent"/>)");
    Write("Masked", "<mask/>");
    // This drawing is empty but valid; the palette asked for after the @ is what fails.
    Write("Sound", "");
    for (const char* name :
         {"Test/Blank", "Test/Circle", "Test/Dangling", "Test/Masked", "Test/Sound@no-such-palette"}) {
        EXPECT_THROW(TryLoad<Sprite>(name), DataError) << name;
    }
    // A missing file gives null, while a drawing that includes that same missing file throws.
    EXPECT_EQ(TryLoad<Sprite>("Test/Absent"), nullptr);
}

TEST_F(Sprites, OnlyPngAndJpegBytesBecomeAPhoto) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length; read as a C string, the data would end at its first
    // zero byte.
    constexpr auto redDot =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x00\x03\x01\x01\x00\xc9\xfe\x92\xef\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    EXPECT_THAT(Bitmap::FromPhoto(redDot).value().pixels, testing::ElementsAre(255, 0, 0, 255));
    for (const std::string_view bytes : {""sv, redDot.substr(0, 20), R"(<svg width="1" height="1"></svg>)"sv}) {
        EXPECT_FALSE(Bitmap::FromPhoto(bytes));
    }
}

} // namespace
