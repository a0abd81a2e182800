// A small stand-in for libFuzzer where the compiler has none: runs the fuzz target on each
// seed file and then on a seeded, bounded sequence of mutations of them. Takes libFuzzer's
// "-runs=N" and "-seed=S" and seed files or folders, so both run with one command line.
// When the target crashes, the input is left in "form_file_fuzz_crash.txt".

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The death callback comes with a sanitizer's runtime, which is linked only when a sanitizer
// is on (the header alone ships with every gcc).
#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_HAVE_SANITIZER_CALLBACK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TAVRIN_HAVE_SANITIZER_CALLBACK 1
#endif
#endif
#ifdef TAVRIN_HAVE_SANITIZER_CALLBACK
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The input being run, for the crash handlers (which may only use async-signal-safe calls).
const std::string* gCurrent = nullptr;

void DumpCurrent() {
    if (!gCurrent) return;
    const int fd = open("form_file_fuzz_crash.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    for (size_t done = 0; done < gCurrent->size();) {
        const ssize_t n = write(fd, gCurrent->data() + done, gCurrent->size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    close(fd);
}

void OnSignal(int sig) {
    DumpCurrent();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Words of the grammar, so that mutations reach past the first syntax check.
const char* const kTokens[] = {
    "Begin ", "End", "BeginProperties", "EndProperties", "BeginProperty Font", "EndProperty",
    "VERSION 1.0", " = ", "\"", "\\x", "\\", "True", "False", "Nothing", "Control(", ")",
    "%", "&", "~", "!", "#", "@", "-", ".", "E+", "9999999999", "\n", "\r\n", "'", "\t",
    "Name = ", "Size = ", "Weight = ", "\xC3\xA4", "\xFF",
};

void Mutate(std::string& s, std::mt19937& rng, size_t maxLen) {
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(rng); };
    const int steps = 1 + int(pick(7));
    for (int i = 0; i < steps; ++i) {
        const size_t at = pick(s.size());
        switch (pick(5)) {
        case 0: // flip a bit
            if (!s.empty()) s[std::min(at, s.size() - 1)] ^= char(1u << pick(7));
            break;
        case 1: // insert a random byte
            s.insert(s.begin() + std::ptrdiff_t(at), char(pick(255)));
            break;
        case 2: // erase a range
            s.erase(at, pick(16));
            break;
        case 3: { // duplicate a range
            const std::string part = s.substr(at, pick(64));
            s.insert(pick(s.size()), part);
            break;
        }
        default: // insert a token of the grammar
            s.insert(at, kTokens[pick(std::size(kTokens) - 1)]);
            break;
        }
    }
    if (s.size() > maxLen) s.resize(maxLen);
}

void Run(const std::string& input) {
    gCurrent = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    gCurrent = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    long runs = 10000;
    unsigned seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("-runs=", 0) == 0) {
            runs = std::stol(arg.substr(6));
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = unsigned(std::stoul(arg.substr(6)));
        } else if (arg.rfind("-", 0) == 0) {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        } else {
            std::vector<std::filesystem::path> files;
            if (std::filesystem::is_directory(arg)) {
                for (const auto& e : std::filesystem::directory_iterator(arg))
                    if (e.is_regular_file()) files.push_back(e.path());
            } else {
                files.emplace_back(arg);
            }
            std::sort(files.begin(), files.end()); // the same order on every machine
            for (const auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                seeds.push_back(text.str());
            }
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "usage: %s [-runs=N] [-seed=S] seed-file-or-folder...\n", argv[0]);
        return 2;
    }
    for (int sig : {SIGABRT, SIGSEGV, SIGILL, SIGFPE, SIGBUS}) std::signal(sig, OnSignal);
#ifdef TAVRIN_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(DumpCurrent);
#endif

    size_t maxLen = 4096;
    for (const auto& s : seeds) maxLen = std::max(maxLen, 2 * s.size());
    std::mt19937 rng(seed);
    for (const auto& s : seeds) Run(s);
    for (long i = 0; i < runs; ++i) {
        std::string input = seeds[std::uniform_int_distribution<size_t>(0, seeds.size() - 1)(rng)];
        Mutate(input, rng, maxLen);
        Run(input);
    }
    std::printf("form_file_fuzz: %zu seeds and %ld mutated inputs, seed %u: no failure\n",
                seeds.size(), runs, seed);
    return 0;
}
