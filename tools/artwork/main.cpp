// tavrin-artwork: paints the library's pictures and writes them out.
//
//   tavrin-artwork --font <file.ttf> --source <file.cpp> [--sheet <file.png>]
//
// --font names the font of the lettering; --source writes the C++ source that the library
// compiles; --sheet writes the contact sheet for review. The output depends on nothing but this
// program's code: two runs write the same bytes.

#include "contact_sheet.h"
#include "source_writer.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

int Usage(const char* why) {
    std::fprintf(stderr,
                 "tavrin-artwork: %s\nusage: tavrin-artwork --font <file.ttf> --source <file.cpp> "
                 "[--sheet <file.png>]\n",
                 why);
    return 2;
}

bool WriteText(const std::string& text, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (file) return true;
    std::fprintf(stderr, "tavrin-artwork: cannot write %s\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::string font, source, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage(("missing file name after " + option).c_str());
        if (option == "--font")
            font = argv[++i];
        else if (option == "--source")
            source = argv[++i];
        else if (option == "--sheet")
            sheet = argv[++i];
        else
            return Usage(("unknown option " + option).c_str());
    }
    if (font.empty()) return Usage("no font named");
    if (source.empty()) return Usage("no source file named");

    artwork::Catalogue pictures;
    try {
        pictures = artwork::PaintAll(font);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-artwork: %s\n", e.what());
        return 1;
    }
    if (!WriteText(artwork::SourceText(pictures), source)) return 1;
    if (!sheet.empty()) {
        std::string error;
        if (!artwork::WritePng(artwork::ContactSheet(pictures), sheet, error)) {
            std::fprintf(stderr, "tavrin-artwork: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
