// The registry file: where it is, reading it, and replacing it atomically under a lock.

#include "win32/registry.h"
#include "win32/registry_store.h"
#include "win32/text_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace plat {

// Finds the registry's text file and offers two ways in: a plain read, and a read-change-write
// cycle under an exclusive lock on a neighbouring ".lock" file. Both go through Load, which hands
// the text to Parse; only the cycle writes, passing the result of Serialize to Replace. Plain
// readers take no lock, which works because the file is swapped by rename, so a reader opens
// either the old text or the new one. The path is worked out anew on each call, from
// TAVRIN_REGISTRY, then XDG_CONFIG_HOME, then the home folder.
std::string RegistryFilePath() {
    if (const char* p = std::getenv("TAVRIN_REGISTRY"); p && *p) return p;
    std::string config;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        config = x;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        config = std::string(home) + "/.config";
    }
    return config + "/tavrin/registry.txt";
}

namespace detail {
namespace {

// Creates the folders on the way to a file.
bool MakeParents(const std::string& file) {
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        std::string dir = file.substr(0, slash);
        if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Reads a whole file; false with errno when it cannot be read (ENOENT: missing).
bool ReadFile(const std::string& path, std::string& out, struct stat& st) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fstat(fd, &st) == 0;
    out.clear();
    char buffer[8192];
    ssize_t n;
    while (ok && (n = read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        out.append(buffer, size_t(n));
    }
    // close may overwrite errno, and Load tells a missing file from an unreadable one by it.
    int saved = errno;
    close(fd);
    errno = saved;
    return ok;
}

// A damaged file is reported once per version of it (path, inode, size, change time).
void ReportDamage(const std::string& path, const struct stat& st, int line, const std::string& problem) {
    static std::mutex m;
    static std::set<std::tuple<std::string, ino_t, off_t, long, long>> reported;
    std::lock_guard lock(m);
    if (!reported.emplace(path, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec).second) return;
    std::fprintf(stderr, "registry: the file %s is damaged at line %d: %s; it is left as it is\n",
                 path.c_str(), line, problem.c_str());
}

LSTATUS Load(const std::string& path, Hive& hive) {
    std::string text;
    struct stat st {};
    if (!ReadFile(path, text, st)) {
        if (errno == ENOENT) {
            hive = Hive{};
            return ERROR_SUCCESS;
        }
        return ERROR_CANTREAD;
    }
    int line = 0;
    std::string problem;
    if (!Parse(text, hive, line, problem)) {
        ReportDamage(path, st, line, problem);
        return ERROR_BADDB;
    }
    return ERROR_SUCCESS;
}

// Removes the temporary files "<registry>.tmp.<pid>.<n>" that writers killed while writing
// left behind: those whose process no longer runs. Called under the lock, so no writer that
// follows the lock is writing meanwhile.
void RemoveStaleTemporaries(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp.";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // <pid>.<n>, both decimal
        const std::string rest = name.substr(prefix.size());
        const size_t dot = rest.find('.');
        if (dot == 0 || dot == std::string::npos || dot + 1 == rest.size() ||
            rest.find_first_not_of("0123456789.") != std::string::npos ||
            rest.find('.', dot + 1) != std::string::npos || dot > 9)
            continue;
        const pid_t pid = pid_t(std::stol(rest.substr(0, dot)));
        if (pid <= 0 || kill(pid, 0) == 0 || errno != ESRCH) continue; // alive, or unknown
        unlinkat(dirfd(dir), name.c_str(), 0);
    }
    closedir(dir);
}

// Writes the text to a new file next to `path` and renames it over `path`.
LSTATUS Replace(const std::string& path, const std::string& text) {
    static std::atomic<unsigned> counter{0};
    // The process id keeps names apart between processes, the counter between calls in one
    // process. The shared folder matters too, since rename cannot cross file systems.
    std::string temp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return ERROR_CANTWRITE;
    // The data must be on disk before the rename, or a crash could leave the registry's name on a
    // partial file.
    bool ok = WriteAll(fd, text) && fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return ERROR_CANTWRITE;
    }
    return ERROR_SUCCESS;
}

} // namespace

LSTATUS LoadHive(Hive& hive) { return Load(RegistryFilePath(), hive); }

LSTATUS ModifyHive(const std::function<LSTATUS(Hive&, bool& changed)>& change) {
    std::string path = RegistryFilePath();
    if (!MakeParents(path)) return ERROR_CANTWRITE;
    int lock = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return ERROR_CANTWRITE;
    while (flock(lock, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(lock);
            return ERROR_CANTWRITE;
        }
    }
    RemoveStaleTemporaries(path);
    Hive hive;
    LSTATUS rc = Load(path, hive);
    bool changed = false;
    if (rc == ERROR_SUCCESS) rc = change(hive, changed);
    if (rc == ERROR_SUCCESS && changed) rc = Replace(path, Serialize(hive));
    flock(lock, LOCK_UN);
    close(lock);
    return rc;
}

} // namespace detail
} // namespace plat
