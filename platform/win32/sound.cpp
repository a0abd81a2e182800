// Wave playback: recorded always, played through a configured player program.

#include "win32/sound.h"

#include "automation/error.h"
#include "win32/path.h"
#include "win32/records.h"
#include "win32/shell.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace plat {
namespace {

std::mutex soundMutex;
std::deque<SoundRequest> requests;
std::optional<std::string> configuredPlayer; // set: SetSoundPlayer decided
int32_t playing = 0;                         // the player process of the sound playing

std::string PlayerLine() {
    if (configuredPlayer) return *configuredPlayer;
    const char* env = std::getenv("TAVRIN_SOUND_PLAYER");
    return env ? env : "";
}

// A regular file that begins with a RIFF header of form "WAVE".
bool IsWaveFile(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path, std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::string_view(header, 4) == "RIFF" && std::string_view(header + 8, 4) == "WAVE";
}

// Ends the player of the sound playing. A player that has ended is reaped here, so the
// signal only ever reaches our own unreaped child.
void StopPlaying() {
    if (playing > 0 && !WaitForProgram(playing, 0)) ::kill(playing, SIGTERM);
    playing = 0;
}

} // namespace

BOOL sndPlaySoundA(const char* soundName, UINT flags) {
    std::lock_guard lock(soundMutex);
    SoundRequest request{soundName ? soundName : "", flags, false, false};
    StopPlaying();
    if (request.name.empty()) {
        KeepNewest(requests, request, kMaxSoundRequests);
        return TRUE_;
    }
    const std::string path = NativePath(request.name);
    if (!IsWaveFile(path)) {
        request.defaultSound = (flags & SND_NODEFAULT) == 0;
        KeepNewest(requests, request, kMaxSoundRequests);
        return request.defaultSound ? TRUE_ : FALSE_;
    }
    request.played = true;
    std::vector<std::string> args = SplitCommandLine(PlayerLine());
    if (!args.empty()) {
        // A relative name beginning with "-" would be read by the player as an option.
        args.push_back(path[0] == '-' ? "./" + path : path);
        try {
            playing = StartProgram(args);
        } catch (const VbError&) {
            request.played = false; // the player is missing: nothing plays
        }
    }
    KeepNewest(requests, request, kMaxSoundRequests);
    return request.played ? TRUE_ : FALSE_;
}

std::vector<SoundRequest> SoundRequests() {
    std::lock_guard lock(soundMutex);
    return {requests.begin(), requests.end()};
}

void ClearSoundRequests() {
    std::lock_guard lock(soundMutex);
    requests.clear();
}

void SetSoundPlayer(std::string commandLine) {
    std::lock_guard lock(soundMutex);
    configuredPlayer = std::move(commandLine);
}

} // namespace plat
