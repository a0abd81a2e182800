// Sequential text files with the language's errors.

#include "win32/text_file.h"

#include "automation/error.h"
#include "win32/path.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {
namespace {

constexpr int32_t kBadFileMode = 54;

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ParentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Names the language's file system cannot hold: empty, control characters, wild cards or
// characters reserved in file names.
bool BadName(std::string_view path) {
    if (path.empty()) return true;
    for (size_t i = 0; i < path.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (c < 32 || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') return true;
        if (c == ':' && i != 1) return true;
    }
    std::string native = NativePath(path);
    return native.empty() || native.back() == '/';
}

// The stdio mode of an open.
const char* StdioMode(FileMode mode) {
    return mode == FileMode::Input ? "rb" : mode == FileMode::Output ? "wb" : "ab";
}

[[noreturn]] void RaiseOpenError(int error, const std::string& native, FileMode mode) {
    if (error == ENOENT || error == ENOTDIR) {
        if (mode == FileMode::Input && IsDirectory(ParentOf(native))) Raise(err::FileNotFound);
        Raise(err::PathNotFound);
    }
    if (error == ENAMETOOLONG) Raise(err::BadFileName);
    Raise(err::PathFileAccess);
}

// Opens a regular file only: without blocking (a FIFO without a reader or writer would
// wait), then refused unless it is a regular file.
std::FILE* OpenRegular(const std::string& native, FileMode mode) {
    const int how = mode == FileMode::Input    ? O_RDONLY
                    : mode == FileMode::Output ? O_WRONLY | O_CREAT
                                               : O_WRONLY | O_CREAT | O_APPEND;
    const int fd = open(native.c_str(), how | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) RaiseOpenError(errno, native, mode);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        Raise(err::PathFileAccess);
    }
    // Emptied only now that it is known to be a regular file.
    if (mode == FileMode::Output && ftruncate(fd, 0) != 0) {
        close(fd);
        Raise(err::PathFileAccess);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, StdioMode(mode));
    if (!file) {
        close(fd);
        Raise(err::PathFileAccess);
    }
    return file;
}

} // namespace

bool detail::WriteAll(int fd, std::string_view text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

TextFile::TextFile(std::string_view path, FileMode mode, FileKind kind) : mode_(mode) {
    if (BadName(path)) Raise(err::BadFileName);
    std::string native = NativePath(path);
    if (IsDirectory(native)) Raise(err::PathFileAccess);
    if (kind == FileKind::RegularOnly) {
        file_ = OpenRegular(native, mode);
        return;
    }
    file_ = std::fopen(native.c_str(), StdioMode(mode));
    if (!file_) RaiseOpenError(errno, native, mode);
}

TextFile::TextFile(TextFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), mode_(other.mode_) {}

TextFile& TextFile::operator=(TextFile&& other) noexcept {
    if (this != &other) {
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
        mode_ = other.mode_;
    }
    return *this;
}

TextFile::~TextFile() {
    if (file_) std::fclose(file_);
}

std::FILE* TextFile::Stream(bool forInput) {
    if (!file_) Raise(err::BadFileName);
    if (forInput != (mode_ == FileMode::Input)) Raise(kBadFileMode, "Bad file mode");
    return file_;
}

std::string TextFile::Read(int64_t count) {
    std::FILE* f = Stream(true);
    if (count < 0) Raise(err::InvalidCall);
    std::string out(size_t(count), '\0');
    size_t got = count ? std::fread(out.data(), 1, out.size(), f) : 0;
    if (got < out.size()) Raise(err::InputPastEnd);
    return out;
}

std::string TextFile::ReadAll() {
    std::FILE* f = Stream(true);
    std::string out;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
    return out;
}

std::string TextFile::ReadLine() {
    std::FILE* f = Stream(true);
    int c = std::fgetc(f);
    if (c == EOF) Raise(err::InputPastEnd);
    std::string line;
    for (; c != EOF; c = std::fgetc(f)) {
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::fgetc(f);
            if (next != '\n' && next != EOF) std::ungetc(next, f);
            break;
        }
        line.push_back(char(c));
    }
    return line;
}

bool TextFile::Eof() {
    std::FILE* f = Stream(true);
    int c = std::fgetc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}

int64_t TextFile::Length() {
    if (!file_) Raise(err::BadFileName);
    std::fflush(file_);
    struct stat st;
    if (fstat(fileno(file_), &st) != 0) Raise(err::PathFileAccess);
    return int64_t(st.st_size);
}

void TextFile::Write(std::string_view text) {
    std::FILE* f = Stream(false);
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size())
        Raise(err::PathFileAccess);
}

void TextFile::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

void TextFile::Close() {
    if (!file_) Raise(err::BadFileName);
    int failed = std::fclose(std::exchange(file_, nullptr));
    if (failed != 0) Raise(err::PathFileAccess);
}

std::string WritePrivateFile(std::string_view name, std::string_view text) {
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..")
        Raise(err::BadFileName);
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavrin-XXXXXX";
    if (!mkdtemp(folder.data())) Raise(err::PathFileAccess); // made with mode 0700
    const std::string path = folder + "/" + std::string(name);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && detail::WriteAll(fd, text);
    if (fd >= 0) ok = close(fd) == 0 && ok;
    if (!ok) {
        RemovePrivateFile(path);
        Raise(err::PathFileAccess);
    }
    return path;
}

void RemovePrivateFile(const std::string& path) {
    std::remove(path.c_str());
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) rmdir(path.substr(0, slash).c_str());
}

} // namespace plat
