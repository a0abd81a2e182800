#pragma once
// Sound playback of wave files, as the multimedia library offers it (sndPlaySoundA).
//
// Headless by default: every request is recorded (SoundRequests) and nothing is heard. A
// sound player is used only when one is configured: SetSoundPlayer, or while it was never
// called the environment variable TAVRIN_SOUND_PLAYER, holds a command line such as
// "aplay -q" or "paplay"; the file is passed to it as one more argument, never through a
// shell (a relative name that begins with "-" as "./name", so it is never an option). Playback never blocks the caller, SND_SYNC included: the player runs on its own
// while the call returns, and a new sound (or a call with no name) ends the one playing.

#include "win32/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

inline constexpr UINT SND_SYNC = 0x0000;
inline constexpr UINT SND_ASYNC = 0x0001;
inline constexpr UINT SND_NODEFAULT = 0x0002; // a file that cannot be played plays nothing

// What was asked to play, in order.
struct SoundRequest {
    std::string name; // as given ("" for a call that stops the sound)
    UINT flags = 0;
    bool played = false;       // the name is a wave file and went to playback
    bool defaultSound = false; // the name could not be played and the default sound stood in
    bool operator==(const SoundRequest&) const = default;
};

// Plays a wave file (a RIFF file of form "WAVE"; paths go through NativePath). A null or
// empty name ends the sound playing and returns TRUE. A name that is no wave file plays the
// system's default sound, or with SND_NODEFAULT nothing, and returns FALSE in that case.
// TRUE when a sound went to playback.
BOOL sndPlaySoundA(const char* soundName, UINT flags);

// The requests in order, oldest first; the oldest are dropped beyond kMaxSoundRequests, so
// that a long run keeps bounded memory.
inline constexpr size_t kMaxSoundRequests = 1000;
std::vector<SoundRequest> SoundRequests();
void ClearSoundRequests();

// The player's command line; "" plays nothing (headless).
void SetSoundPlayer(std::string commandLine);

} // namespace plat
