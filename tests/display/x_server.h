#pragma once
// A private X server for the live display's tests: Xvfb on a display number it picks
// itself, the real pointer moved with xdotool, and the screen read back with XGetImage.

#include "gdi/surface.h"
#include "win32/types.h"

#include <string>
#include <vector>

namespace displaytest {

// Why the live tests cannot run here ("" when Xvfb and xdotool are both on PATH).
std::string MissingTools();

class XServer {
  public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Starts Xvfb with a screen of that size; false with the reason in `why`.
    bool Start(int32_t width, int32_t height, std::string& why);
    // ":N", the value of DISPLAY for programs on this server.
    const std::string& Name() const { return name_; }

    // Runs xdotool with the arguments on this server; true when it succeeded.
    bool Xdotool(const std::vector<std::string>& args) const;
    // The pixels of a screen rectangle as 0x00BBGGRR.
    plat::Surface Capture(const plat::RECT& rect) const;
    // The rectangles of the windows mapped on the screen (the root's children), bottom first.
    std::vector<plat::RECT> MappedWindows() const;

    // What a window manager does, there being none on this server: gives the keyboard focus
    // to the mapped window with that title, or asks it to close as its close box would
    // (the WM_DELETE_WINDOW message of the window manager's protocol). False when no mapped
    // window has that title.
    bool Focus(const std::string& title) const;
    bool AskToClose(const std::string& title) const;

  private:
    void Stop();
    int pid_ = 0;
    std::string name_;
};

// A program running in the background until it ends or the handle goes.
class Background {
  public:
    Background() = default;
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    // Starts argv[0] with `env` added to the environment; stdout and stderr go to the files.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& outPath, const std::string& errPath);
    // Waits up to `ms` for the exit; the exit status, or -1 when it is still running.
    int Wait(int ms);
    int Pid() const { return pid_; }

  private:
    int pid_ = 0;
    int status_ = -1;
};

// Waits up to `ms` until the file holds `text`; false when it never did.
bool WaitForText(const std::string& path, const std::string& text, int ms);

} // namespace displaytest
