// tavrin-demo-icons: paints the demo's icons and writes each as <name>.ico into a folder.
//
//   tavrin-demo-icons --out <folder>
//
// The output depends on nothing but this program's code: two runs write the same bytes.

#include "demo_icons.h"
#include "ico_writer.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: tavrin-demo-icons --out <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        std::fprintf(stderr, "tavrin-demo-icons: cannot make %s: %s\n", folder.c_str(),
                     made.message().c_str());
        return 1;
    }
    try {
        for (const artwork::DemoIcon& icon : artwork::PaintDemoIcons()) {
            const std::filesystem::path path = folder / (icon.name + ".ico");
            const std::vector<uint8_t> bytes = artwork::IcoBytes(icon.canvas);
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            file.close();
            if (!file) {
                std::fprintf(stderr, "tavrin-demo-icons: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrin-demo-icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
