// The registry's text form:
//
//   TAVRIN REGISTRY 1
//   [HKEY_CURRENT_USER\Software\Tavrin]
//   "ErrorLog"=sz:"C:\\Logs"
//   @=sz:"the default value"
//   "Count"=dword:0000001f
//   "Path"=expand:"%HOME%\\x"
//   "Data"=hex(3):01,02,ff
//
// One key per section, one value per line; text in double quotes with \\ \" \r \n \t and
// \xHH escapes for control bytes (UTF-8 stands as it is). Blank lines and lines starting
// with ";" are ignored. Keys without values and without sub keys are written as empty
// sections, so that they are kept.

#include "automation/variant.h"
#include "win32/registry.h"
#include "win32/registry_store.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace plat::detail {
namespace {

// Turns a hive into registry text and registry text back into a hive, without touching the disk
// itself. Serialize goes through the roots, WriteKey recurses below them and ValueLine picks the
// notation for a value; Parse takes the text line by line, remembers the key of the current
// section and passes value lines to ParseValue, which moves a LineReader along the line. Both
// directions must change together: an escape or type that is written but not understood on reading
// makes the whole file count as damaged.
constexpr const char* kHeader = "TAVRIN REGISTRY 1";
constexpr const char* kValueLineForm =
    "a value line should be a quoted name or @, \"=\", a type and the data, as in \"Name\"=sz:\"text\"";
// How much of a damaged line its message quotes.
constexpr size_t kQuotedStart = 40;

// The loop variable is unsigned so that UTF-8 bytes from 0x80 up are not negative and taken for
// control bytes. Byte 0x1b comes out as the four characters \x1b, which with the NUL fill hex
// exactly.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 32 || c == 127) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string Hex(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, i ? ",%02x" : "%02x", (unsigned char)bytes[i]);
        out += hex;
    }
    return out;
}

// Text types are quoted and a 4-byte REG_DWORD is written as a number; everything else, including
// a REG_DWORD of another length, falls through to hex(type), which keeps type and bytes exactly.
std::string ValueLine(const RegValue& v) {
    std::string line = v.name.empty() ? "@" : Quote(v.name);
    line += "=";
    if (v.type == REG_SZ) return line + "sz:" + Quote(v.data);
    if (v.type == REG_EXPAND_SZ) return line + "expand:" + Quote(v.data);
    if (v.type == REG_DWORD && v.data.size() == 4) {
        // Lowest byte first: the bytes 1f 00 00 00 give 0000001f. Without the unsigned char casts
        // a byte such as ff would be sign-extended and set all higher bits.
        uint32_t n = uint32_t((unsigned char)v.data[0]) | uint32_t((unsigned char)v.data[1]) << 8 |
                     uint32_t((unsigned char)v.data[2]) << 16 | uint32_t((unsigned char)v.data[3]) << 24;
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", n);
        return line + "dword:" + hex;
    }
    return line + "hex(" + std::to_string(v.type) + "):" + Hex(v.data);
}

void WriteKey(const RegKey& key, const std::string& path, std::string& out) {
    // A key that has only sub keys gets no section of its own, because Parse creates it again
    // while walking the path of a sub key.
    if (!key.values.empty() || key.subkeys.empty()) {
        out += "\n[" + path + "]\n";
        for (const auto& [folded, v] : key.values) out += ValueLine(v) + "\n";
    }
    for (const auto& [folded, sub] : key.subkeys) WriteKey(sub, path + "\\" + sub.name, out);
}

// Reading one line; each Read... moves `pos` past what it took.
struct LineReader {
    // Only a reference: the line must outlive the reader.
    const std::string& s;
    size_t pos = 0;
    std::string problem;

    // Always returns false, so that a caller can record the problem and give up in one return
    // statement. A later call replaces the earlier problem.
    bool Fail(std::string what) {
        problem = std::move(what);
        return false;
    }
    bool Expect(const std::string& word) {
        if (s.compare(pos, word.size(), word) != 0)
            return Fail(word == "\"" ? "expected a double quote" : "expected \"" + word + "\"");
        pos += word.size();
        return true;
    }
    bool ReadQuoted(std::string& out) {
        if (!Expect("\"")) return false;
        out.clear();
        // Stops at the first unescaped quote or at the end of the line; in the latter case the
        // closing Expect reports the missing quote.
        while (pos < s.size() && s[pos] != '"') {
            char c = s[pos++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos >= s.size()) return Fail("unfinished escape");
            char e = s[pos++];
            switch (e) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'x': {
                unsigned v;
                if (pos + 2 > s.size() || std::sscanf(s.substr(pos, 2).c_str(), "%2x", &v) != 1)
                    return Fail("bad \\x escape");
                out += char(v);
                pos += 2;
                break;
            }
            default: return Fail(std::string("unknown escape \\") + e);
            }
        }
        return Expect("\"");
    }
    bool ReadHexBytes(std::string& out) {
        out.clear();
        while (pos < s.size()) {
            unsigned v;
            if (pos + 2 > s.size() || !std::isxdigit((unsigned char)s[pos]) ||
                !std::isxdigit((unsigned char)s[pos + 1]) || std::sscanf(s.substr(pos, 2).c_str(), "%2x", &v) != 1)
                return Fail("bad hex byte");
            out += char(v);
            pos += 2;
            // After a byte comes either the end of the line or a comma. An empty list is valid and
            // gives a value without data.
            if (pos < s.size() && !Expect(",")) return false;
        }
        return true;
    }
    bool AtEnd() { return pos == s.size() || Fail("unexpected text after the value"); }
};

// The line must not be empty, since its first character is read unchecked; Parse skips blank lines
// before calling.
bool ParseValue(const std::string& line, RegValue& v, std::string& problem) {
    LineReader r{line, 0, {}};
    bool ok = [&] {
        if (line[0] == '@') {
            r.pos = 1;
            v.name.clear();
        } else if (line[0] != '"') {
            return r.Fail(kValueLineForm);
        } else if (!r.ReadQuoted(v.name)) {
            return false;
        }
        // Replaces the narrower message from Expect with the description of the whole line form.
        if (!r.Expect("=")) return r.Fail(kValueLineForm);
        std::string rest = line.substr(r.pos);
        if (rest.rfind("sz:", 0) == 0 || rest.rfind("expand:", 0) == 0) {
            v.type = rest[0] == 's' ? REG_SZ : REG_EXPAND_SZ;
            r.pos += rest[0] == 's' ? 3 : 7;
            return r.ReadQuoted(v.data) && r.AtEnd();
        }
        if (rest.rfind("dword:", 0) == 0) {
            std::string digits = rest.substr(6);
            // The exact length check also rules out trailing text, so this branch needs no AtEnd.
            if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                return r.Fail("a dword needs 8 hex digits");
            uint32_t n = uint32_t(std::stoul(digits, nullptr, 16));
            v.type = REG_DWORD;
            v.data = std::string{char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24)};
            return true;
        }
        unsigned type = 0;
        int used = 0;
        // sscanf counts only the %u in its result, so a missing "):" still returns 1; used then
        // stays 0 and tells the difference. For "hex(3):01,02,ff" used is 7, and reading goes on
        // at "01".
        if (std::sscanf(rest.c_str(), "hex(%u):%n", &type, &used) == 1 && used > 0) {
            v.type = DWORD(type);
            r.pos += size_t(used);
            return r.ReadHexBytes(v.data);
        }
        return r.Fail("unknown value type: after \"=\" comes sz:, expand:, dword: or hex(type):");
    }();
    problem = r.problem;
    return ok;
}

} // namespace

std::string Serialize(const Hive& hive) {
    std::string out = std::string(kHeader) + "\n";
    for (int i = 0; i < 3; ++i) {
        const RegKey& root = hive.roots[i];
        // An empty root needs no section, unlike an empty key further down: the roots exist in
        // every hive.
        if (!root.values.empty()) {
            out += std::string("\n[") + kRootNames[i] + "]\n";
            for (const auto& [folded, v] : root.values) out += ValueLine(v) + "\n";
        }
        for (const auto& [folded, sub] : root.subkeys)
            WriteKey(sub, std::string(kRootNames[i]) + "\\" + sub.name, out);
    }
    return out;
}

// On failure the hive keeps what was read before the bad line, so it is usable only when the
// result is true.
bool Parse(const std::string& text, Hive& hive, int& errorLine, std::string& problem) {
    hive = Hive{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool headerSeen = false;
    RegKey* current = nullptr;
    // What the line should be, and the start of what it is.
    auto fail = [&](std::string what) {
        errorLine = number;
        const bool cut = line.size() > kQuotedStart;
        // Quote escapes control bytes, so a damaged line cannot garble the message.
        problem = std::move(what) + "; the line reads " + Quote(line.substr(0, kQuotedStart)) +
                  (cut ? "..." : "");
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // Accepts files saved with CR LF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (!headerSeen) {
            if (line != kHeader) return fail(std::string("the first line is not \"") + kHeader + "\"");
            headerSeen = true;
            continue;
        }
        if (line[0] == '[') {
            if (line.back() != ']') return fail("a key line must end with \"]\"");
            // The length cannot underflow: a lone "[" has already failed the check for the closing
            // bracket.
            std::string path = line.substr(1, line.size() - 2);
            std::string rootName = path.substr(0, path.find('\\'));
            current = nullptr;
            for (int i = 0; i < 3; ++i)
                if (rootName == kRootNames[i]) current = &hive.roots[i];
            if (!current) return fail("unknown root key \"" + rootName + "\"");
            size_t start = rootName.size();
            // start stands on the backslash before the next name, or at the end. For
            // HKEY_CURRENT_USER\Software\Tavrin it goes from 17 to 26 (Software) to 33 (Tavrin); a
            // bare root skips the loop.
            while (start < path.size()) {
                size_t end = path.find('\\', start + 1);
                if (end == std::string::npos) end = path.size();
                std::string name = path.substr(start + 1, end - start - 1);
                if (name.empty()) return fail("empty key name");
                // Finds or creates the key by its folded name, so a repeated section adds to the
                // same key and the first spelling is kept.
                RegKey& sub = current->subkeys[FoldCase(name)];
                if (sub.name.empty()) sub.name = name;
                current = &sub;
                start = end;
            }
            continue;
        }
        if (!current) return fail("a value outside of any key");
        RegValue v;
        std::string why;
        if (!ParseValue(line, v, why)) return fail(why);
        // When a name occurs twice in a key, ignoring case, the later line wins.
        current->values[FoldCase(v.name)] = std::move(v);
    }
    // An empty file, or one of blank lines only, is an empty registry; one with only comment lines
    // is refused.
    if (!headerSeen && number > 0) {
        for (char c : text)
            if (!std::isspace((unsigned char)c)) return fail("the file has no registry header");
    }
    return true;
}

} // namespace plat::detail
