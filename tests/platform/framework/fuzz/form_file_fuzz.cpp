// Fuzz target of the form file parser. Any input must either be rejected with the form
// file error or give a tree that is written and parsed back to the same tree.

#include "framework/form_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace plat;

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "form_file_fuzz: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FormRecord form;
    try {
        form = ParseForm(text);
    } catch (const FormFileError& e) {
        if (e.number() != kInvalidFormFile || e.line() < 0) Fail("bad error for damaged input");
        return 0;
    }
    std::string written;
    try {
        written = FormatForm(form);
    } catch (const VbError& e) {
        // Only the limits can refuse a parsed tree (escapes and indentation make lines longer).
        if (e.number() != 380) Fail("unexpected error writing a parsed tree");
        return 0;
    }
    try {
        if (!(ParseForm(written) == form)) Fail("written tree parses to another tree");
    } catch (const FormFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fail("written tree does not parse");
    }
    return 0;
}
