/*
 * Turns one run-time error into a six-line text and delivers it. ReportError first tries to create
 * the external handler, then formats the report, appends it to a log file if the registry names
 * one, and finally passes the details to the handler. The message box appears only when that
 * handler is missing or its call fails. Creating the handler, writing the log, calling the handler
 * and showing the box each run under IgnoreErrors, so a failure in one does not stop the next.
 */
#include "runtime/basError.h"

#include "automation/class_factory.h"
#include "automation/dispatch.h"
#include "framework/msg_box.h"
#include "runtime/App.h"
#include "runtime/trap.h"
#include "win32/path.h"
#include "win32/process.h"
#include "win32/registry.h"
#include "win32/text_file.h"

#include <array>
#include <clocale>
#include <cstring>
#include <ctime>
#include <locale.h>

namespace tavrin {

thread_local int16_t SilentError = 0;
thread_local int16_t ErrInitialised = 0;

namespace {

constexpr const char* kCrLf = "\r\n";

// Strips spaces only, so tabs and line breaks stay. A text of nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

// The current date and time in the user's short date and time formats (LC_TIME).
std::string NowText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> buffer{};
    // A locale object of its own gives the user's formats without changing the process-wide
    // locale, which belongs to the host. If the environment names an unusable locale, the "C"
    // formats are used.
    locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (!user) user = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
    size_t n = 0;
    if (user) {
        n = strftime_l(buffer.data(), buffer.size(), "%x %X", &local, user);
        freelocale(user);
    }
    return std::string(buffer.data(), n);
}

// The log file named by HKEY_CURRENT_USER\Software\Tavrin\ErrorLog, or "" for none.
std::string LogFilePath() {
    // GetRegValue takes its arguments by non-const reference, so they must be named variables
    // rather than literals.
    plat::HKEY root = plat::HKEY_CURRENT_USER;
    std::string subKey = "Software\\Tavrin";
    std::string valueName = "ErrorLog";
    const std::string value = GetRegValue(root, subKey, valueName);
    std::string folder = Trim(value);
    // A missing, unreadable or blank value means no log is kept.
    if (folder.empty()) return {};
    // Only the exact value is the library's folder: with blanks around it, it names a folder.
    if (value == "*app*") folder = App()->Folder();
    // The folder may be given with or without its final backslash: "C:\Logs" and "C:\Logs\" both
    // lead to "C:\Logs\TavrinError.txt".
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder + "TavrinError.txt";
}

void AppendToLog(const std::string& path, const std::string& report) {
    // Opened for appending, written and closed at once: earlier blocks stay in the file.
    // Only a regular file is written; a pipe or device is passed over without waiting.
    IgnoreErrors([&] {
        plat::TextFile file(path, plat::FileMode::Append, plat::FileKind::RegularOnly);
        file.Write(NowText() + kCrLf + report + kCrLf + std::string(30, '-') + kCrLf);
        file.Close();
    });
}

} // namespace

std::string FormatErrorReport(int32_t Number, const std::string& Description,
                              const std::string& ProcName, int32_t LineNo,
                              const std::string& ModuleKind, const std::string& ModuleName) {
    const auto& app = *App();
    std::string text;
    text += "Error no.: " + std::to_string(Number) + kCrLf;
    text += "Error description: " + Description + kCrLf;
    text += "Project: " + app.Name() + kCrLf;
    text += "Module: " + ModuleKind + " " + ModuleName + kCrLf;
    text += "Line/Procedure: " + std::to_string(LineNo) + "/" + ProcName + kCrLf;
    text += "Version: " + std::to_string(app.Major()) + "." + std::to_string(app.Minor()) + "." +
            std::to_string(app.Revision());
    return text;
}

void ReportError(int32_t Number, std::string Description, std::string ProcName, int32_t LineNo,
                 std::string ModuleKind, std::string ModuleName) {
    // A new handler object for every report; a missing or failing one is no error here.
    plat::Ref<plat::Object> handler;
    IgnoreErrors([&] { handler = plat::CreateObject("TavrinErrorHandler.ErrorHandler"); });

    const std::string report =
        FormatErrorReport(Number, Description, ProcName, LineNo, ModuleKind, ModuleName);

    const std::string logFile = LogFilePath();
    if (!logFile.empty()) AppendToLog(logFile, report);

    // Becomes true only when RaiseError returns without an error. Writing the log does not count
    // as handling.
    bool handled = false;
    if (handler) {
        handled = IgnoreErrors([&] {
            // The handler receives these eight values by position, so their order is part of its
            // interface. An error while gathering them also counts as a failed call and leads to
            // the message box.
            plat::Args args{GetHostExePath(),        plat::Variant(App()),
                            Number,                  Description,
                            ProcName,                LineNo,
                            ModuleKind,              ModuleName};
            plat::CallByName(handler, "RaiseError", plat::InvokeKind::Method, args);
        });
    }
    if (!handled) {
        IgnoreErrors(
            [&] { plat::ShowMsgBox(report, plat::vbCritical | plat::vbOKOnly, "Error"); });
    }
    handler.reset();
}

std::string GetRegValue(plat::HKEY& hKey, std::string& SubKey, std::string& ValueName) {
    constexpr plat::DWORD kBufferSize = 1024;
    plat::HKEY key = 0;
    if (plat::RegOpenKeyExA(hKey, SubKey.c_str(), 0, 0x2003F, &key) != plat::ERROR_SUCCESS)
        return {};
    std::array<uint8_t, kBufferSize> buffer{};
    // Holds the buffer's capacity going in and the number of bytes stored coming out. Data larger
    // than 1024 bytes makes the query fail, which gives "".
    plat::DWORD size = kBufferSize;
    plat::DWORD type = 0;
    const auto status =
        plat::RegQueryValueExA(key, ValueName.c_str(), nullptr, &type, buffer.data(), &size);
    // Closed before the status is examined, so that both outcomes release the key.
    plat::RegCloseKey(key);
    if (status != plat::ERROR_SUCCESS) return {};

    // The data as text, cut before its first NUL (a value filling the buffer keeps all of it).
    const auto* chars = reinterpret_cast<const char*>(buffer.data());
    const std::string text(chars, strnlen(chars, std::min<size_t>(size, kBufferSize)));
    switch (type) {
    case plat::REG_SZ:
    case plat::REG_EXPAND_SZ: return text; // no expansion of environment references
    case plat::REG_DWORD: {
        uint32_t value = 0;
        // Copied bytewise because the buffer has no alignment for a 32-bit read. A stored 255
        // comes back as "&hFF".
        std::memcpy(&value, buffer.data(), sizeof value);
        char hex[16];
        std::snprintf(hex, sizeof hex, "&h%X", value);
        return hex;
    }
    default: return {};
    }
}

std::string GetHostExePath() {
    const plat::HANDLE snapshot = plat::CreateToolhelp32Snapshot(plat::TH32CS_SNAPPROCESS, 0);
    if (snapshot == plat::INVALID_HANDLE_VALUE) return {};
    plat::PROCESSENTRY32 entry;
    // Process32First requires the structure's size to be set beforehand and fails without it.
    entry.dwSize = sizeof entry;
    std::string name;
    const plat::DWORD self = plat::GetCurrentProcessId();
    for (plat::BOOL more = plat::Process32First(snapshot, &entry); more;
         more = plat::Process32Next(snapshot, &entry)) {
        if (entry.th32ProcessID == self) {
            name.assign(entry.szExeFile, strnlen(entry.szExeFile, sizeof entry.szExeFile));
            break;
        }
    }
    std::array<char, 255> full{};
    const plat::DWORD n =
        plat::GetFullPathNameA(name.c_str(), plat::DWORD(full.size()), full.data(), nullptr);
    plat::CloseHandle(snapshot);
    // On success n is the length without the NUL; if the buffer is too small, it is the size
    // needed. In that case, or when n is 0, the name from the process list is returned as it
    // stands.
    if (n > 0 && n < full.size()) return std::string(full.data(), n);
    return name;
}

} // namespace tavrin
