// Starting programs and opening documents with argument vectors (posix_spawn).

#include "win32/shell.h"

#include "automation/error.h"
#include "win32/path.h"
#include "win32/records.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts programs from argument lists and keeps their process ids until they are reaped. Shell
// splits a command line and goes through StartProgram, while ShellExecuteA first sorts its target
// into address, program or document and builds the list to match. Both end in Spawn but report
// failure differently: StartProgram raises errors, ShellExecuteA returns small codes. Spawn sweeps
// the list of children before each start and WaitForProgram takes out those it finds ended;
// shellMutex guards that list and the opener's name.
extern char** environ;

namespace plat {
namespace {

std::mutex shellMutex;
std::string& Opener() {
    static std::string opener = "xdg-open";
    return opener;
}
std::deque<ShellLaunch>& Launches() {
    static std::deque<ShellLaunch> launches;
    return launches;
}
bool& StartsPrograms() {
    static bool starts = true;
    return starts;
}
// Records the call; false when nothing is to be started.
bool Record(ShellLaunch launch) {
    std::lock_guard lock(shellMutex);
    KeepNewest(Launches(), std::move(launch), kMaxShellLaunches);
    return StartsPrograms();
}
const char* OrEmpty(const char* text) { return text ? text : ""; }

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

// Reaps children that have ended, so that they do not remain as zombies. With WNOHANG, waitpid
// returns 0 only for a child still running; its pid means it was reaped just now and -1 that it
// can no longer be waited for, and in both cases it leaves the list. The caller must hold
// shellMutex.
void ReapFinished() {
    auto& c = Children();
    c.erase(std::remove_if(c.begin(), c.end(),
                           [](pid_t pid) {
                               int status;
                               return waitpid(pid, &status, WNOHANG) != 0;
                           }),
            c.end());
}

// Starts argv[0] (searched on PATH when it holds no "/") in `directory`; returns the pid,
// or -errno.
int32_t Spawn(const std::vector<std::string>& args, const std::string& directory) {
    std::vector<char*> argv;
    // The pointers borrow from `args`, which must outlive the spawn; posix_spawnp does not write
    // to the strings, so casting const away is sound.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    pid_t pid = 0;
    int rc;
    {
        std::lock_guard lock(shellMutex);
        ReapFinished();
        rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        if (rc == 0) Children().push_back(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself. Negated, it cannot be confused with a pid,
    // which is positive.
    return rc == 0 ? int32_t(pid) : -rc;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "https:", "mailto:" ...: a scheme of two or more letters (one letter is a drive).
bool IsAddress(std::string_view s) {
    size_t colon = s.find(':');
    if (colon == std::string_view::npos || colon < 2) return false;
    if (!std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool OnPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* path = getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (true) {
        size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon); // an empty entry is "."
        const std::filesystem::path dir = entry.empty() ? std::filesystem::path(".")
                                                        : std::filesystem::path(entry);
        const std::string candidate = (dir / name).string();
        // Folders commonly carry the execute bit too, so access alone would accept one as a
        // program.
        if (access(candidate.c_str(), X_OK) == 0 && !IsDirectory(candidate)) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0, n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= n) break;
        std::string arg;
        bool quoted = false;
        // Blanks end an argument only outside quotes, so a quote that is never closed runs to the
        // end of the line.
        while (i < n && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '\\') {
                size_t slashes = 0;
                while (i < n && line[i] == '\\') ++slashes, ++i;
                if (i < n && line[i] == '"') {
                    // Three backslashes and a quote give one backslash and a literal quote. Two
                    // give one backslash and leave the quote for the next turn, where it opens or
                    // closes a group.
                    arg.append(slashes / 2, '\\');
                    if (slashes % 2) {
                        arg.push_back('"');
                        ++i;
                    }
                } else {
                    arg.append(slashes, '\\');
                }
            } else if (line[i] == '"') {
                // Inside quotes a doubled quote stands for one and the group stays open: "a ""b""
                // c" is the single argument a "b" c.
                if (quoted && i + 1 < n && line[i + 1] == '"') {
                    arg.push_back('"');
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                arg.push_back(line[i++]);
            }
        }
        // An empty pair of quotes arrives here with an empty `arg` and is kept as an argument.
        out.push_back(std::move(arg));
    }
    return out;
}

std::string QuoteCommandLineArgument(std::string_view argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos)
        return std::string(argument);
    std::string out = "\"";
    size_t slashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++slashes;
        } else {
            // Backslashes before a quote are doubled, and the quote gets one of its own.
            if (c == '"') out.append(slashes + 1, '\\');
            slashes = 0;
        }
        out.push_back(c);
    }
    out.append(slashes, '\\'); // so that the closing quote is not escaped
    return out + '"';
}

int32_t StartProgram(const std::vector<std::string>& args, const std::string& directory) {
    if (args.empty() || args[0].empty()) Raise(err::InvalidCall);
    int32_t pid = Spawn(args, directory);
    if (pid > 0) return pid;
    // The change of folder is part of the spawn, so a missing `directory` can end up here as well
    // as a missing program.
    if (pid == -ENOENT || pid == -ENOTDIR) Raise(err::FileNotFound);
    Raise(err::PathFileAccess);
}

int32_t Shell(std::string_view commandLine, int16_t windowStyle) {
    if (!Record({std::string(commandLine), "", "", windowStyle})) return 0;
    std::vector<std::string> args = SplitCommandLine(commandLine);
    if (args.empty()) Raise(err::InvalidCall);
    args[0] = NativePath(args[0]);
    return StartProgram(args);
}

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char* parameters,
                        const char* directory, int32_t show) {
    constexpr HINSTANCE kDone = 42, kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5,
                        kNoAssociation = 31;
    if (operation && *operation && !EqualsAsciiNoCase(operation, "open")) return kNoAssociation;
    if (!Record({OrEmpty(file), OrEmpty(parameters), OrEmpty(directory), show})) return kDone;
    if (!file || !*file) return kFileNotFound;
    std::string dir = directory && *directory ? NativePath(directory) : std::string();
    if (!dir.empty() && !IsDirectory(dir)) return kPathNotFound;
    std::string opener;
    {
        std::lock_guard lock(shellMutex);
        opener = Opener();
    }
    std::vector<std::string> args;
    if (IsAddress(file)) {
        args = {opener, file};
    } else {
        std::string target = NativePath(file);
        // A relative name is taken from the working folder, as the started program sees it.
        std::string located = (!dir.empty() && target[0] != '/') ? dir + "/" + target : target;
        // Absolute, so that it holds after the change of folder and is never taken for an
        // option or a program on PATH.
        if (located[0] != '/') {
            char cwd[4096];
            if (!getcwd(cwd, sizeof cwd)) return kPathNotFound;
            located = std::string(cwd) + "/" + located;
        }
        struct stat st;
        bool exists = stat(located.c_str(), &st) == 0;
        if (exists && S_ISREG(st.st_mode) && access(located.c_str(), X_OK) == 0) {
            args = {located};
            for (auto& a : SplitCommandLine(parameters ? parameters : "")) args.push_back(std::move(a));
        } else if (exists) {
            args = {opener, located};
        } else if (target.find('/') == std::string::npos && OnPath(target)) {
            args = {target};
            for (auto& a : SplitCommandLine(parameters ? parameters : "")) args.push_back(std::move(a));
        } else {
            return kFileNotFound;
        }
    }
    int32_t pid = Spawn(args, dir);
    if (pid > 0) return kDone;
    if (pid == -ENOENT) return kFileNotFound;
    if (pid == -EACCES || pid == -EPERM) return kAccessDenied;
    return 8;
}

std::vector<ShellLaunch> ShellLaunches() {
    std::lock_guard lock(shellMutex);
    return {Launches().begin(), Launches().end()};
}

void ClearShellLaunches() {
    std::lock_guard lock(shellMutex);
    Launches().clear();
}

void SetShellStartsPrograms(bool start) {
    std::lock_guard lock(shellMutex);
    StartsPrograms() = start;
}

void SetDocumentOpener(std::string program) {
    std::lock_guard lock(shellMutex);
    Opener() = program.empty() ? "xdg-open" : std::move(program);
}

// Polls, because waitpid has no time limit of its own. ECHILD counts as ended, since a sweep in
// ReapFinished may have reaped the process already.
bool WaitForProgram(int32_t pid, int32_t timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        int status;
        pid_t r = waitpid(pid_t(pid), &status, WNOHANG);
        if (r == pid || (r < 0 && errno == ECHILD)) {
            std::lock_guard lock(shellMutex);
            auto& c = Children();
            c.erase(std::remove(c.begin(), c.end(), pid_t(pid)), c.end());
            return true;
        }
        // The deadline is looked at after waitpid, so a timeout of 0 still checks the process
        // once.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace plat
