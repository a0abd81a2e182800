#include "source_writer.h"

#include <cstdio>

namespace artwork {
namespace {

void Append(std::string& out, const char* format, auto... values) {
    const int n = std::snprintf(nullptr, 0, format, values...);
    if (n <= 0) return;
    std::string text(size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(size_t(n));
    out += text;
}

// One constant array of a picture's values, a line per row.
template <class Value>
void AppendArray(std::string& out, const char* declaration, size_t index, const Canvas& c,
                 const char* format, Value value) {
    Append(out, declaration, index);
    for (int y = 0; y < c.Height(); ++y) {
        out += "   ";
        for (int x = 0; x < c.Width(); ++x)
            Append(out, format, unsigned(value(x, y)));
        out += "\n";
    }
    out += "};\n";
}

} // namespace

std::string SourceText(const Catalogue& pictures) {
    std::string out =
        "// Generated at build time by tools/artwork from the code that paints the pictures.\n"
        "// Do not edit: change the painting code and rebuild.\n"
        "\n"
        "#include \"resources/artwork_table.h\"\n"
        "\n"
        "namespace tavrin::artwork_data {\n"
        "namespace {\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Canvas& c = pictures[i].canvas;
        out += "\n// " + pictures[i].name + "\n";
        AppendArray(out, "const uint32_t pixels%zu[] = {\n", i, c, " 0x%06X,",
                    [&](int x, int y) { return c.At(x, y); });
        if (!c.Alpha().empty())
            AppendArray(out, "const uint8_t alpha%zu[] = {\n", i, c, " %u,",
                        [&](int x, int y) { return c.AlphaAt(x, y); });
    }
    out += "\n} // namespace\n\nconst ArtworkImage kImages[] = {\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const bool icon = p.kind == Kind::Icon;
        out += "    {\"" + p.name + "\", " + (icon ? "ArtworkKind::Icon" : "ArtworkKind::Bitmap");
        Append(out, ", %d, %d, %d, %d, %d, pixels%zu, ", p.canvas.Width(), p.canvas.Height(),
               p.hotSpotX, p.hotSpotY, p.resourceId, i);
        if (p.canvas.Alpha().empty())
            out += "nullptr},\n";
        else
            Append(out, "alpha%zu},\n", i);
    }
    Append(out, "};\n\nconst size_t kImageCount = %zu;\n\n} // namespace tavrin::artwork_data\n",
           pictures.size());
    return out;
}

} // namespace artwork
