/*
 * Keeps the last error code separately for each thread, initially zero.
 */
#include "win32/errors.h"

namespace plat {
namespace {
thread_local DWORD lastError = 0;
} // namespace

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD code) { lastError = code; }

} // namespace plat
