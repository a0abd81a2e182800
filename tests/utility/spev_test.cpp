// SpEv: text files, list files through a host list object, sound, file existence, the
// colour scheme and the mouse button, with the reports its traps make.

#include "utility_fixture.h"

#include "automation/class_factory.h"
#include "runtime/basError.h"
#include "utility/SpEv.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/messages.h"
#include "win32/sound.h"
#include "win32/sys_info.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace utiltest {
namespace {

using namespace plat;
using tavrin::SpEv;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// A host list control as late binding sees it: ListCount, List(i), AddItem, Clear.
class TestList : public Object {
  public:
    // With canAdd false the list denies having AddItem, which stands for a host object that lacks
    // the method.
    explicit TestList(std::vector<std::string> entries = {}, bool canAdd = true)
        : entries(std::move(entries)), canAdd_(canAdd) {}
    std::vector<std::string> entries;

    bool GetIDOfName(std::string_view name, DispId& id) const override {
        static const char* names[] = {"ListCount", "List", "AddItem", "Clear"};
        // The id is the index plus one: "clear" in any case matches index 3 and gives 4. AddItem,
        // index 2, is passed over when the list may not add, so a late-bound call to it fails at
        // the name lookup.
        for (DispId i = 0; i < 4; ++i)
            if (EqualsNoCase(name, names[i]) && (i != 2 || canAdd_)) {
                id = i + 1;
                return true;
            }
        return false;
    }
    // The ids are those GetIDOfName hands out, and 4 (Clear) falls to the default branch. The kind
    // of call is ignored, so List(i) answers as a property or as a method. A position outside the
    // list throws from at().
    Variant Invoke(DispId id, InvokeKind, Args& args) override {
        switch (id) {
        case 1:
            return Variant(int32_t(entries.size()));
        case 2:
            return Variant(entries.at(size_t(CLng(args.at(0)))));
        case 3:
            entries.push_back(CStr(args.at(0)));
            return Variant();
        default:
            entries.clear();
            return Variant();
        }
    }

  private:
    bool canAdd_;
};

class SpEvTest : public UtilityTest {
  protected:
    // The theme test changes the simulated system, so its state is reset before the base class
    // cleans up.
    void TearDown() override {
        ResetSystemInfo();
        UtilityTest::TearDown();
    }
    Ref<SpEv> sp = MakeRef<SpEv>();
};

TEST_F(SpEvTest, TextSurvivesASaveAndARead) {
    const std::string file = dir / "text.txt";
    // Covers empty text, a last line without a break, CR LF pairs, a lone LF and a lone CR, and
    // characters of several bytes. Nothing may be converted in either direction.
    for (const std::string text : {"", "eine Zeile", "zwei\r\nZeilen\r\n", "nur LF\nund CR\r",
                                   "Grüße, 10 € – \"zitiert\"\t\r\n\r\nEnde"}) {
        sp->TextSave(file, text);
        EXPECT_EQ(ReadFileBytes(file), text) << "written unchanged, with no line break added";
        EXPECT_EQ(sp->TextRead(file), text);
    }
    // The shorter text comes second, so any rest of the longer one would show up in the read.
    sp->TextSave(file, "longer text first");
    sp->TextSave(file, "short");
    EXPECT_EQ(sp->TextRead(file), "short"); // an existing file is emptied
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, FilesThatCannotBeOpenedAreReportedOnce) {
    EXPECT_EQ(sp->TextRead(dir / "missing.txt"), "");
    sp->TextSave(dir / "no-folder/x.txt", "text");
    // Its one entry must still be alone after the failed read and the failed save.
    auto list = MakeRef<TestList>(std::vector<std::string>{"a"});
    sp->ListRead(Variant(list), dir / "missing.txt");
    sp->ListSave(Variant(list), dir / "no-folder/x.txt", "", "");
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 4u);
    // 53 is Basic's "File not found" and 76 its "Path not found": reading a missing file gives the
    // first, writing into a missing folder the second. The reports are expected in the order of
    // the four calls above.
    struct Expected {
        const char* number;
        const char* where;
    } expected[] = {
        {"53", "10/TextRead"}, {"76", "10/TextSave"}, {"53", "10/ListRead"}, {"76", "10/ListSave"}};
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_NE(reports[i].find(std::string("Error no.: ") + expected[i].number),
                  std::string::npos)
            << reports[i];
        EXPECT_NE(reports[i].find("Klassenmodul"), std::string::npos) << reports[i];
        EXPECT_NE(reports[i].find("SpEv"), std::string::npos) << reports[i];
        EXPECT_EQ(Where(reports[i]), expected[i].where);
    }
    EXPECT_EQ(list->entries, std::vector<std::string>{"a"});

    // From here on errors are passed over without a report. The records made so far are cleared,
    // so the empty check below counts the silent calls alone.
    tavrin::SilentError = -1;
    ClearMsgBoxRecords();
    EXPECT_EQ(sp->TextRead(dir / "missing.txt"), "");
    sp->ListRead(Variant(list), dir / "missing.txt"); // every step fails and is skipped
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(list->entries, std::vector<std::string>{"a"});
}

TEST_F(SpEvTest, SilencedStepsAfterAFailedOpenTouchNoFile) {
    // Every step after the failed open is skipped in turn; none may use a file never opened.
    tavrin::SilentError = -1;
    auto list = MakeRef<TestList>(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(sp->TextRead(dir / "missing.txt"), "");
    sp->TextSave(dir / "no-folder/x.txt", "text");
    sp->ListRead(Variant(list), dir / "missing.txt");
    sp->ListSave(Variant(list), dir / "no-folder/x.txt", "<", ">");
    // The failed read added nothing and the failed save changed nothing. The missing folder was
    // not created on the way either.
    EXPECT_EQ(list->entries, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, ListSaveWritesOneLinePerEntryWithTheTextsAround) {
    const std::string file = dir / "list.txt";
    struct Case {
        std::vector<std::string> entries;
        std::string before, after, content;
    } cases[] = {
        {{"Eins", "Zwei"}, "<", ">", "<Eins>\r\n<Zwei>\r\n"},
        {{"Eins", "Zwei"}, "", "", "Eins\r\nZwei\r\n"},
        {{"", "x y"}, "- ", "", "- \r\n- x y\r\n"},
        {{}, "<", ">", ""},
    };
    for (const Case& c : cases) {
        // Old content is put in first, so the case with an empty list proves that the file is
        // emptied even when no line is written.
        WriteFileBytes(file, "old content");
        sp->ListSave(Variant(MakeRef<TestList>(c.entries)), file, c.before, c.after);
        EXPECT_EQ(ReadFileBytes(file), c.content);
    }
    // Late bound, the optional texts default to "".
    Dispatch(sp).Call("ListSave",
                      {Variant(MakeRef<TestList>(std::vector<std::string>{"A"})), Variant(file)});
    // The call by name passed just the list and the file, so the entry stands without any text
    // around it.
    EXPECT_EQ(ReadFileBytes(file), "A\r\n");
    EXPECT_TRUE(Reports().empty());
}

// A list whose ListCount is a number of another type, as a host's own list object may give.
class CountedList : public TestList {
  public:
    // Takes the reported count apart from the entries, so the two can disagree.
    CountedList(std::vector<std::string> entries, Variant count)
        : TestList(std::move(entries)), count_(std::move(count)) {}
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override {
        // Only ListCount (id 1) is answered from the given value; everything else goes to the
        // plain list.
        return id == 1 ? count_ : TestList::Invoke(id, kind, args);
    }

  private:
    Variant count_;
};

TEST_F(SpEvTest, ListSaveTakesTheLastPositionFromTheCountRoundedHalfToEven) {
    const std::string file = dir / "list.txt";
    // Four entries, more than any count below admits. "d" must never be written, which shows that
    // the reported count ends the loop and not the real size.
    const std::vector<std::string> entries{"a", "b", "c", "d"};
    // The last position is the count minus one, rounded to a whole number, with halves going to
    // the even neighbour. A count of 2.5 gives 1.5 and so position 2: positions 0 to 2 make three
    // lines. 3.5 gives 2.5, again position 2, so the same three lines. A count given as text is
    // converted first.
    struct Case {
        Variant count;
        std::string content;
    } cases[] = {
        {Variant(2.5), "a\r\nb\r\nc\r\n"}, // 1.5 rounds to 2
        {Variant(3.5), "a\r\nb\r\nc\r\n"}, // 2.5 rounds to 2
        {Variant(2.4), "a\r\nb\r\n"},        // 1.4 rounds to 1
        {Variant("3"), "a\r\nb\r\nc\r\n"},
    };
    for (const Case& c : cases) {
        sp->ListSave(Variant(MakeRef<CountedList>(entries, c.count)), file, "", "");
        EXPECT_EQ(ReadFileBytes(file), c.content) << CStr(c.count);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, ListReadAddsEveryLineWithoutClearingTheList) {
    const std::string file = dir / "list.txt";
    struct Case {
        std::string content;
        std::vector<std::string> added;
    } cases[] = {
        {"drei\r\nvier\r\nfünf\r\n", {"drei", "vier", "fünf"}},
        {"drei\r\n\r\nfünf", {"drei", "", "fünf"}}, // empty lines and a last one without break
        {"", {}},
    };
    for (const Case& c : cases) {
        WriteFileBytes(file, c.content);
        // A new list for each case, with two entries that must stay in front of the lines read.
        auto list = MakeRef<TestList>(std::vector<std::string>{"eins", "zwei"});
        sp->ListRead(Variant(list), file);
        std::vector<std::string> expected{"eins", "zwei"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(list->entries, expected) << c.content;
    }
    // A saved list reads back as it was.
    auto saved = MakeRef<TestList>(std::vector<std::string>{"a", "", "Grüße c"});
    // No texts around the entries here, as they would come back as part of each line. The empty
    // entry in the middle must return as an empty line and not be lost.
    sp->ListSave(Variant(saved), file, "", "");
    auto read = MakeRef<TestList>();
    sp->ListRead(Variant(read), file);
    EXPECT_EQ(read->entries, saved->entries);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, ListsThatAreNoListsAreReported) {
    const std::string file = dir / "list.txt";
    WriteFileBytes(file, "old content");
    // The file is opened, and so emptied, before the list is first used. A value that is no object
    // therefore costs the old content.
    sp->ListSave(Variant("no object"), file, "", "");
    EXPECT_EQ(ReadFileBytes(file), ""); // the file was emptied before
    WriteFileBytes(file, "a\r\nb\r\n");
    // The file has two lines, but the list has no AddItem. The first line's failure leaves the
    // procedure, so one report is made and not two.
    sp->ListRead(Variant(MakeRef<TestList>(std::vector<std::string>{}, false)), file);
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    // 424 is Basic's "Object required", for the text passed as a list. 438 below means that the
    // object lacks the property or method, here AddItem.
    EXPECT_NE(reports[0].find("Error no.: 424"), std::string::npos) << reports[0];
    EXPECT_EQ(Where(reports[0]), "20/ListSave");
    EXPECT_NE(reports[1].find("Error no.: 438"), std::string::npos) << reports[1];
    EXPECT_EQ(Where(reports[1]), "20/ListRead"); // reported once, at the first line
}

TEST_F(SpEvTest, ListSaveCountsWithSixteenBitPositions) {
    const std::string file = dir / "list.txt";
    // With 32768 entries the last position is 32767, the largest value a signed 16-bit number can
    // hold. The loop can reach it but cannot step past it.
    std::vector<std::string> entries(32768, "x");
    sp->ListSave(Variant(MakeRef<TestList>(entries)), file, "", "");
    // Every entry is written; stepping past position 32767 then overflows.
    EXPECT_EQ(ReadFileBytes(file).size(), 32768u * 3u);
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // 6 is Basic's "Overflow". It is reported at step 30, where the position moves on, and not at
    // step 20, where the loop is set up.
    EXPECT_NE(reports[0].find("Error no.: 6"), std::string::npos) << reports[0];
    EXPECT_EQ(Where(reports[0]), "30/ListSave");

    ClearMsgBoxRecords();
    entries.push_back("y"); // 32769 entries: the last position does not fit at all
    sp->ListSave(Variant(MakeRef<TestList>(entries)), file, "", "");
    // The last position would be 32768, so setting up the loop already overflows. The file has
    // been emptied by then and no line follows.
    EXPECT_EQ(ReadFileBytes(file), "");
    reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Where(reports[0]), "20/ListSave");

    tavrin::SilentError = -1; // the overflow is skipped and ends the loop all the same
    sp->ListSave(Variant(MakeRef<TestList>(std::vector<std::string>(32768, "x"))), file, "", "");
    // All lines are there once and no more: the skipped overflow neither repeats entries nor keeps
    // the loop running.
    EXPECT_EQ(ReadFileBytes(file).size(), 32768u * 3u);
}

TEST_F(SpEvTest, FileExistsFindsFilesFoldersAndPatterns) {
    WriteFileBytes(dir / "one.txt", "1");
    WriteFileBytes(dir / "two.LOG", "2");
    mkdir((dir / "sub").c_str(), 0755);
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {
        {dir / "one.txt", true},
        // Names and patterns alike match with case, as the file system spells them.
        {dir / "two.LOG", true},
        {dir / "two.log", false},
        {dir / "*.LOG", true},
        {dir / "*.log", false},
        {dir / "TWO.?OG", false},
        {dir / "sub", true},
        {dir / "sub\\", false},
        {dir / "sub/", false},
        {"", false},
        {dir / "*.txt", true},
        {dir / "*.wav", false},
        {dir / "missing.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sp->FileExists(c.path), c.exists) << c.path;
    EXPECT_EQ(CBool(Dispatch(sp).Call("FileExists", {Variant(dir / "one.txt")})), true);
}

TEST_F(SpEvTest, ActiveThemeFollowsTheColourSchemeOnWindowsXpOnly) {
    auto style = [](const char* color) {
        VisualStyle s;
        s.colorName = color;
        return std::optional<VisualStyle>(s);
    };
    auto version = [](DWORD major, DWORD minor, DWORD build, DWORD platformId) {
        WindowsVersion v;
        v.major = major;
        v.minor = minor;
        v.build = build;
        v.platformId = platformId;
        v.servicePack.clear();
        return v;
    };
    const WindowsVersion xp = version(5, 1, 2600, VER_PLATFORM_WIN32_NT);
    struct Case {
        WindowsVersion version;
        std::optional<VisualStyle> style;
        tavrin::cActiveXPTheme theme;
    } cases[] = {
        {xp, style("NormalColor"), tavrin::styleBlue},
        {xp, style("Metallic"), tavrin::styleSilver},
        {xp, style("HomeStead"), tavrin::styleOlive},
        {xp, style("normalcolor"), tavrin::styleClassic}, // compared with case
        {xp, style("Royale"), tavrin::styleClassic},
        {xp, std::nullopt, tavrin::styleClassic}, // the classic look
        {version(5, 2, 3790, 2), style("Metallic"), tavrin::styleSilver},
        {version(6, 1, 7601, 2), style("NormalColor"), tavrin::styleBlue},
        {version(5, 0, 2195, 2), style("NormalColor"), tavrin::styleClassic}, // Windows 2000
        {version(6, 0, 6002, 2), style("NormalColor"), tavrin::styleClassic}, // Vista
        {version(10, 0, 19045, 2), style("NormalColor"), tavrin::styleClassic},
        {version(5, 1, 2600, VER_PLATFORM_WIN32_WINDOWS), style("NormalColor"), tavrin::styleClassic},
    };
    for (const Case& c : cases) {
        SetWindowsVersion(c.version);
        SetVisualStyle(c.style);
        EXPECT_EQ(sp->ActiveXPTheme(), c.theme) << c.version.major << "." << c.version.minor << " "
                                                << (c.style ? c.style->colorName : "classic");
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, MouseButtonPressedReadsTheButtonsThroughInjectedInput) {
    using B = MouseButton;
    // Each step changes the buttons, then asks. A button pressed since the previous query
    // counts once even when it is up again.
    struct Step {
        std::vector<std::pair<B, bool>> changes; // button, down
        tavrin::cMouseButton answer;
    } steps[] = {
        {{}, tavrin::mouseNone},
        {{{B::Left, true}, {B::Right, true}}, tavrin::mouseLeft},
        {{{B::Left, false}, {B::Right, false}}, tavrin::mouseRight}, // right's press was not asked
        {{}, tavrin::mouseNone},
        {{{B::Middle, true}}, tavrin::mouseMiddle},
        {{{B::Middle, false}}, tavrin::mouseNone},
        {{{B::Right, true}}, tavrin::mouseRight},
        {{{B::Right, false}}, tavrin::mouseNone},
    };
    // Presses made by earlier tests of this process are asked for, so they count no more.
    for (int32_t vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
        (void)GetAsyncKeyState(vk);
    int n = 0;
    // The steps build on one another. With left and right both down, left is the answer and
    // right's press stays unasked, so the next query gives right although both are up by then.
    // Only the third finds nothing. The middle press, in contrast, is answered while it is down,
    // so releasing it gives none.
    for (const Step& s : steps) {
        for (auto [button, down] : s.changes)
            down ? InjectMouseDown(button) : InjectMouseUp(button);
        // Delivers the injected input first, so that the query sees the new button state.
        DoEvents();
        EXPECT_EQ(sp->MouseButtonPressed(), s.answer) << "step " << n++;
    }
}

TEST_F(SpEvTest, PlayMusicAsksForAsynchronousPlaybackWithoutDefaultSound) {
    // Requests from before this point would otherwise be part of the list compared below.
    ClearSoundRequests();
    SetSoundPlayer("");
    const std::string wave = dir / "ding.wav";
    // The length 16 is given because the literal contains zero bytes, at which a plain conversion
    // from a C string would stop. The 24 bytes added fill the file to 40.
    WriteFileBytes(wave, std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(24, '\0'));
    sp->PlayMusic(wave);
    sp->PlayMusic(dir / "missing.wav");
    // The missing file is asked for as well and differs only in the third field. Its flags, 3, are
    // the same two: SND_ASYNC is 1 and SND_NODEFAULT is 2.
    EXPECT_EQ(SoundRequests(),
              (std::vector<SoundRequest>{{wave, SND_ASYNC | SND_NODEFAULT, true, false},
                                         {dir / "missing.wav", 3, false, false}}));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(SpEvTest, CreatableByProgIdAndGlobalPerThread) {
    Ref<Object> created = CreateObject("TavrinSideMenu.SpEv");
    ASSERT_TRUE(RefCast<SpEv>(created));
    // CreateObject makes an object of its own, apart from the global one, while repeated calls of
    // GlobalSpEv on a thread give the same object.
    EXPECT_NE(created.get(), tavrin::GlobalSpEv().get());
    EXPECT_EQ(tavrin::GlobalSpEv().get(), tavrin::GlobalSpEv().get());
    // Called by name, the method gives its enum value as a number, so CLng is enough to compare
    // it.
    EXPECT_EQ(CLng(Dispatch(created).Call("ActiveXPTheme")),
              tavrin::styleBlue); // the default system
}

} // namespace
} // namespace utiltest
