#include "framework/form_file.h"

#include "automation/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace plat;
namespace fs = std::filesystem;

namespace {

PropertyList List(std::initializer_list<std::pair<const char*, StoredValue>> entries) {
    PropertyList list;
    for (const auto& [name, value] : entries) list.Set(name, value);
    return list;
}

FormRecord Record(std::string progId, std::string name, PropertyList extender = {},
                  PropertyList bag = {}, std::vector<FormRecord> children = {}) {
    return FormRecord{std::move(progId), std::move(name), std::move(extender), std::move(bag),
                      std::move(children)};
}

Ref<StdFont> OddFont() {
    auto f = MakeRef<StdFont>("Lucida Sans \"Unicode\"", 9.75);
    f->SetWeight(700);
    f->SetItalic(true);
    f->SetStrikethrough(true);
    f->SetCharset(238);
    return f;
}

// A form with a side menu (every kind of value in its bag) and a picture box holding a
// label, a control with an empty bag.
FormRecord SampleForm() {
    PropertyList menuBag = List({
        {"Font", Variant(OddFont())},
        {"ForeColor", Variant(int32_t{0})},
        {"BackColor", Variant(int32_t{0xE39976})},
        {"AutoRedraw", Variant(false)},
        {"ImageList", ControlRef{"ImageList1"}},
        {"AniSpeed1", Variant(int16_t{-32768})},
        {"AniSpeed2", Variant(int16_t{32767})},
        {"OffsetTop", Variant(int32_t{INT32_MIN})},
        {"OffsetLeft", Variant(int32_t{INT32_MAX})},
        {"Alpha", Variant(uint8_t{255})},
        {"Ratio", Variant(0.1f)},
        {"Tiny", Variant(std::numeric_limits<float>::denorm_min())},
        {"Huge", Variant(1.7976931348623157e308)},
        {"Third", Variant(1.0 / 3.0)},
        {"Negative", Variant(-2.5e-300)},
        {"Whole", Variant(3.0)},
        {"Money", Variant(Currency{INT64_MIN})},
        {"Cash", Variant(Currency{INT64_MAX})},
        {"Cents", Variant(Currency{-5})},
        {"Picture", Variant::Nothing()},
        {"Caption", Variant(std::string("Min darf nicht größer sein als Max! \"quoted\" \\ "
                                         "tab\there\nline\rcr \x01\x7F end \xFF\xC3"))},
        {"Empty", Variant(std::string())},
    });
    FormRecord menu = Record("TavrinSideMenu.xpSideMenu", "xpSideMenu1",
                             List({{"Left", Variant(int32_t{120})},
                                   {"Top", Variant(int32_t{-15})},
                                   {"Visible", Variant(true)},
                                   {"Tag", Variant(std::string("side"))}}),
                             menuBag);
    FormRecord label = Record("TavrinSideMenu.Label", "Überschrift",
                              List({{"Index", Variant(int16_t{1})}}),
                              List({{"Caption", Variant(std::string("Ä"))}}));
    FormRecord box = Record("TavrinSideMenu.PictureBox", "picHost", {}, {}, {label});
    return Record("TavrinSideMenu.Form", "Form1",
                  List({{"Caption", Variant(std::string("Form1"))},
                        {"FormFont", Variant(MakeRef<StdFont>())}}),
                  {}, {menu, box});
}

template <class F> FormFileError ParseError(F&& f) {
    try {
        f();
    } catch (const FormFileError& e) {
        return e;
    }
    return FormFileError(-1, "no error raised");
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* l : lines) text += std::string(l) + "\n";
    return text;
}

} // namespace

TEST(FormFile, WriteThenParseGivesTheSameTree) {
    const FormRecord form = SampleForm();
    const std::string text = FormatForm(form);
    const FormRecord parsed = ParseForm(text);
    EXPECT_TRUE(parsed == form) << text;

    // Compare the records one by one as well, so that a failure names the part.
    ASSERT_EQ(parsed.children.size(), 2u);
    const FormRecord& menu = parsed.children[0];
    EXPECT_EQ(menu.progId, "TavrinSideMenu.xpSideMenu");
    EXPECT_EQ(menu.name, "xpSideMenu1");
    EXPECT_TRUE(menu.extender == form.children[0].extender);
    ASSERT_EQ(menu.bag.size(), form.children[0].bag.size());
    for (size_t i = 0; i < menu.bag.size(); ++i) {
        const auto& got = menu.bag.Entries()[i];
        const auto& want = form.children[0].bag.Entries()[i];
        EXPECT_EQ(got.name, want.name);
        EXPECT_TRUE(SameStoredValue(got.value, want.value)) << want.name << "\n" << text;
    }
    EXPECT_EQ(std::get<Variant>(menu.bag.Find("AniSpeed1")->value).Type(), VarType::Integer);
    EXPECT_EQ(std::get<Variant>(menu.bag.Find("ForeColor")->value).Type(), VarType::Long);
    Ref<StdFont> font = CFont(std::get<Variant>(menu.bag.Find("Font")->value));
    EXPECT_TRUE(font->SameAs(*OddFont()));
    EXPECT_EQ(font->Name(), "Lucida Sans \"Unicode\"");
    EXPECT_TRUE(parsed.children[1].children[0] == form.children[1].children[0]);
    const size_t labelAt = text.find("Begin TavrinSideMenu.Label");
    EXPECT_EQ(parsed.children[1].children[0].line,
              1 + std::count(text.begin(), text.begin() + std::ptrdiff_t(labelAt), '\n'));

    // Writing the parsed tree gives the same text again.
    EXPECT_EQ(FormatForm(parsed), text);
}

TEST(FormFile, WritesTheDocumentedLayout) {
    FormRecord form = Record(
        "TavrinSideMenu.Form", "Form1", List({{"Caption", Variant(std::string("Test"))}}), {},
        {Record("TavrinSideMenu.xpSideMenu", "xpSideMenu1",
                List({{"Left", Variant(int32_t{120})}, {"Visible", Variant(true)}}),
                List({{"Font", Variant(MakeRef<StdFont>("Tahoma", 9.75))},
                      {"AniSpeed1", Variant(int16_t{9})},
                      {"Ratio", Variant(2.5f)},
                      {"Scale", Variant(0.25)},
                      {"Alpha", Variant(uint8_t{7})},
                      {"ImageList", ControlRef{"ImageList1"}},
                      {"Picture", Variant::Nothing()}}))});
    EXPECT_EQ(FormatForm(form), Lines({
                                    "VERSION 1.0",
                                    "Begin TavrinSideMenu.Form Form1",
                                    "   Caption = \"Test\"",
                                    "   Begin TavrinSideMenu.xpSideMenu xpSideMenu1",
                                    "      Left = 120&",
                                    "      Visible = True",
                                    "      BeginProperties",
                                    "         BeginProperty Font",
                                    "            Name = \"Tahoma\"",
                                    "            Size = 9.75@",
                                    "            Weight = 400",
                                    "            Italic = False",
                                    "            Underline = False",
                                    "            Strikethrough = False",
                                    "            Charset = 0",
                                    "         EndProperty",
                                    "         AniSpeed1 = 9",
                                    "         Ratio = 2.5!",
                                    "         Scale = 0.25#",
                                    "         Alpha = 7~",
                                    "         ImageList = Control(ImageList1)",
                                    "         Picture = Nothing",
                                    "      EndProperties",
                                    "   End",
                                    "End",
                                }));
}

TEST(FormFile, ParsesHandWrittenText) {
    const std::string text = "\r\n' made by hand\r\n"
                             "version 1.0\r\n"
                             "begin TavrinSideMenu.Form Form1\r\n"
                             "\tCaption=\"x\"\r\n"
                             "   Small = 5\r\n"
                             "   Big = 40000\r\n"
                             "   Negative = -32768\r\n"
                             "   Point = 1.5\r\n"
                             "   Exponent = 2E3\r\n"
                             "   Flag = true\r\n"
                             "   BeginProperty Font\r\n"
                             "      size = 12\r\n"
                             "      NAME = \"Arial\"\r\n"
                             "   endproperty\r\n"
                             "   beginproperties\r\n"
                             "      ' a comment inside\r\n"
                             "   ENDPROPERTIES\r\n"
                             "END\r\n"
                             "\r\n";
    const FormRecord form = ParseForm(text);
    EXPECT_EQ(form.line, 4);
    auto value = [&](const char* name) { return std::get<Variant>(form.extender.Find(name)->value); };
    EXPECT_EQ(value("Caption"), Variant("x"));
    EXPECT_EQ(value("Small"), Variant(int16_t{5}));
    EXPECT_EQ(value("Big"), Variant(int32_t{40000}));
    EXPECT_EQ(value("Negative"), Variant(int16_t{-32768}));
    EXPECT_EQ(value("Point"), Variant(1.5));
    EXPECT_EQ(value("Exponent"), Variant(2000.0));
    EXPECT_EQ(value("Flag"), Variant(true));
    Ref<StdFont> font = CFont(value("Font"));
    EXPECT_EQ(font->Name(), "Arial");
    EXPECT_EQ(font->Size(), Currency{120000});
    // Properties the block leaves out are those of a new font.
    const StdFont fresh;
    EXPECT_EQ(font->Weight(), fresh.Weight());
    EXPECT_EQ(font->Italic(), fresh.Italic());
    EXPECT_EQ(font->Charset(), fresh.Charset());
    EXPECT_TRUE(form.bag.empty());
}

TEST(FormFile, DamagedFilesAreRejectedWithTheirLine) {
    const std::string head = "VERSION 1.0\nBegin TavrinSideMenu.Form Form1\n";
    auto body = [&](std::string lines) { return head + lines + "End\n"; };
    std::string deep = "VERSION 1.0\n";
    for (int i = 0; i < 33; ++i) deep += "Begin A.B C" + std::to_string(i) + "\n";
    for (int i = 0; i < 33; ++i) deep += "End\n";
    const std::string longLine = body("   Tag = \"" + std::string(kMaxFormLineBytes, 'x') + "\"\n");
    const std::string huge = body(std::string(kMaxFormFileBytes, '\n'));

    struct Case {
        const char* what;
        std::string text;
        int32_t line;
        const char* message;
    } cases[] = {
        {"empty file", "", 1, "VERSION 1.0"},
        {"other version", "VERSION 2.0\nBegin A.B C\nEnd\n", 1, "VERSION 1.0"},
        {"no form", "VERSION 1.0\n\n' nothing\n", 3, "expected \"Begin\""},
        {"property before the form", "VERSION 1.0\nX = 1\n", 2, "expected \"Begin\""},
        {"bad number", body("X = 12x\n"), 3, "bad number \"12x\""},
        {"two points", body("X = 1.2.3\n"), 3, "bad number"},
        {"sign only", body("X = -\n"), 3, "bad number"},
        {"16-bit overflow", body("X = 40000%\n"), 3, "out of range"},
        {"32-bit overflow", body("X = 2147483648&\n"), 3, "out of range"},
        {"bare integer overflow", body("X = 99999999999\n"), 3, "out of range"},
        {"byte overflow", body("X = 256~\n"), 3, "out of range"},
        {"negative byte", body("X = -1~\n"), 3, "out of range"},
        {"double overflow", body("X = 1e400#\n"), 3, "out of range"},
        {"integer with decimals", body("X = 1.5%\n"), 3, "no decimals"},
        {"currency decimals", body("X = 1.23456@\n"), 3, "four decimals"},
        {"currency overflow", body("X = 922337203685478@\n"), 3, "out of range"},
        {"missing value", body("X =\n"), 3, "missing value"},
        {"bare word", body("X = Maybe\n"), 3, "bad value"},
        {"unterminated string", body("X = \"abc\n"), 3, "closing quote"},
        {"escape at the end", body("X = \"abc\\\n"), 3, "closing quote"},
        {"unknown escape", body("X = \"a\\qb\"\n"), 3, "unknown escape \\q"},
        {"short hex escape", body("X = \"\\x4\"\n"), 3, "two hexadecimal digits"},
        {"text after a string", body("X = \"a\" b\n"), 3, "after the closing quote"},
        {"raw control character", body("X = \"a\tb\"\n"), 3, "control character"},
        {"bad control reference", body("X = Control(1x)\n"), 3, "control reference"},
        {"garbage line", body("hello world\n"), 3, "expected a property"},
        {"no name before '='", body("= 5\n"), 3, "expected a property"},
        {"stray EndProperty", body("EndProperty\n"), 3, "expected a property"},
        {"duplicate property", body("Tag = 1\nTAG = 2\n"), 4, "appears twice"},
        {"second bag", body("BeginProperties\nEndProperties\nBeginProperties\nEndProperties\n"), 5,
         "second \"BeginProperties\""},
        {"Begin inside the bag", body("BeginProperties\nBegin A.B C\nEnd\nEndProperties\n"), 4,
         "expected a property or \"EndProperties\""},
        {"Begin without name", body("Begin TavrinSideMenu.Label\nEnd\n"), 3, "a class and a name"},
        {"bad class", body("Begin A..B C\nEnd\n"), 3, "a class and a name"},
        {"extra word after Begin", body("Begin A.B C D\nEnd\n"), 3, "a class and a name"},
        {"unterminated control", head + "Begin A.B Inner\nX = 1\n", 3, "without \"End\""},
        {"unterminated form", head + "X = 1\n", 2, "without \"End\""},
        {"unterminated bag", head + "BeginProperties\nX = 1\n", 3, "without \"EndProperties\""},
        {"unterminated font", head + "\nBeginProperty Font\nName = \"A\"\n", 4,
         "without \"EndProperty\""},
        {"unknown font property", body("BeginProperty Font\nBold = True\nEndProperty\n"), 4,
         "no property \"Bold\""},
        {"font property of wrong type", body("BeginProperty Font\nItalic = 1\nEndProperty\n"), 4,
         "Italic is True or False"},
        {"font size out of range",
         body("BeginProperty Font\nSize = 1e300\nEndProperty\n"), 4, "Size is out of range"},
        {"duplicate font property",
         body("BeginProperty Font\nName = \"A\"\nname = \"B\"\nEndProperty\n"), 5, "appears twice"},
        {"text after the form", head + "End\nX = 1\n", 4, "after the \"End\""},
        {"second form", head + "End\nBegin A.B C\nEnd\n", 4, "after the \"End\""},
        {"no UTF-8", body("X = \"Gr\xF6\xDF" "e\"\n"), 3, "no UTF-8"},
        {"nested too deep", deep, 34, "nested deeper than 32"},
        {"line too long", longLine, 3, "longer than 65536 bytes"},
        {"file too large", huge, 0, "larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        const FormFileError e = ParseError([&] { ParseForm(c.text); });
        EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.description();
        EXPECT_EQ(e.number(), kInvalidFormFile) << c.what;
        EXPECT_NE(e.description().find(c.message), std::string::npos)
            << c.what << ": " << e.description();
        if (c.line > 0) {
            EXPECT_EQ(e.description().rfind("Line " + std::to_string(c.line) + ": ", 0), 0u)
                << c.what << ": " << e.description();
        }
    }
}

TEST(FormFile, TreesNoFileCanHoldAreNotWritten) {
    FormRecord deep = Record("A.B", "C");
    for (int i = 0; i < kMaxFormDepth; ++i) deep = Record("A.B", "C", {}, {}, {deep});
    FormRecord badClass = Record("A..B", "C");
    FormRecord badName = Record("A.B", "two words");
    FormRecord longTag = Record("A.B", "C", List({{"Tag", Variant(std::string(70000, 'x'))}}));
    for (const FormRecord* r : {&deep, &badClass, &badName, &longTag}) {
        try {
            FormatForm(*r);
            ADD_FAILURE() << "written: " << r->name;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 380) << e.description();
        }
    }
    // One level less is within the limit, and parses.
    FormRecord deepest = deep.children[0];
    EXPECT_TRUE(ParseForm(FormatForm(deepest)) == deepest);
}

class FormFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("formfile_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    size_t FilesInDir() const {
        return size_t(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

TEST_F(FormFileOnDisk, SaveReplacesTheFileAndLoadReadsItBack) {
    const std::string path = Path("Form1.frm");
    SaveFormFile(path, Record("A.Form", "Old"));
    const FormRecord form = SampleForm();
    SaveFormFile(path, form);
    EXPECT_TRUE(LoadFormFile(path) == form);
    EXPECT_EQ(FilesInDir(), 1u); // no temporary file left behind
}

TEST_F(FormFileOnDisk, FailuresAreClearAndKeepTheOldFile) {
    const std::string path = Path("Form1.frm");
    SaveFormFile(path, Record("A.Form", "Old"));
    try {
        SaveFormFile(path, Record("A.Form", "bad name"));
        ADD_FAILURE() << "saved";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 380);
    }
    EXPECT_EQ(LoadFormFile(path).name, "Old");
    EXPECT_EQ(FilesInDir(), 1u);

    auto errorOf = [](auto f) {
        try {
            f();
        } catch (const VbError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { LoadFormFile(Path("missing.frm")); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { LoadFormFile(dir_.string()); }), err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { SaveFormFile(Path("no/such/dir.frm"), Record("A.B", "C")); }),
              err::PathFileAccess);
    std::ofstream(Path("damaged.frm")) << "VERSION 1.0\nBegin A.B C\n";
    EXPECT_EQ(errorOf([&] { LoadFormFile(Path("damaged.frm")); }), kInvalidFormFile);
}

TEST(FormFile, ScrollBarBagSurvivesTheFile) {
    // The scroll bar writes its values as 32-bit integers and Booleans against defaults
    // given as 16-bit integers and Booleans; only what differs from a default is stored.
    struct Entry {
        const char* name;
        Variant value;
        Variant defaultValue;
    } entries[] = {
        {"Min", int32_t{0}, int16_t{0}},           {"Max", int32_t{250}, int16_t{100}},
        {"Value", int32_t{42}, int16_t{0}},         {"Gradient", false, true},
        {"ColorStyle", int32_t{0}, int16_t{0}},     {"ActiveScrolling", true, true},
        {"LargeChange", int32_t{1}, int16_t{1}},    {"SmallChange", int32_t{-1}, true},
        {"Enabled", true, true},
    };
    PropertyBag written;
    for (const auto& e : entries) written.WriteProperty(e.name, e.value, e.defaultValue);
    FormRecord form = Record("A.Form", "Form1", {}, {},
                             {Record("TavrinSideMenu.xpVScroll", "VS", {}, written.Contents())});

    const FormRecord loaded = ParseForm(FormatForm(form));
    const PropertyBag read(loaded.children[0].bag);
    EXPECT_EQ(read.Contents().size(), 3u); // Max, Value, Gradient
    for (const auto& e : entries) {
        const Variant v = read.ReadProperty(e.name, e.defaultValue);
        if (e.value.Type() == VarType::Boolean) EXPECT_EQ(CBool(v), CBool(e.value)) << e.name;
        else EXPECT_EQ(CLng(v), CLng(e.value)) << e.name;
    }
}
