/*
 * Checks the Trap guard, which runs each numbered statement of a procedure as a lambda and catches
 * what it raises. With SilentError at 0 the first failure is reported once in a message box and
 * the trap's later statements are skipped; with -1 only the rest of the failing statement is lost.
 * Widget supplies small procedures with known failures, and the tests compare their results,
 * counters and recorded boxes.
 */
#include "runtime/trap.h"

#include "runtime_fixture.h"

#include <thread>

using namespace tavrin;
using tavrin::test::RuntimeTest;

namespace {

struct Widget {
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "Widget";

    int stored = 0;
    int afterwards = 0;

    // 10 stores, 20 stores what a failing computation gives, 30 runs afterwards.
    int Setter(int value) {
        Trap trap(this, "Setter");
        int result = 0;
        trap(10, [&] { result = 1; });
        // The raise leaves the lambda before the assignment, so stored keeps its old value. The
        // comma and 0 only give the branch an int type.
        trap(20, [&] { stored = value > 0 ? value : (plat::Raise(plat::err::Overflow), 0); });
        trap(30, [&] { ++afterwards; result = 2; });
        return result;
    }
    // Calls a trapped callee that fails, then goes on itself.
    void Caller() {
        Trap trap(this, "Caller");
        // Setter's own trap handles the error and Setter returns normally, so this trap sees no
        // failure.
        trap(10, [&] { Setter(-1); });
        trap(20, [&] { ++afterwards; });
    }
    // A procedure without labels reports line 0.
    void Unlabelled() {
        Trap trap(this, "Redraw");
        trap(0, [&] { plat::Raise(plat::err::TypeMismatch); });
    }
    // A loop stops once the trap has ended.
    int Loop() {
        Trap trap(this, "Loop");
        int rounds = 0;
        // trap turns false once a failure has ended it: rounds 1 and 2 are counted, the failure at
        // i == 2 stops the loop, and 2 is returned. With SilentError at -1 all 5 rounds run.
        for (int i = 1; trap && i <= 5; ++i) {
            trap(10, [&] { ++rounds; });
            trap(20, [&] { if (i == 2) plat::Raise(plat::err::SubscriptOutOfRange); });
        }
        return rounds;
    }
};

std::string LineOf(const plat::MsgBoxRecord& box, const std::string& start) {
    auto at = box.text.find(start);
    if (at == std::string::npos) return {};
    auto end = box.text.find("\r\n", at);
    return box.text.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace

TEST_F(RuntimeTest, FailingStatementReportsOnceAndEndsTheProcedure) {
    Widget w;
    w.stored = 7;
    EXPECT_EQ(w.Setter(-1), 1); // the result holds what was stored before the error
    EXPECT_EQ(w.stored, 7);
    EXPECT_EQ(w.afterwards, 0);
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error");
    EXPECT_EQ(boxes[0].style, plat::vbCritical | plat::vbOKOnly);
    EXPECT_EQ(LineOf(boxes[0], "Error no.: "), "Error no.: 6");
    EXPECT_EQ(LineOf(boxes[0], "Module: "), "Module: Klassenmodul Widget");
    EXPECT_EQ(LineOf(boxes[0], "Line/Procedure: "), "Line/Procedure: 20/Setter");
}

TEST_F(RuntimeTest, SilentErrorSkipsTheFailingStatementAndGoesOn) {
    SilentError = -1;
    Widget w;
    w.stored = 7;
    EXPECT_EQ(w.Setter(-1), 2);
    EXPECT_EQ(w.stored, 7); // what the failing statement would have stored is not stored
    EXPECT_EQ(w.afterwards, 1);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RuntimeTest, InnermostTrapReportsAndTheCallerGoesOn) {
    Widget w;
    w.Caller();
    EXPECT_EQ(w.afterwards, 1); // Caller's statement 20 ran after Setter reported
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(LineOf(boxes[0], "Line/Procedure: "), "Line/Procedure: 20/Setter");
}

TEST_F(RuntimeTest, UnlabelledProcedureReportsLineZero) {
    Widget w;
    w.Unlabelled();
    auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(LineOf(boxes[0], "Line/Procedure: "), "Line/Procedure: 0/Redraw");
}

TEST_F(RuntimeTest, LoopStopsWhenTheTrapEnds) {
    Widget w;
    EXPECT_EQ(w.Loop(), 2);
    EXPECT_EQ(Boxes().size(), 1u);
    SilentError = -1;
    EXPECT_EQ(w.Loop(), 5);
}

TEST_F(RuntimeTest, IgnoreErrorsSwallowsWhateverTheSwitchSays) {
    // SetUp left SilentError at 0, yet no box appears; the return value alone tells whether the
    // call failed.
    EXPECT_FALSE(IgnoreErrors([] { plat::Raise(plat::err::FileNotFound); }));
    EXPECT_TRUE(IgnoreErrors([] {}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RuntimeTest, SilentErrorBelongsToItsThread) {
    SilentError = -1;
    size_t boxesOnOtherThread = 0;
    // Starts at 1, a value the switch is not given here, so the 0 expected below must come from
    // the other thread.
    int16_t silentOnOtherThread = 1;
    std::thread other([&] {
        silentOnOtherThread = SilentError;
        Widget w;
        w.Setter(-1);
        // Read on the thread that failed, because the box records are kept per thread too.
        boxesOnOtherThread = plat::MsgBoxRecords().size();
    });
    other.join();
    EXPECT_EQ(silentOnOtherThread, 0);
    EXPECT_EQ(boxesOnOtherThread, 1u);
    EXPECT_TRUE(Boxes().empty());
}
