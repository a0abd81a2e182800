// Prints the type library "TavrinSideMenu" (enumerations, interfaces with their DISPIDs,
// arguments and help strings, coclasses) as an IDL-like listing, from the same tables that
// drive late binding and registration. Usage: tavrin-typelib [file]
#include "automation/type_info.h"
#include "runtime/typelib.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string listing = plat::FormatTypeLib(tavrin::TavrinTypeLib());
    if (argc < 2) {
        std::cout << listing;
        return 0;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << listing;
    if (!file) {
        std::cerr << "tavrin-typelib: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
