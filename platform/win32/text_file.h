#pragma once
// Sequential text files as the automation language has them: opened for input, output
// (created or emptied) or append, in the "ANSI" code page (UTF-8 here, so lengths are in
// bytes). Paths go through NativePath (path.h): "\" separates folders, a drive prefix is
// dropped.
//
// Failures raise the language's file errors (VbError): 52 bad file name, 53 file not
// found, 54 bad file mode, 62 input past end of file, 75 path/file access error, 76 path
// not found. The file is closed when the object goes.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace plat {

enum class FileMode { Input, Output, Append };
// Which files an open accepts: any the system opens (devices and pipes too, which may
// block), or regular files only, opened without waiting (anything else raises 75).
enum class FileKind { Any, RegularOnly };

class TextFile {
public:
    TextFile(std::string_view path, FileMode mode, FileKind kind = FileKind::Any); // raises
    TextFile(TextFile&& other) noexcept;
    TextFile& operator=(TextFile&& other) noexcept;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    // Input: the next `count` bytes; 62 when fewer remain.
    std::string Read(int64_t count);
    // Input: the rest of the file ("" at its end).
    std::string ReadAll();
    // Input: the next line without its line break (CR LF, CR or LF); a last line without a
    // line break is read too. 62 at the end of the file.
    std::string ReadLine();
    bool Eof();
    int64_t Length(); // bytes

    // Output and append: the text as it stands, or followed by CR LF.
    void Write(std::string_view text);
    void WriteLine(std::string_view text);

    // Flushes and closes; 75 when the data could not be written. Further calls raise 52.
    void Close();

private:
    std::FILE* Stream(bool forInput);

    std::FILE* file_ = nullptr;
    FileMode mode_ = FileMode::Input;
};

// Writes the text to a file `name` created new in a new folder that only this user may
// enter (in the temporary folder), so that no other user can read it or put a link in its
// place; returns the file's native path. Raises 75 when it cannot be written.
std::string WritePrivateFile(std::string_view name, std::string_view text);
// Removes a file made by WritePrivateFile together with its folder.
void RemovePrivateFile(const std::string& path);

namespace detail {
// Writes all of the text to a file descriptor, going on after interrupted writes; false
// when the system writes no more.
bool WriteAll(int fd, std::string_view text);
} // namespace detail

} // namespace plat
