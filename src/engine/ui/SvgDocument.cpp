/*
 * Builds one self-contained SVG text from a file, its palettes and the files it includes, ready to
 * be rasterised at a requested size. SvgPart handles one file: it gathers values, reads the text,
 * fills the placeholders, makes ids unique and then expands includes by building further parts
 * recursively. A counter shared by the whole tree numbers the parts. SvgDocument takes the view
 * box and border from the outermost part, keeps the rest as a group and adjusts its gradients at
 * the end.
 */
#include "engine/ui/SvgDocument.h"

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::size_t NotFound = std::string_view::npos;
constexpr std::string_view Blanks = " \t\r\n";
constexpr int MaxIncludeDepth = 12;

// Palettes do not affect the path: "Kit/Button@green" becomes "Sprites/Kit/Button.svg".
std::string FileOf(std::string_view name) {
    constexpr std::string_view folder = "Sprites/";
    return fmt::format("{}{}.svg", name.starts_with(folder) ? "" : folder, name.substr(0, name.find('@')));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (std::size_t at = text.find(from); at != NotFound; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// Replaces each stretch from an opening to its closing, both included, with what `rewrite` makes of it.
template <class Rewrite>
void RewriteAll(std::string& text, std::string_view opening, std::string_view closing, Rewrite rewrite) {
    for (std::size_t at = text.find(opening); at != NotFound; at = text.find(opening, at)) {
        const std::size_t end = text.find(closing, at + opening.size());
        if (end == NotFound) {
            return;
        }
        const std::size_t length = end + closing.size() - at;
        // The argument is a view into `text`, so the result must be complete before `text`
        // changes. The search then skips the replacement, and an opening without a closing leaves
        // the remainder as it is.
        const std::string replacement = rewrite(std::string_view(text).substr(at, length));
        text.replace(at, length, replacement);
        at += replacement.size();
    }
}

Values AttributesOf(std::string_view tag) {
    Values attributes;
    for (std::size_t equals = tag.find('='); equals != NotFound; equals = tag.find('=')) {
        // The name starts after the last blank before the equals sign, or at the start of the text
        // if there is none. Either kind of quote may enclose the value, and the first of two equal
        // names wins.
        const std::size_t nameBegin = tag.find_last_of(Blanks, equals) + 1;
        const std::size_t quote = tag.find_first_of("\"'", equals);
        const std::size_t end = quote == NotFound ? NotFound : tag.find(tag[quote], quote + 1);
        if (end == NotFound) {
            break;
        }
        attributes.emplace(tag.substr(nameBegin, equals - nameBegin), tag.substr(quote + 1, end - quote - 1));
        tag.remove_prefix(end + 1);
    }
    return attributes;
}

std::string OpeningTag(std::string_view name, const Values& attributes) {
    std::string tag = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes) {
        tag += fmt::format(" {}=\"{}\"", key, value);
    }
    return tag + '>';
}

std::string Take(Values& values, const std::string& key) {
    const auto node = values.extract(key);
    return node ? node.mapped() : std::string();
}

std::vector<float> NumbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const char* at = text.data(); at < text.data() + text.size(); ++at) {
        float number = 0;
        if (const auto result = std::from_chars(at, text.data() + text.size(), number); result.ec == std::errc()) {
            numbers.push_back(number);
            // One step back, because the loop advances again. Characters that start no number are
            // passed over, so "0 0 64,32" gives four numbers.
            at = result.ptr - 1;
        }
    }
    return numbers;
}

/// The rasteriser reads a plain number in a gradient as pixels even where it is a fraction of the shape.
std::string WithPercentages(std::string_view tag) {
    Values attributes = AttributesOf(tag);
    const auto units = attributes.find("gradientUnits");
    // OpeningTag writes no closing slash, so a self-closing tag rebuilt by it would be left open.
    if (tag.ends_with("/>") || (units != attributes.end() && units->second == "userSpaceOnUse")) {
        return std::string(tag);
    }
    for (const char* key : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        const auto found = attributes.find(key);
        if (found != attributes.end() && !found->second.ends_with('%') && NumbersIn(found->second).size() == 1) {
            // A fraction such as 0.25 becomes "25.00%".
            found->second = fmt::format("{:.2f}%", NumbersIn(found->second).front() * 100);
        }
    }
    return OpeningTag(tag.substr(1, tag.find_first_of(" \t\r\n>") - 1), attributes);
}

const std::map<std::string, Values, std::less<>>& Palettes() {
    static const auto palettes = [] {
        // The default palette exists even if no file defines it, since FillPlaceholders looks it
        // up with at(). The map is built once, on first use.
        std::map<std::string, Values, std::less<>> all{{"default", {}}};
        for (const std::string& path : Assets::List("Palettes", ".yaml")) {
            for (const auto& [name, values] : Assets::ReadYaml(path)->AsMap()) {
                for (const auto& [key, value] : values.AsMap()) {
                    // Files may add to the same palette and may repeat a value, but not contradict
                    // one another.
                    if (all[name].emplace(key, value.AsText()).first->second != value.AsText()) {
                        value.Fail(fmt::format("another file gives the palette '{}' a different '{}'", name, key));
                    }
                }
            }
        }
        return all;
    }();
    return palettes;
}

/// One SVG file with its placeholders filled in and its includes expanded.
class SvgPart {
public:
    /// `values` win over the palettes of the name, those over `inherited`, and that over the file's own palette.
    SvgPart(std::string_view name, Values newValues, const Values& inherited, int depth, int& partCount)
        : file(FileOf(name)), values(std::move(newValues)) {
        // Inserting never overwrites, so whatever is added first wins. Palettes are therefore
        // taken from the right: in "Kit/Button@green@big", "big" wins over "green".
        for (std::size_t at = name.rfind('@'); at != NotFound; at = name.rfind('@')) {
            AddPalette(name.substr(at + 1));
            name = name.substr(0, at);
        }
        values.insert(inherited.begin(), inherited.end());
        Read();
        // Done before the includes are pasted in, so that it renames only this file's own ids;
        // each included part has already renamed its own.
        MakeIdsUnique(partCount++);
        RewriteAll(body, "<include", ">", [&](std::string_view tag) { return Include(tag, depth, partCount); });
        ReplaceAll(body, "</include>", "");
    }

    std::string TakeAttribute(const std::string& key) { return Take(root, key); }

    /// The content in a group, which carries the root's presentation attributes.
    std::string AsGroup() {
        // These describe the outer <svg> element and have no place on a group. SvgDocument takes
        // the ones it needs beforehand.
        for (const char* key : {"viewBox", "width", "height", "xmlns", "data-border"}) {
            root.erase(key);
        }
        return OpeningTag("g", root) + body + "</g>";
    }

    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", file, problem)); }

private:
    void AddPalette(std::string_view name) {
        const auto found = Palettes().find(name);
        if (found == Palettes().end()) {
            Fail(fmt::format("there is no palette '{}'", name));
        }
        values.insert(found->second.begin(), found->second.end());
    }

    void Read() {
        // A missing file reads as empty text and so fails the check for <svg> below.
        std::string text = Assets::ReadText(file).value_or("");
        // Comments go first, so that tags and braces inside them count for nothing.
        RewriteAll(text, "<!--", "-->", [](std::string_view) { return ""; });
        const std::size_t begin = text.find("<svg");
        const std::size_t bodyBegin = text.find('>', begin) + 1;
        const std::size_t bodyEnd = text.rfind("</svg>");
        if (begin == NotFound || bodyEnd == NotFound || bodyEnd < bodyBegin) {
            Fail("the file is missing, or has no <svg> element");
        }
        root = AttributesOf(std::string_view(text).substr(begin, bodyBegin - begin));
        // Added last, so the file's own palette only fills gaps, yet before the placeholders need
        // it. Taking it also keeps the attribute off the group.
        if (const std::string palette = Take(root, "data-palette"); !palette.empty()) {
            AddPalette(palette);
        }
        body = text.substr(bodyBegin, bodyEnd - bodyBegin);
        for (const char* element : {"<use", "<clipPath", "<mask", "<filter", "<pattern", "<text"}) {
            if (body.find(element) != NotFound) {
                Fail(fmt::format("{}> cannot be drawn", element));
            }
        }
        // Filled before the includes are expanded, so that an attribute such as fill="{main}" on
        // an include passes on the final value.
        FillPlaceholders(body);
        for (auto& [key, value] : root) {
            FillPlaceholders(value);
        }
    }

    void FillPlaceholders(std::string& text) const {
        RewriteAll(text, "{", "}", [this](std::string_view placeholder) {
            const std::string_view key = placeholder.substr(1, placeholder.size() - 2);
            // The default palette is the last resort. A value that is filled in is not searched
            // for placeholders itself.
            for (const Values* source : {&values, &Palettes().at("default")}) {
                if (const auto found = source->find(key); found != source->end()) {
                    return found->second;
                }
            }
            Fail(fmt::format("nothing gives {} a value", placeholder));
        });
    }

    /// A part may be included twice in different colours, and its gradients must not get mixed up.
    void MakeIdsUnique(int number) {
        std::vector<std::string> ids;
        // The leading blank keeps attributes such as data-id out. In part 3, "a" becomes "a-3".
        // References are changed in a second pass, since one may stand before the id it names.
        RewriteAll(body, " id=\"", "\"", [&](std::string_view attribute) {
            ids.push_back(AttributesOf(attribute).at("id"));
            return fmt::format(" id=\"{}-{}\"", ids.back(), number);
        });
        for (const std::string& id : ids) {
            ReplaceAll(body, fmt::format("url(#{})", id), fmt::format("url(#{}-{})", id, number));
            ReplaceAll(body, fmt::format("href=\"#{}\"", id), fmt::format("href=\"#{}-{}\"", id, number));
        }
    }

    std::string Include(std::string_view tag, int depth, int& partCount) const {
        // Each nested include is one level deeper, so a file that includes itself ends here
        // instead of recursing without end.
        if (depth == MaxIncludeDepth) {
            Fail("its includes go round in a circle");
        }
        Values attributes = AttributesOf(tag);
        const std::string name = Take(attributes, "href");
        // Transform and opacity go on a group of their own, so they combine with those on the
        // part's root rather than replace them. The attributes left after this become placeholder
        // values that win over the part's palettes.
        Values placement;
        placement.insert(attributes.extract("transform"));
        placement.insert(attributes.extract("opacity"));
        return OpeningTag("g", placement) + SvgPart(name, attributes, values, depth + 1, partCount).AsGroup() + "</g>";
    }

    std::string file;
    Values values;
    Values root;
    std::string body;
};

} // namespace

bool SvgDocument::Exists(std::string_view name) {
    // Checks the main file alone; a missing palette or include shows up only in the constructor.
    return Assets::Locate(FileOf(name)).has_value();
}

SvgDocument::SvgDocument(std::string_view name) {
    int partCount = 0;
    SvgPart part(name, {}, {}, 0, partCount);
    viewBox = part.TakeAttribute("viewBox");
    const std::vector<float> box = NumbersIn(viewBox);
    // Written as a negation so that a size that is not a number is refused too.
    if (box.size() != 4 || !(box[2] > 0 && box[3] > 0)) {
        part.Fail("the <svg> element needs a viewBox");
    }
    size = {box[2], box[3]};
    if (const std::string edges = part.TakeAttribute("data-border"); !edges.empty()) {
        const auto margins = Margins::From(NumbersIn(edges));
        if (!margins || glm::any(glm::greaterThan(margins->Total(), size))) {
            part.Fail("data-border takes one, two or four numbers that fit the viewBox");
        }
        border = *margins;
    }
    content = part.AsGroup();
    // Done once everything is pasted in, which covers the gradients of included parts as well.
    RewriteAll(content, "<linearGradient", ">", WithPercentages);
    RewriteAll(content, "<radialGradient", ">", WithPercentages);
}

Bitmap SvgDocument::Rasterize(Vec2i pixels) const {
    // The drawing is stretched to fill the pixels exactly: a 100 by 50 view box in 200 by 200
    // pixels doubles in width and quadruples in height.
    return Bitmap::FromSvg(
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{}</svg>)", pixels.x,
                    pixels.y, viewBox, content));
}

} // namespace Engine
