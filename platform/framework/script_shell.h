#pragma once
// The scripting shell object "WScript.Shell", creatable by ProgID in every process that
// loads the platform. It offers the one member the library calls, late-bound by name:
//
//   RegRead(Name)  the registry value at a full path "ROOT\key\...\value", or the key's
//                  default value for a path ending in "\". ROOT is HKCU, HKLM or HKCR, or
//                  their long forms (HKEY_CURRENT_USER ...), in any case. Text values come
//                  back as strings, REG_DWORD as a Long. A missing key or value raises
//                  0x80070002, a path without a known root 0x80070057, another value
//                  type Type mismatch (13).

#include "automation/dispatch.h"

#include <string>
#include <string_view>

namespace plat {

inline constexpr std::string_view kScriptShellProgId = "WScript.Shell";

class ScriptShell : public Dispatchable<ScriptShell> {
  public:
    Variant RegRead(const std::string& Name);

    static const DispatchTable<ScriptShell>& Table();
};

} // namespace plat
