#pragma once
// SpEv: the library's global utility object. Whole text files, list controls of the host
// saved to and filled from text files, wave playback, file existence, the active Windows XP
// colour scheme and the mouse button held down. It keeps no state between calls.

#include "automation/dispatch.h"
#include "runtime/LiveObject.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"

#include <string>
#include <string_view>

namespace tavrin {

class SpEv : public plat::Dispatchable<SpEv> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "SpEv";

    // Members of _SpEv, in interface order. A List is any object answering ListCount,
    // List(i) and AddItem by name, as the list and combo boxes of a form do.
    std::string TextRead(const std::string& Filename);
    void TextSave(const std::string& Filename, const std::string& Text);
    void PlayMusic(const std::string& Filename);
    void ListSave(const plat::Variant& List, const std::string& Filename,
                  const std::string& TextBeforeListText, const std::string& TextAfterListText);
    void ListRead(const plat::Variant& List, const std::string& Filename);
    // True when the file search finds anything (names and patterns match with case).
    // Untrapped: its errors reach the caller.
    bool FileExists(const std::string& sFile);
    cActiveXPTheme ActiveXPTheme();
    cMouseButton MouseButtonPressed();

    static const plat::DispatchTable<SpEv>& Table();

  private:
    bool IsWinXP();
    std::string ConvUnicode(std::string s);

    LiveObject live_;
};

// The thread's global SpEv, created on first use.
const plat::Ref<SpEv>& GlobalSpEv();

// The ProgID under which the class is registered in the process.
inline constexpr std::string_view kSpEvProgId = "TavrinSideMenu.SpEv";

} // namespace tavrin
