#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gpu/GlHandle.h"
#include "engine/render/gpu/Serial.h"

namespace Engine {

/// A repeating picture for materials: an SVG file, a strip of colours, or bytes. It is uploaded when first bound.
/// Its pixels are premultiplied RGBA, top row first.
class Texture final : public Asset {
public:
    static constexpr int SwatchCount = 8;

    Texture() = default;
    explicit Texture(Bitmap bitmap);
    static std::unique_ptr<Texture> LoadFrom(const std::string& path);
    /// For Image::SetTexture(). Null unless the bytes are a sound PNG or JPEG.
    static std::shared_ptr<const Texture> FromPhoto(std::string_view bytes);

    /// Pictures lose this many of their sharpest levels from now on: 1 halves their size, 2 quarters it.
    static void SetMasterLimit(int droppedLevels) { masterLimit = droppedLevels; }

    void Describe(Fields& fields) override;

    /// The one that it was given, or else its file's.
    std::string_view Name() const { return name.empty() ? Asset::Name() : name; }
    Vec2i Size() const { return size; }
    /// Unlike its address, never the same for two textures of one run.
    std::uint64_t Serial() const { return serial; }
    void Bind(int unit = 0) const;

private:
    void OnLoad() override;

    inline static int masterLimit = 0;

    std::string name;
    std::uint64_t serial = NextSerial();
    std::vector<Color> swatches;
    Vec2i size{0};
    std::vector<std::uint8_t> pixels;
    mutable GlHandle handle;
};

} // namespace Engine
