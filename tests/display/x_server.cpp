#include "x_server.h"

#include "support/temp_dir.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace displaytest {
namespace {

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string all = path ? path : "";
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string candidate = all.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Starts a program; 0 when it could not be started.
int Spawn(std::vector<std::string> argv, std::vector<std::string> env, const std::string& out,
          const std::string& err, int passFd = -1) {
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e); // earlier entries win: the given ones come first
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (passFd >= 0 && passFd != 3) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    // Every signal at its default and none blocked, as in a program started from a
    // terminal, whatever the test run inherited (a job in the background ignores SIGINT).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    auto args = Pointers(argv);
    auto envp = Pointers(env);
    int failed = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

int WaitPid(int pid, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() >= until) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void EndProcess(int pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (WaitPid(pid, 3000) < 0) {
        kill(pid, SIGKILL);
        WaitPid(pid, 3000);
    }
}

} // namespace

std::string MissingTools() {
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool"})
        if (!OnPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
    return missing.empty() ? "" : "not installed: " + missing + " (scripts/deps.sh installs them)";
}

XServer::~XServer() {
    Stop();
}

bool XServer::Start(int32_t width, int32_t height, std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe";
        return false;
    }
    // Xvfb picks a free display number itself and writes it to descriptor 3. It runs under
    // timeout, so that a test program that dies without stopping it leaves no server behind
    // for long (timeout passes the stop signal on). -noreset: a server resets when its last
    // client leaves and refuses connections meanwhile, so a host started right after the
    // previous one ended (the signal test starts two) found no display.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = Spawn({"timeout", "--kill-after=5", "600", "Xvfb", "-displayfd", "3", "-screen", "0",
                  screen, "-nolisten", "tcp", "-noreset"},
                 {}, "/dev/null", "/dev/null", fds[1]);
    close(fds[1]);
    if (!pid_) {
        close(fds[0]);
        why = "Xvfb cannot be started";
        return false;
    }
    std::string number;
    char c;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    while (std::chrono::steady_clock::now() < until) {
        ssize_t n = read(fds[0], &c, 1);
        if (n == 1 && c == '\n') break;
        if (n == 1)
            number += c;
        else if (n == 0)
            break;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    close(fds[0]);
    if (number.empty()) {
        why = "Xvfb did not report its display";
        Stop();
        return false;
    }
    name_ = ":" + number;
    return true;
}

void XServer::Stop() {
    EndProcess(pid_);
    pid_ = 0;
}

bool XServer::Xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    int pid = Spawn(argv, {"DISPLAY=" + name_}, "/dev/null", "/dev/null");
    return pid && WaitPid(pid, 10000) == 0;
}

plat::Surface XServer::Capture(const plat::RECT& rect) const {
    plat::Surface out(rect.Width(), rect.Height(), 0);
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return out;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.left, rect.top,
                              unsigned(rect.Width()), unsigned(rect.Height()), AllPlanes, ZPixmap);
    if (image) {
        for (int32_t y = 0; y < rect.Height(); ++y)
            for (int32_t x = 0; x < rect.Width(); ++x) {
                unsigned long p = XGetPixel(image, x, y);
                uint32_t r = (p & image->red_mask) >> 16, g = (p & image->green_mask) >> 8,
                         b = p & image->blue_mask;
                out.Set(x, y, b << 16 | g << 8 | r);
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return out;
}

namespace {

// A window can go between listing and asking about it: the request then fails, which must
// not end the test program (Xlib's default handler exits).
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

// Calls `visit` with each mapped top-level window (the root's children), bottom first.
template <class F> void ForEachMapped(Display* display, F visit) {
    XSetErrorHandler(&IgnoreXError);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable)
            visit(children[i], a);
    }
    XFree(children);
}

} // namespace

std::vector<plat::RECT> XServer::MappedWindows() const {
    std::vector<plat::RECT> out;
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return out;
    ForEachMapped(display, [&](Window, const XWindowAttributes& a) {
        out.push_back(plat::RECT{a.x, a.y, a.x + a.width, a.y + a.height});
    });
    XCloseDisplay(display);
    return out;
}

namespace {

// The mapped top-level window titled `title`; 0 when none.
Window MappedWindowNamed(Display* display, const std::string& title) {
    Window found = 0;
    ForEachMapped(display, [&](Window window, const XWindowAttributes&) {
        // The title's bytes as they stand, whether STRING or UTF8_STRING.
        XTextProperty name{};
        if (!found && XGetWMName(display, window, &name) && name.value &&
            title == std::string(reinterpret_cast<const char*>(name.value), name.nitems))
            found = window;
        if (name.value) XFree(name.value);
    });
    return found;
}

} // namespace

bool XServer::Focus(const std::string& title) const {
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return false;
    Window window = MappedWindowNamed(display, title);
    if (window) {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

bool XServer::AskToClose(const std::string& title) const {
    Display* display = XOpenDisplay(name_.c_str());
    if (!display) return false;
    Window window = MappedWindowNamed(display, title);
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

Background::~Background() {
    if (status_ < 0) EndProcess(pid_);
}

bool Background::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                       const std::string& outPath, const std::string& errPath) {
    if (status_ < 0) EndProcess(pid_); // a handle started again ends what it ran before
    status_ = -1;
    pid_ = Spawn(argv, env, outPath, errPath);
    return pid_ != 0;
}

int Background::Wait(int ms) {
    if (status_ >= 0 || !pid_) return status_;
    status_ = WaitPid(pid_, ms);
    return status_;
}

bool WaitForText(const std::string& path, const std::string& text, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (testsupport::ReadFileBytes(path).find(text) != std::string::npos) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace displaytest
