#include "framework/msg_box.h"

#include "automation/error.h"

#include <gtest/gtest.h>

#include <thread>

using namespace plat;

namespace {

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ClearMsgBoxRecords(); }
    void TearDown() override {
        SetMsgBoxPresenter({});
        ClearMsgBoxRecords();
    }
    const AppMsgBox MsgBox{"TavrinSideMenu"};
};

int32_t ErrorNumberOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST_F(MsgBoxTest, RecordsEachBoxWithTheLibrarysNameAsDefaultTitle) {
    EXPECT_EQ(MsgBox("Min darf nicht größer sein als Max!", vbCritical), vbOK);
    EXPECT_EQ(MsgBox("report", vbCritical + vbOKOnly, "Error"), vbOK);
    EXPECT_EQ(MsgBox("untitled", vbInformation, ""), vbOK);
    const std::deque<MsgBoxRecord> want = {
        {"Min darf nicht größer sein als Max!", "TavrinSideMenu", vbCritical, vbOK},
        {"report", "Error", vbCritical, vbOK},
        {"untitled", "", vbInformation, vbOK},
    };
    EXPECT_EQ(MsgBoxRecords(), want);
    ClearMsgBoxRecords();
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(MsgBoxTest, DefaultTitleFollowsTheApplicationsTitle) {
    static const int inside = 0;
    auto app = MakeRef<Application>("TavrinSideMenu", &inside, 2, 8, 0, 1);
    const AppMsgBox box(app);
    box("first");
    app->SetTitle("Tavrin");
    box("second");
    ASSERT_EQ(MsgBoxRecords().size(), 2u);
    EXPECT_EQ(MsgBoxRecords()[0].title, "TavrinSideMenu");
    EXPECT_EQ(MsgBoxRecords()[1].title, "Tavrin");
}

TEST_F(MsgBoxTest, HeadlessBoxGoesToStandardError) {
    ::testing::internal::CaptureStderr();
    MsgBox("Type mismatch", vbCritical, "Error");
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("\"Error\""), std::string::npos) << out;
    EXPECT_NE(out.find("Type mismatch"), std::string::npos) << out;
}

TEST_F(MsgBoxTest, HeadlessAnswerIsTheDefaultButton) {
    struct Case {
        int32_t style;
        int32_t answer;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel + vbQuestion, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbAbortRetryIgnore + vbCritical + vbDefaultButton2, vbRetry},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbYesNo + vbExclamation, vbYes},
        {vbYesNo + vbDefaultButton2, vbNo},
        {vbRetryCancel + vbDefaultButton3, vbRetry}, // no third button: the first one
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.answer) << c.style;
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) EXPECT_EQ(MsgBox("?", c.style), c.answer) << c.style;
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(MsgBoxRecords().size(), std::size(cases));
}

TEST_F(MsgBoxTest, UnknownStylesAreRefusedAndNothingIsShown) {
    int shown = 0;
    SetMsgBoxPresenter([&](const std::string&, int32_t, const std::string&) {
        ++shown;
        return vbOK;
    });
    for (int32_t style : {6, 15, -1, vbDefaultButton3 + vbDefaultButton2}) {
        EXPECT_EQ(ErrorNumberOf([&] { MsgBox("x", style); }), err::InvalidCall) << style;
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(MsgBoxRecords().empty());
}

TEST_F(MsgBoxTest, PresenterIsPluggableAndItsAnswerChecked) {
    std::string seenText, seenTitle;
    int32_t seenStyle = -1;
    int32_t answer = vbNo;
    SetMsgBoxPresenter([&](const std::string& text, int32_t style, const std::string& title) {
        seenText = text, seenStyle = style, seenTitle = title;
        return answer;
    });
    EXPECT_EQ(MsgBox("Speichern?", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(seenText, "Speichern?");
    EXPECT_EQ(seenStyle, vbYesNo + vbQuestion);
    EXPECT_EQ(seenTitle, "TavrinSideMenu");
    EXPECT_EQ(MsgBoxRecords().back().answer, vbNo);

    answer = vbOK; // not a button of a Yes/No box
    EXPECT_EQ(ErrorNumberOf([&] { MsgBox("Speichern?", vbYesNo); }), err::InvalidCall);
    EXPECT_EQ(MsgBoxRecords().size(), 1u);
}

TEST_F(MsgBoxTest, RecordsAndPresentersArePerThread) {
    SetMsgBoxPresenter([](const std::string&, int32_t, const std::string&) { return vbOK; });
    MsgBox("main");
    std::deque<MsgBoxRecord> other;
    std::thread([&] {
        ::testing::internal::CaptureStderr(); // this thread has the headless presenter
        ShowMsgBox("worker", vbOKOnly, "W");
        ::testing::internal::GetCapturedStderr();
        other = MsgBoxRecords();
    }).join();
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].text, "worker");
    ASSERT_EQ(MsgBoxRecords().size(), 1u);
    EXPECT_EQ(MsgBoxRecords()[0].text, "main");
}

TEST_F(MsgBoxTest, RecordsKeepTheNewestWithinTheLimit) {
    SetMsgBoxPresenter([](const std::string&, int32_t, const std::string&) { return vbOK; });
    for (size_t i = 0; i <= kMaxMsgBoxRecords; ++i) MsgBox(std::to_string(i));
    ASSERT_EQ(MsgBoxRecords().size(), kMaxMsgBoxRecords);
    EXPECT_EQ(MsgBoxRecords().front().text, "1");
    EXPECT_EQ(MsgBoxRecords().back().text, std::to_string(kMaxMsgBoxRecords));
}
