// Makes this test program its own helper program: started with TAVRIN_TEST_ARGDUMP set to
// a file name, it writes the arguments it received to that file (NUL-separated, written
// whole through a rename) and ends before any test runs.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const bool dumped = [] {
    const char* target = std::getenv("TAVRIN_TEST_ARGDUMP");
    if (!target || !*target) return false;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::ostringstream all;
    all << cmdline.rdbuf();
    std::string args = all.str();
    args.erase(0, args.find('\0') + 1); // drop the program itself
    std::string temp = std::string(target) + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        out << args;
    }
    std::rename(temp.c_str(), target);
    _exit(0);
}();

} // namespace
