#pragma once
// The form file: a readable text file holding a form and the controls sited on it, each
// with its class, its name, its extender properties and its property bag, nested controls
// inside their container. Parsing gives a tree of records; formatting a tree and parsing the
// text again gives the same tree. Turning records into live controls is the loader's work.
//
// Grammar (one item per line; leading and trailing blanks and tabs are ignored; lines end
// in LF or CR LF; keywords are case-insensitive; the file is UTF-8):
//
//   file       := skip* "VERSION 1.0" skip* record skip*
//   skip       := an empty line | a comment line, whose first character is "'"
//   record     := "Begin" progid name          (the control's class and its name)
//                 ( property | block | bag | record | skip )*
//                 "End"
//   bag        := "BeginProperties" ( property | block | skip )* "EndProperties"
//                                               (at most one per record)
//   property   := name "=" value               (blanks around "=" are optional)
//   block      := "BeginProperty" name ( property | skip )* "EndProperty"
//                 a font; its properties are Name (string), Size (any number, kept as
//                 currency), Weight and Charset (16-bit integers), Italic, Underline and
//                 Strikethrough (Booleans); each at most once, the missing ones as in a
//                 new font
//   value      := integer | float | string | "True" | "False" | "Nothing"
//                 | "Control(" name ")"           (a control of the form, by name)
//   integer    := "-"? digits suffix?          no suffix: 16-bit when it fits, else 32-bit;
//                 suffix "%" 16-bit, "&" 32-bit, "~" byte (0..255)
//   float      := "-"? digits ("." digits)? (("E" | "e") ("+" | "-")? digits)? suffix?
//                 suffix "!" single, "#" double; without a suffix a number with a point or
//                 an exponent is a double; "@" currency (no exponent, at most 4 decimals)
//   string     := '"' ( character | escape )* '"'   no raw control characters;
//                 escape: \" \\ \n \r \t \xHH (HH two hexadecimal digits, any byte)
//   progid     := name ("." name)*
//   name       := letter-or-"_" (letter | digit | "_")*   letters: ASCII and any UTF-8
//                 character beyond ASCII
//
// Names of properties in a list are unique without regard to case. Formatting writes
// every number with its suffix (except 16-bit integers), indents by three blanks per level,
// writes the extender properties, then the bag, then the nested records, and escapes in
// strings every control character, backslash, quote and byte that is no UTF-8.
//
// Limits, so that no input allocates without bound: at most kMaxFormFileBytes bytes,
// lines of at most kMaxFormLineBytes bytes (the line end not counted) and records nested
// at most kMaxFormDepth deep (the form counts as 1). Every violation and every syntax
// error raises FormFileError naming the line (for a block without its end, the line that
// opened it); no tree is returned then.

#include "automation/error.h"
#include "framework/property_bag.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

inline constexpr size_t kMaxFormFileBytes = size_t{1} << 20;
inline constexpr size_t kMaxFormLineBytes = size_t{1} << 16;
inline constexpr int kMaxFormDepth = 32;
// The error number of a damaged form file ("Invalid file format").
inline constexpr int32_t kInvalidFormFile = 321;

// One control of a form, or the form itself.
struct FormRecord {
    std::string progId;     // its class, e.g. "TavrinSideMenu.xpSideMenu"
    std::string name;       // e.g. "xpSideMenu1"
    PropertyList extender;  // what the container keeps for the site: Left, Top, Visible, ...
    PropertyList bag;       // what the control wrote in WriteProperties
    std::vector<FormRecord> children;
    int32_t line = 0; // line of its "Begin" when parsed; 0 when built in code; not compared

    friend bool operator==(const FormRecord& a, const FormRecord& b);
};

// A damaged form file. The description starts with "Line n: " when a line is at fault
// (line 0: the file as a whole).
class FormFileError : public VbError {
public:
    FormFileError(int32_t line, const std::string& what);
    int32_t line() const noexcept { return line_; }

private:
    int32_t line_;
};

// Raises FormFileError for any damage.
FormRecord ParseForm(std::string_view text);
// Raises VbError 380 for a tree no form file can hold (a class or name that is no valid
// name, records nested too deep, a line or a file beyond the limits).
std::string FormatForm(const FormRecord& form);

// The file on disk. Loading raises 53 when the file does not exist, 75 when it cannot be
// read, FormFileError when it is damaged or too large. Saving writes a new file next to the
// old one and puts it in the old one's place only once it is complete, so that a failed
// save (75) leaves the old file as it was.
FormRecord LoadFormFile(const std::string& path);
void SaveFormFile(const std::string& path, const FormRecord& form);

} // namespace plat
