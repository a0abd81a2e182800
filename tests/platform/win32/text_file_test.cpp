#include "automation/error.h"
#include "support/temp_dir.h"
#include "win32/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace plat;
using namespace testsupport;

namespace {

// The error number a statement raises (0 when it raises none).
template <class F> int32_t ErrorOf(F&& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

class TextFiles : public ::testing::Test {
protected:
    TempDir dir;
};

TEST_F(TextFiles, WholeTextRoundTripsWithLineBreaksInside) {
    std::string text = "erste Zeile\r\nzweite\nÜberprüfe \"dies\"\r\n\r\nohne Ende";
    {
        TextFile out(dir / "a.txt", FileMode::Output);
        out.Write(text);
        out.Close();
    }
    TextFile in(dir / "a.txt", FileMode::Input);
    EXPECT_EQ(in.Length(), int64_t(text.size()));
    EXPECT_EQ(in.Read(in.Length()), text);
    EXPECT_TRUE(in.Eof());
    EXPECT_EQ(ErrorOf([&] { in.Read(1); }), err::InputPastEnd);
}

TEST_F(TextFiles, LinesAreReadWithoutTheirBreaksAndALastLineWithoutOne) {
    WriteFileBytes(dir / "l.txt", "one\r\ntwo\n\r\nfour\rfive");
    TextFile in(dir / "l.txt", FileMode::Input);
    std::vector<std::string> lines;
    while (!in.Eof()) lines.push_back(in.ReadLine());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "four", "five"}));
    EXPECT_EQ(ErrorOf([&] { in.ReadLine(); }), err::InputPastEnd);
    WriteFileBytes(dir / "empty.txt", "");
    TextFile empty(dir / "empty.txt", FileMode::Input);
    EXPECT_TRUE(empty.Eof());
    EXPECT_EQ(empty.ReadAll(), "");
}

TEST_F(TextFiles, OutputEmptiesAppendAddsAndLinesEndInCrLf) {
    WriteFileBytes(dir / "o.txt", "old content");
    {
        TextFile out(dir / "o.txt", FileMode::Output);
        out.WriteLine("a");
    }
    {
        TextFile more(dir / "o.txt", FileMode::Append);
        more.WriteLine("b");
        more.Write("c");
    }
    EXPECT_EQ(ReadFileBytes(dir / "o.txt"), "a\r\nb\r\nc");
    { TextFile created(dir / "new.txt", FileMode::Append); }
    EXPECT_EQ(ReadFileBytes(dir / "new.txt"), "");
}

TEST_F(TextFiles, BackslashPathsAndDrivePrefixesAreAccepted) {
    std::string native = dir / "sub";
    mkdir(native.c_str(), 0700);
    std::string windowsStyle = "C:" + native + "\\x.txt";
    for (char& c : windowsStyle)
        if (c == '/') c = '\\';
    { TextFile(windowsStyle, FileMode::Output).Write("via backslashes"); }
    EXPECT_EQ(ReadFileBytes(native + "/x.txt"), "via backslashes");
}

TEST_F(TextFiles, OpenFailuresRaiseTheLanguagesFileErrors) {
    std::string readOnlyDir = dir / "ro";
    mkdir(readOnlyDir.c_str(), 0500);
    struct Case {
        std::string path;
        FileMode mode;
        int32_t error;
    } cases[] = {
        {dir / "missing.txt", FileMode::Input, err::FileNotFound},
        {dir / "nofolder/x.txt", FileMode::Input, err::PathNotFound},
        {dir / "nofolder/x.txt", FileMode::Output, err::PathNotFound},
        {dir.path(), FileMode::Input, err::PathFileAccess},       // a folder
        {dir / "ro/x.txt", FileMode::Output, geteuid() == 0 ? 0 : err::PathFileAccess},
        {"", FileMode::Input, err::BadFileName},
        {dir / "a*b.txt", FileMode::Output, err::BadFileName},
        {dir / "trailing\\", FileMode::Output, err::BadFileName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { TextFile f(c.path, c.mode); }), c.error) << c.path;
}

TEST_F(TextFiles, WrongModeAndClosedFilesRaise) {
    TextFile out(dir / "m.txt", FileMode::Output);
    EXPECT_EQ(ErrorOf([&] { out.ReadLine(); }), 54);
    out.Close();
    EXPECT_EQ(ErrorOf([&] { out.Write("x"); }), err::BadFileName);
    EXPECT_EQ(ErrorOf([&] { out.Close(); }), err::BadFileName);
    TextFile in(dir / "m.txt", FileMode::Input);
    EXPECT_EQ(ErrorOf([&] { in.Write("x"); }), 54);
}

} // namespace
