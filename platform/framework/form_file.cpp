/*
 * Converts between form records and their text, and reads and saves that text as files. Parsing
 * goes line by line with recursion for nested controls, and value errors thrown without a position
 * gain their line number in the parser. Writing walks the same tree and applies the same limits on
 * size, line length and depth as the reader. Type suffixes on numbers and escapes in strings carry
 * the exact type and bytes through the text. A save goes through a temporary file, so the old file
 * stays until the new text is complete.
 */
#include "framework/form_file.h"

#include "automation/font.h"
#include "automation/marshal.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

// A line of 0 stands for an error of the whole file and leaves out the "Line n: " prefix.
FormFileError::FormFileError(int32_t line, const std::string& what)
    : VbError(kInvalidFormFile, line > 0 ? "Line " + std::to_string(line) + ": " + what : what),
      line_(line) {}

// The line number is left out, so records read from differently laid out texts compare equal when
// their content is the same.
bool operator==(const FormRecord& a, const FormRecord& b) {
    return a.progId == b.progId && a.name == b.name && a.extender == b.extender &&
           a.bag == b.bag && a.children == b.children;
}

namespace {

constexpr std::string_view kVersionLine = "VERSION 1.0";
constexpr std::string_view kBlanks = " \t";

// Strips blanks and tabs at both ends. Text made of nothing else gives an empty view.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view s) {
    // The words are views into the given text and must not outlive it. An empty line gives an
    // empty list, so callers that take the first word need a line with content.
    std::vector<std::string_view> words;
    for (size_t i = s.find_first_not_of(kBlanks); i != std::string_view::npos;
         i = s.find_first_not_of(kBlanks, i)) {
        // The last word has no blank after it; the minimum turns "not found" into the end of the
        // text.
        const size_t end = std::min(s.find_first_of(kBlanks, i), s.size());
        words.push_back(s.substr(i, end - i));
        i = end;
    }
    return words;
}

// Any spacing between the two words is accepted, and the keyword in any case, although the writer
// emits one fixed form.
bool IsVersionLine(std::string_view line) {
    const auto words = Words(line);
    return words.size() == 2 && EqualsNoCase(words[0], "VERSION") && words[1] == "1.0";
}

// Each part between dots must be a valid property name, and one part without a dot is enough.
// "Tavrin.Form" is checked as "Tavrin" and then "Form".
bool IsProgId(std::string_view s) {
    for (size_t start = 0;;) {
        const size_t dot = s.find('.', start);
        // For the last part dot is npos, and the oversized length makes substr take the rest.
        if (!IsPropertyName(s.substr(start, dot - start))) return false;
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

// The length of the identifier at the start of `s` (0 when none starts there).
size_t NameLength(std::string_view s) {
    size_t n = 0;
    while (n < s.size()) {
        const auto c = static_cast<unsigned char>(s[n]);
        // Digits count only after the first character, so "Width2 = 5" gives 6 and "2Width" gives
        // 0. Characters beyond ASCII are taken whole.
        const bool ascii = c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (n > 0 && c >= '0' && c <= '9');
        const size_t len = ascii ? 1 : c < 0x80 ? 0 : Utf8CharLength(s, n);
        if (len == 0) break;
        n += len;
    }
    return n;
}

// ---- Values ---------------------------------------------------------------------------

struct ValueError {
    // Carries no line number, as the value functions do not know where they are in the file;
    // Parser catches it and calls Fail.
    std::string what;
};

// Gives -1 for a character that is no hexadecimal digit, which ParseString also uses for a missing
// one.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller has checked that s starts with a quote. The closing quote must be the last character,
// so a value such as "a" b is refused.
std::string ParseString(std::string_view s) {
    std::string out;
    size_t i = 1; // after the opening quote
    for (;;) {
        if (i >= s.size()) throw ValueError{"string without closing quote"};
        const char c = s[i++];
        if (c == '"') break;
        // This includes a raw tab, which has to be written as \t.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            throw ValueError{"control character in a string (write it as an escape)"};
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= s.size()) throw ValueError{"string without closing quote"};
        switch (const char e = s[i++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            const int hi = i < s.size() ? HexDigit(s[i]) : -1;
            const int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
            if (hi < 0 || lo < 0) throw ValueError{"\\x must be followed by two hexadecimal digits"};
            // \x41 gives 4 * 16 + 1 = 65, the letter A. Since any byte can be written this way,
            // strings that are not UTF-8 survive in a file that must be.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            throw ValueError{std::string("unknown escape \\") + e + " in a string"};
        }
    }
    if (i != s.size()) throw ValueError{"text after the closing quote of a string"};
    return out;
}

Currency ParseCurrency(std::string_view intDigits, std::string_view fraction, bool negative) {
    if (fraction.size() > 4) throw ValueError{"a currency value has at most four decimals"};
    // Accumulates with the sign, so that the most negative value is reached too.
    int64_t scaled = 0;
    const int64_t sign = negative ? -1 : 1;
    auto add = [&](char digit) {
        if (__builtin_mul_overflow(scaled, int64_t{10}, &scaled) ||
            __builtin_add_overflow(scaled, sign * (digit - '0'), &scaled))
            throw ValueError{"number out of range"};
    };
    for (char d : intDigits) add(d);
    std::string frac(fraction);
    // Padding to four digits gives every value the same scale: "5" means 5000 ten-thousandths and
    // not 5.
    frac.resize(4, '0');
    for (char d : frac) add(d);
    return Currency{scaled};
}

// Reads an optional minus, digits, an optional fraction, an optional exponent and at most one
// suffix character that sets the type. Digits are required on both sides of the point, so ".5" and
// "5." are refused.
Variant ParseNumber(std::string_view s) {
    const bool negative = !s.empty() && s[0] == '-';
    size_t i = negative ? 1 : 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return s.substr(start, i - start);
    };
    const std::string_view intDigits = digits();
    if (intDigits.empty()) throw ValueError{"bad number \"" + std::string(s) + "\""};
    std::string_view fraction;
    bool hasPoint = false, hasExponent = false;
    if (i < s.size() && s[i] == '.') {
        ++i, hasPoint = true;
        fraction = digits();
        if (fraction.empty()) throw ValueError{"bad number \"" + std::string(s) + "\""};
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i, hasExponent = true;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits().empty()) throw ValueError{"bad number \"" + std::string(s) + "\""};
    }
    // The view ends before the suffix, so the conversions below must consume all of it.
    const std::string_view number = s.substr(0, i);
    const char suffix = i < s.size() ? s[i++] : '\0';
    // Just one character may follow the number: in "12ab" the "a" is taken as suffix and the "b"
    // left over makes it an error.
    if (i != s.size()) throw ValueError{"bad number \"" + std::string(s) + "\""};

    // The dummy argument only selects the type. A "!" number is converted straight to float and
    // not by way of double, which could round twice.
    auto floating = [&](auto type) {
        decltype(type) v{};
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
        if (ec != std::errc() || end != number.data() + number.size())
            throw ValueError{"number out of range"};
        return Variant(v);
    };
    if (suffix == '!') return floating(float{});
    // A point or an exponent without a suffix means Double: 1.5 and 1.5# are the same value, while
    // 3 needs the "#" to be one.
    if (suffix == '#' || (suffix == '\0' && (hasPoint || hasExponent))) return floating(double{});
    if (suffix == '@') {
        if (hasExponent) throw ValueError{"a currency value has no exponent"};
        return Variant(ParseCurrency(intDigits, fraction, negative));
    }
    if (hasPoint || hasExponent) throw ValueError{"an integer has no decimals or exponent"};
    int64_t v = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    if (ec != std::errc() || end != number.data() + number.size())
        throw ValueError{"number out of range"};
    switch (suffix) {
    case '\0':
        // A bare number takes the smaller type that holds it: 32767 becomes an Integer, while
        // 32768 falls through and becomes a Long. With "&" even 5 is a Long.
        if (v >= INT16_MIN && v <= INT16_MAX) return Variant(static_cast<int16_t>(v));
        [[fallthrough]];
    case '&':
        if (v < INT32_MIN || v > INT32_MAX) throw ValueError{"number out of range"};
        return Variant(static_cast<int32_t>(v));
    case '%':
        if (v < INT16_MIN || v > INT16_MAX) throw ValueError{"number out of range"};
        return Variant(static_cast<int16_t>(v));
    case '~':
        if (v < 0 || v > 255) throw ValueError{"number out of range"};
        return Variant(static_cast<uint8_t>(v));
    default:
        throw ValueError{"bad number \"" + std::string(s) + "\""};
    }
}

// Chooses the kind of value by its first character or keyword, and needs text already trimmed.
StoredValue ParseValue(std::string_view s) {
    if (s.empty()) throw ValueError{"missing value after \"=\""};
    if (s[0] == '"') return Variant(ParseString(s));
    if (EqualsNoCase(s, "True")) return Variant(true);
    if (EqualsNoCase(s, "False")) return Variant(false);
    if (EqualsNoCase(s, "Nothing")) return Variant::Nothing();
    constexpr std::string_view kControl = "Control(";
    // The length test comes first, so the subtraction below cannot wrap. "Control(Timer1)" has 15
    // characters, and 15 - 8 - 1 leaves the 6 of the name.
    if (s.size() > kControl.size() && EqualsNoCase(s.substr(0, kControl.size()), kControl)) {
        const std::string_view name = s.substr(kControl.size(), s.size() - kControl.size() - 1);
        if (s.back() != ')' || !IsPropertyName(name))
            throw ValueError{"bad control reference \"" + std::string(s) + "\""};
        // The reference stays a name; whether such a control exists is not checked here.
        return ControlRef{std::string(name)};
    }
    if (s[0] == '-' || (s[0] >= '0' && s[0] <= '9')) return ParseNumber(s);
    throw ValueError{"bad value \"" + std::string(s) + "\""};
}

// ---- Fonts ----------------------------------------------------------------------------

// The font properties of a "BeginProperty" block, in the order they are written. Each
// holds one type of value; Size takes any number and keeps it as currency.
struct FontField {
    std::string_view name;
    VarType type;
    const char* typeText;
    Variant (*get)(const StdFont&);
    void (*set)(StdFont&, const Variant&); // the value is of the field's type
};

template <class T, T (StdFont::*Get)() const, void (StdFont::*Set)(T)>
constexpr FontField Field(std::string_view name, VarType type, const char* typeText) {
    // The accessors are template arguments, so the lambdas capture nothing and convert to the
    // plain function pointers that FontField holds.
    return {name, type, typeText, [](const StdFont& f) { return ToVariant<T>((f.*Get)()); },
            [](StdFont& f, const Variant& v) { (f.*Set)(FromVariant<T>(v)); }};
}

// StdFont's name accessors take and give the name by reference.
Variant GetFontName(const StdFont& f) { return Variant(f.Name()); }
void SetFontName(StdFont& f, const Variant& v) { f.SetName(v.AsString()); }

// Reader and writer both work from this table: Writer::Entry writes every row in this order, and
// the parser's duplicate check has one flag per row.
const FontField kFontFields[] = {
    {"Name", VarType::String, "a string", GetFontName, SetFontName},
    Field<Currency, &StdFont::Size, &StdFont::SetSize>("Size", VarType::Currency, "a number"),
    Field<int16_t, &StdFont::Weight, &StdFont::SetWeight>("Weight", VarType::Integer,
                                                         "a 16-bit integer"),
    Field<bool, &StdFont::Italic, &StdFont::SetItalic>("Italic", VarType::Boolean,
                                                      "True or False"),
    Field<bool, &StdFont::Underline, &StdFont::SetUnderline>("Underline", VarType::Boolean,
                                                            "True or False"),
    Field<bool, &StdFont::Strikethrough, &StdFont::SetStrikethrough>(
        "Strikethrough", VarType::Boolean, "True or False"),
    Field<int16_t, &StdFont::Charset, &StdFont::SetCharset>("Charset", VarType::Integer,
                                                           "a 16-bit integer"),
};

void SetFontField(StdFont& font, const FontField& field, const Variant& v) {
    // Size is the one Currency field, so this lets "Size = 8", an Integer, pass without an "@".
    // The other fields need their exact type: "Weight = 400&" is a Long and is refused.
    const bool anyNumber = field.type == VarType::Currency && v.IsNumeric() && !v.IsEmpty() &&
                           v.Type() != VarType::Boolean;
    if (v.Type() != field.type && !anyNumber)
        throw ValueError{"a font's " + std::string(field.name) + " is " + field.typeText};
    // StdFont may refuse the value itself. Turning its error into a ValueError gets the line
    // number into the message.
    try {
        field.set(font, v);
    } catch (const VbError&) {
        throw ValueError{"a font's " + std::string(field.name) + " is out of range"};
    }
}

// ---- Parser ---------------------------------------------------------------------------

class Parser {
public:
    // Keeps a view, so the text must outlive the parser.
    explicit Parser(std::string_view text) : text_(text) {}

    // Expects the version line, then exactly one outermost "Begin" block. Comments and empty lines
    // may stand anywhere, even before the version line.
    FormRecord Parse() {
        if (text_.size() > kMaxFormFileBytes)
            throw FormFileError(0, "the form file is larger than " +
                                       std::to_string(kMaxFormFileBytes) + " bytes");
        if (!NextContentLine() || !IsVersionLine(line_)) {
            if (lineNo_ == 0) lineNo_ = 1;
            Fail("expected \"" + std::string(kVersionLine) + "\" as the first line");
        }
        if (!NextContentLine()) Fail("expected \"Begin\" and the form's class and name");
        FormRecord form = ParseBegin(1);
        if (NextContentLine()) Fail("text after the \"End\" of the form");
        return form;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw FormFileError(lineNo_, what); }

    // Moves to the next line that is neither empty nor a comment; false at the end.
    bool NextContentLine() {
        // Each line is checked for length and UTF-8 before comments are skipped, so these rules
        // hold inside comments too. An apostrophe starts a comment only as the first character
        // after the blanks.
        while (pos_ < text_.size()) {
            const size_t end = std::min(text_.find('\n', pos_), text_.size());
            std::string_view raw = text_.substr(pos_, end - pos_);
            // For a last line without a newline this lies one past the end, which still ends the
            // loop.
            pos_ = end + 1;
            ++lineNo_;
            // Accepts lines that end in CR LF as well.
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            if (raw.size() > kMaxFormLineBytes)
                Fail("the line is longer than " + std::to_string(kMaxFormLineBytes) + " bytes");
            for (size_t i = 0; i < raw.size();) {
                const size_t len = Utf8CharLength(raw, i);
                if (len == 0) Fail("the line is no UTF-8 text");
                i += len;
            }
            line_ = Trim(raw);
            if (!line_.empty() && line_[0] != '\'') return true;
        }
        return false;
    }

    // A property line ("name = value"), or false when the line is none.
    bool SplitProperty(std::string_view& name, std::string_view& value) const {
        // The "=" decides: "End = 5" is a property named End and not the keyword. Blanks around
        // the sign are optional, and an empty value is left for ParseValue to report.
        const size_t n = NameLength(line_);
        if (n == 0) return false;
        const std::string_view rest = Trim(line_.substr(n));
        if (rest.empty() || rest[0] != '=') return false;
        name = line_.substr(0, n);
        value = Trim(rest.substr(1));
        return true;
    }

    // Set alone could not tell a repeated property from a new one, so the name is looked up first
    // and a repetition is an error.
    void AddProperty(PropertyList& list, std::string_view name, StoredValue value) const {
        if (list.Find(name)) Fail("the property \"" + std::string(name) + "\" appears twice");
        list.Set(name, std::move(value));
    }

    StoredValue Value(std::string_view text) const {
        try {
            return ParseValue(text);
        } catch (const ValueError& e) {
            Fail(e.what);
        }
    }

    // Handles a property or font block line of a property list; false for other lines.
    bool ParseListLine(PropertyList& list) {
        std::string_view name, value;
        if (SplitProperty(name, value)) {
            AddProperty(list, name, Value(value));
            return true;
        }
        const auto words = Words(line_);
        // The first word exists, because NextContentLine stops only at lines with content.
        if (!EqualsNoCase(words[0], "BeginProperty")) return false;
        if (words.size() != 2 || !IsPropertyName(words[1]))
            Fail("expected \"BeginProperty\" and a property name");
        const std::string_view fontName = words[1];
        if (list.Find(fontName)) Fail("the property \"" + std::string(fontName) + "\" appears twice");
        const int32_t startLine = lineNo_;
        auto font = MakeRef<StdFont>();
        // One flag per row of kFontFields. The font object has a value for each property from the
        // start, so it cannot tell which ones the file has given.
        bool seen[std::size(kFontFields)] = {};
        for (;;) {
            if (!NextContentLine()) {
                // Reports the line that opened the block, since the end of the file says little
                // about which block is open. ParseBegin and ParseBag do the same.
                lineNo_ = startLine;
                Fail("\"BeginProperty\" without \"EndProperty\"");
            }
            if (EqualsNoCase(line_, "EndProperty")) break;
            if (!SplitProperty(name, value)) Fail("expected a font property or \"EndProperty\"");
            size_t f = 0;
            while (f < std::size(kFontFields) && !EqualsNoCase(name, kFontFields[f].name)) ++f;
            if (f == std::size(kFontFields))
                Fail("a font has no property \"" + std::string(name) + "\"");
            if (seen[f]) Fail("the property \"" + std::string(name) + "\" appears twice");
            seen[f] = true;
            const StoredValue v = Value(value);
            try {
                const auto* plain = std::get_if<Variant>(&v);
                if (!plain) throw ValueError{"a font property holds no control reference"};
                SetFontField(*font, kFontFields[f], *plain);
            } catch (const ValueError& e) {
                Fail(e.what);
            }
        }
        // Properties the block did not name keep the values of a new StdFont.
        list.Set(fontName, Variant(font));
        return true;
    }

    // The record whose "Begin" line is the current line.
    FormRecord ParseBegin(int depth) {
        // Works through the lines up to the matching "End" and leaves that as the current line.
        // The caller must have made the "Begin" line current.
        const auto words = Words(line_);
        if (!EqualsNoCase(words[0], "Begin") || words.size() != 3 || !IsProgId(words[1]) ||
            !IsPropertyName(words[2]))
            Fail("expected \"Begin\", a class and a name");
        // Checked before any content is read, which bounds the recursion whatever the file
        // contains.
        if (depth > kMaxFormDepth)
            Fail("controls nested deeper than " + std::to_string(kMaxFormDepth) + " levels");
        FormRecord record;
        record.progId = words[1];
        record.name = words[2];
        record.line = lineNo_;
        bool hasBag = false;
        for (;;) {
            if (!NextContentLine()) {
                lineNo_ = record.line;
                Fail("\"Begin " + record.progId + " " + record.name + "\" without \"End\"");
            }
            // Property lines are tried before the keywords, so a property may bear a keyword's
            // name.
            if (ParseListLine(record.extender)) continue;
            const std::string_view keyword = Words(line_)[0];
            if (EqualsNoCase(line_, "End")) return record;
            if (EqualsNoCase(keyword, "Begin")) {
                record.children.push_back(ParseBegin(depth + 1));
            } else if (EqualsNoCase(line_, "BeginProperties")) {
                // A flag is needed because an empty first block leaves the bag empty and would not
                // show.
                if (hasBag) Fail("a second \"BeginProperties\" in one control");
                hasBag = true;
                ParseBag(record.bag);
            } else {
                Fail("expected a property, \"Begin\", \"BeginProperties\" or \"End\"");
            }
        }
    }

    // The bag is flat: it holds properties and font blocks, while a nested "Begin" is an error.
    void ParseBag(PropertyList& bag) {
        const int32_t startLine = lineNo_;
        for (;;) {
            if (!NextContentLine()) {
                lineNo_ = startLine;
                Fail("\"BeginProperties\" without \"EndProperties\"");
            }
            if (EqualsNoCase(line_, "EndProperties")) return;
            if (!ParseListLine(bag))
                Fail("expected a property or \"EndProperties\"");
        }
    }

    std::string_view text_;
    // Where the next line starts; lineNo_ and line_ belong to the line read last.
    size_t pos_ = 0;
    int32_t lineNo_ = 0;
    std::string_view line_;
};

// ---- Writer ---------------------------------------------------------------------------

[[noreturn]] void Unwritable(const std::string& what) {
    Raise(err::InvalidPropertyValue, "The form cannot be written: " + what);
}

// Writes what ParseString reads back. Bytes that are no valid UTF-8 become \x escapes: a lone byte
// 0xE9 is written as \xE9, so the file itself stays UTF-8.
std::string Escape(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t len = Utf8CharLength(s, i);
        if (c == '"' || c == '\\') {
            out += '\\', out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F || len == 0) {
            out += "\\x", out += kHex[c >> 4], out += kHex[c & 15];
        } else {
            out.append(s.substr(i, len));
            // A valid character is copied with all its bytes, so the step at the end of the loop,
            // which is for single bytes, is skipped.
            i += len;
            continue;
        }
        ++i;
    }
    return out + '"';
}

template <class T> std::string ShortestFloat(T v) {
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same value,
    // well within the buffer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string FormatCurrency(Currency c) {
    // The sign is removed in unsigned arithmetic, because the most negative int64_t has no
    // positive counterpart.
    const uint64_t magnitude = c.scaled < 0 ? 0 - static_cast<uint64_t>(c.scaled)
                                            : static_cast<uint64_t>(c.scaled);
    std::string out = (c.scaled < 0 ? "-" : "") + std::to_string(magnitude / 10000);
    // Adding 10000 keeps leading zeros. For -10500 the whole part is 1 and the remainder 500 gives
    // "10500", then "0500" and, without the trailing zeros, "05": the result is "-1.05@".
    std::string frac = std::to_string(10000 + magnitude % 10000).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += "." + frac;
    return out + "@";
}

// The text of a plain value (fonts are blocks, see Writer::Entry).
std::string FormatValue(const Variant& v) {
    // The suffix records the type where the digits alone would not: a Long 5 written without "&"
    // would come back as an Integer.
    switch (v.Type()) {
    case VarType::Integer: return std::to_string(CInt(v));
    case VarType::Long: return std::to_string(CLng(v)) + "&";
    case VarType::Byte: return std::to_string(CByte(v)) + "~";
    case VarType::Single: return ShortestFloat(CSng(v)) + "!";
    case VarType::Double: return ShortestFloat(CDbl(v)) + "#";
    case VarType::Currency: return FormatCurrency(CCur(v));
    case VarType::Boolean: return CBool(v) ? "True" : "False";
    case VarType::String: return Escape(v.AsString());
    default: return "Nothing"; // a property list holds no other kind
    }
}

class Writer {
public:
    std::string Write(const FormRecord& form) {
        out_ = std::string(kVersionLine) + "\n";
        Record(form, 1);
        // ParseForm refuses a larger text, so it must not be written in the first place.
        if (out_.size() > kMaxFormFileBytes)
            Unwritable("it is larger than " + std::to_string(kMaxFormFileBytes) + " bytes");
        return std::move(out_);
    }

private:
    void Line(int indent, const std::string& text) {
        // Three blanks per level, which count toward the line limit; the parser trims them off
        // again.
        const std::string line = std::string(size_t(indent) * 3, ' ') + text;
        if (line.size() > kMaxFormLineBytes)
            Unwritable("a line would be longer than " + std::to_string(kMaxFormLineBytes) +
                       " bytes: " + line.substr(0, 60));
        out_ += line;
        out_ += '\n';
    }

    void Entry(int indent, const PropertyList::Entry& e) {
        if (const auto* ref = std::get_if<ControlRef>(&e.value)) {
            Line(indent, e.name + " = Control(" + ref->name + ")");
            return;
        }
        const Variant& v = std::get<Variant>(e.value);
        // A null object gives a null font here and goes on to be written as a plain value.
        const auto* font = v.IsObject() ? dynamic_cast<const StdFont*>(v.AsObject().get()) : nullptr;
        if (!font) {
            Line(indent, e.name + " = " + FormatValue(v));
            return;
        }
        Line(indent, "BeginProperty " + e.name);
        // All the fields are written, also those with default values, so the text does not depend
        // on what a new StdFont starts with.
        for (const FontField& f : kFontFields)
            Line(indent + 1, std::string(f.name) + " = " + FormatValue(f.get(*font)));
        Line(indent, "EndProperty");
    }

    // Makes the same checks on depth, class and name as ParseBegin, so a bad record fails while
    // writing and not at the next load.
    void Record(const FormRecord& r, int depth) {
        if (depth > kMaxFormDepth)
            Unwritable("controls are nested deeper than " + std::to_string(kMaxFormDepth) +
                       " levels");
        if (!IsProgId(r.progId)) Unwritable("\"" + r.progId + "\" is no valid class name");
        if (!IsPropertyName(r.name)) Unwritable("\"" + r.name + "\" is no valid control name");
        const int indent = depth - 1;
        Line(indent, "Begin " + r.progId + " " + r.name);
        for (const auto& e : r.extender.Entries()) Entry(indent + 1, e);
        // An empty bag gets no block, and a record without a block is read back with an empty bag,
        // so the two still compare equal.
        if (!r.bag.empty()) {
            Line(indent + 1, "BeginProperties");
            for (const auto& e : r.bag.Entries()) Entry(indent + 2, e);
            Line(indent + 1, "EndProperties");
        }
        for (const auto& child : r.children) Record(child, depth + 1);
        Line(indent, "End");
    }

    std::string out_;
};

struct FileCloser {
    // unique_ptr does not call this for a null pointer, so a failed fopen needs no test here.
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

FormRecord ParseForm(std::string_view text) { return Parser(text).Parse(); }

std::string FormatForm(const FormRecord& form) { return Writer().Write(form); }

FormRecord LoadFormFile(const std::string& path) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    // errno still holds the reason given by fopen and must be read before another call can change
    // it.
    if (!file) Raise(errno == ENOENT ? err::FileNotFound : err::PathFileAccess);
    // Reads at most one byte beyond the limit, whatever the file claims to be.
    std::string text(kMaxFormFileBytes + 1, '\0');
    const size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) Raise(err::PathFileAccess);
    // Cuts the buffer to what was read. If the extra byte was filled, the text is over the limit
    // and ParseForm refuses it.
    text.resize(got);
    return ParseForm(text);
}

void SaveFormFile(const std::string& path, const FormRecord& form) {
    // The text is made before any file is touched, so a form that cannot be written leaves the old
    // file as it was.
    const std::string text = FormatForm(form);
    // The temporary file lies beside the target, in the same directory, so that rename can replace
    // the target in one step.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) Raise(err::PathFileAccess);
    struct stat old {};
    // mkstemp makes the file accessible to its owner alone. The new file takes the permission bits
    // of the one it replaces, or 0644 when there is none.
    const mode_t mode = stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = fchmod(fd, mode) == 0;
    for (size_t done = 0; ok && done < text.size();) {
        // write may take only part of the data or be interrupted by a signal, so the loop goes on
        // from what is done.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    ok = ok && fsync(fd) == 0;
    // close stands first in the expression, so the descriptor is released even when an earlier
    // step failed.
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Raise(err::PathFileAccess);
    }
}

} // namespace plat
