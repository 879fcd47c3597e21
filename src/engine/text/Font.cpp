/*
 * Turns a font file into glyph metrics and distance-field pictures through FreeType. Find returns
 * a glyph together with the font that supplied it, since an index means nothing in another font.
 * Lookup, kerning and rendering share one face, opened on first need; each glyph load overwrites
 * that face's slot, so results are copied out at once.
 */
#include "engine/text/Font.h"

#include "engine/scene/Registry.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Engine {
namespace {

/// It lives as long as the process, as the fonts do.
FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            throw InvalidOperation("FreeType cannot start.");
        }
        // Render makes its fields from bitmaps, which is the bsdf module's work, so the spread is
        // set there; Reach holds only while the two agree.
        const FT_Int spread = Font::DistanceField::ReachPixels;
        FT_Property_Set(created, "bsdf", "spread", &spread);
        return created;
    }();
    return library;
}

} // namespace

ENGINE_REGISTER(Font);

Font& Font::Default() {
    static Font& font = Load<Font>("Fonts/Default");
    return font;
}

void Font::Describe(Fields& fields) {
    fields("file", file);
    fields.Optional("fallbacks", fallbacks);
}

FT_FaceRec_& Font::Face() const {
    if (!face) {
        FT_Face opened = nullptr;
        if (FT_New_Face(Library(), file.c_str(), 0, &opened) != 0) {
            throw DataError(Path() + ": cannot open the font " + file);
        }
        face.reset(opened, FT_Done_Face);
        FT_Set_Pixel_Sizes(opened, 0, DistanceField::PixelsPerEm);
    }
    return *face;
}

Font::Glyph Font::Find(char32_t code) const {
    const Glyph own = FindOwn(code);
    // Index 0 is FreeType's missing glyph. Fallbacks are asked through FindOwn, so their own
    // fallbacks are not searched and two fonts may name each other. If none has the character,
    // this font's missing glyph is returned.
    if (own.index == 0) {
        for (const Font* fallback : fallbacks) {
            if (const Glyph borrowed = fallback->FindOwn(code); borrowed.index != 0) {
                return borrowed;
            }
        }
    }
    return own;
}

Font::Glyph Font::FindOwn(char32_t code) const {
    if (const auto known = glyphs.find(code); known != glyphs.end()) {
        return known->second;
    }
    FT_FaceRec_& source = Face();
    Glyph glyph{.font = this, .index = FT_Get_Char_Index(&source, code)};
    // Unscaled loading gives font units: 1024 in a face of 2048 units per em becomes 0.5. After a
    // failed load the advance stays 0, and that is cached too.
    if (FT_Load_Glyph(&source, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        glyph.advance = static_cast<float>(source.glyph->advance.x) / source.units_per_EM;
    }
    return glyphs[code] = glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) {
    FT_Vector kerning{};
    if (!left.font || left.font != right.font ||
        FT_Get_Kerning(&left.font->Face(), left.index, right.index, FT_KERNING_UNSCALED, &kerning) != 0) {
        return 0;
    }
    return static_cast<float>(kerning.x) / left.font->Face().units_per_EM;
}

Font::DistanceField Font::Render(unsigned glyphIndex) const {
    // A field made from the glyph's bitmap takes an eighth of the time of one made from its outline.
    FT_FaceRec_& source = Face();
    if (FT_Load_Glyph(&source, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        source.glyph->bitmap.rows == 0 || FT_Render_Glyph(source.glyph, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = source.glyph->bitmap;
    DistanceField field;
    field.size = Vec2i(bitmap.width, bitmap.rows);
    for (int row = 0; row < field.size.y; ++row) {
        const std::uint8_t* begin = bitmap.buffer + row * bitmap.pitch;
        field.pixels.insert(field.pixels.end(), begin, begin + bitmap.width);
    }
    // The top is measured up from the baseline, so taking off the rows gives the bottom edge: a
    // top of 40 with 60 rows puts it at -20 pixels, about -0.42 font sizes.
    const Vec2 corner(source.glyph->bitmap_left, source.glyph->bitmap_top - field.size.y);
    field.bounds = {corner / Vec2(DistanceField::PixelsPerEm),
                    (corner + Vec2(field.size)) / Vec2(DistanceField::PixelsPerEm)};
    return field;
}

} // namespace Engine
