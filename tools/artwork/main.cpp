// tavrin-artwork: paints the library's pictures and writes them out.
//
//   tavrin-artwork --source <file.cpp> [--sheet <file.png>]
//
// --source writes the C++ source that the library compiles; --sheet writes the contact sheet
// for review. The output depends on nothing but this program's code: two runs write the
// same bytes.

#include "contact_sheet.h"
#include "source_writer.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

int Usage(const char* why) {
    std::fprintf(stderr,
                 "tavrin-artwork: %s\nusage: tavrin-artwork --source <file.cpp> "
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
    std::string source, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage(("missing file name after " + option).c_str());
        if (option == "--source")
            source = argv[++i];
        else if (option == "--sheet")
            sheet = argv[++i];
        else
            return Usage(("unknown option " + option).c_str());
    }
    if (source.empty()) return Usage("no source file named");

    const artwork::Catalogue pictures = artwork::PaintAll();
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
