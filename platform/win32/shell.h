#pragma once
// Opening documents and starting programs, never through a command shell: a program gets
// its arguments as a list (posix_spawn), so no text in a file name, address or argument can
// run a command of its own. Every open and start is recorded; a host can make the shell
// record only, so that scripts and test runs start no program.

#include "win32/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits a command line into its program and arguments the way the platform's programs
// split theirs: blanks separate; "..." groups (a "" inside quotes is one quote); 2n
// backslashes before a quote are n backslashes and the quote counts, 2n+1 are n
// backslashes and a literal quote; other backslashes stand as they are.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// One argument written for a command line so that SplitCommandLine gives it back unchanged:
// as it stands when it has no blank, tab or quote and is not empty, otherwise in quotes,
// with backslashes before a quote (and before the closing one) doubled.
std::string QuoteCommandLineArgument(std::string_view argument);

// Starts a program from a command line (its first word is the program, found on PATH when
// it names no folder; NativePath applies) and returns its process id. The window style is
// accepted and ignored (no windows are shown here). Raises 53 when the program is missing,
// 5 for an empty command line, 75 when it cannot be started.
int32_t Shell(std::string_view commandLine, int16_t windowStyle = 1);

// Starts a program with its arguments as a list (args[0] is the program, found on PATH when
// it names no folder) in `directory` (empty: the current folder); returns its process id.
// Raises 5 for an empty list, 53 when the program is missing, 75 when it cannot be started.
int32_t StartProgram(const std::vector<std::string>& args, const std::string& directory = {});

// Opens a file or address with operation "open" (or none): a program file is started with
// `parameters` split as a command line; another existing file, or an address such as
// "https://..." or "mailto:...", is handed to the document opener (xdg-open). `directory`
// is the started program's working folder (none: the current one). `show` is ignored.
// Returns a value above 32 on success, else: 2 file not found, 3 path not found, 5 access
// denied, 31 no program for the operation (an operation other than "open"), 8 out of memory.
HINSTANCE ShellExecuteA(HWND hwnd, const char* operation, const char* file, const char* parameters,
                        const char* directory, int32_t show);

// What a caller asked the shell to open or start, as passed: ShellExecuteA's file,
// parameters, directory and show command; Shell's command line (as `file`) and window style.
struct ShellLaunch {
    std::string file;
    std::string parameters;
    std::string directory;
    int32_t show = 0;
    bool operator==(const ShellLaunch&) const = default;
};
// Every call of ShellExecuteA (with operation "open" or none) and of Shell in this
// process since the last clear, oldest first; the oldest are dropped beyond
// kMaxShellLaunches, so that a long run keeps bounded memory.
inline constexpr size_t kMaxShellLaunches = 1000;
std::vector<ShellLaunch> ShellLaunches();
void ClearShellLaunches();
// Whether the shell starts what it is asked to (the default). When not, calls are only
// recorded: ShellExecuteA reports success (a value above 32), Shell returns process id 0.
void SetShellStartsPrograms(bool start);

// The program that opens documents and addresses (default "xdg-open"); it is given the
// document as its only argument.
void SetDocumentOpener(std::string program);

// Waits up to timeoutMs for a process started here to end; true when it has ended (it is
// then reaped). Processes nobody waits for are reaped when the next one is started.
bool WaitForProgram(int32_t pid, int32_t timeoutMs);

} // namespace plat
