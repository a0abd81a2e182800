/*
 * Exercises an event source that hands one Args list to its sinks in the order they were advised,
 * so a later sink and the raiser see what an earlier sink changed. The first test records this
 * order, the next one changes the sink list while an event runs, and the others cover misuse and a
 * reference cycle between a sink and its source.
 */
#include "automation/events.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plat;

namespace {

const InterfaceInfo& ClickEvents() {
    static const InterfaceInfo info =
        InterfaceInfo("__Clicker", Guid{}, iface::DispatchOnly)
            .Event("Click", 1, {}, "wird ausgelöst, wenn auf das Objekt geklickt wird")
            .Event("GroupExpand", 10,
                   {Param("GroupIndex", vt::Long()), Param("GroupKey", vt::Variant()),
                    Param("Cancel", vt::Boolean()).ByRef()});
    return info;
}

// Records every event as "id:args" text.
struct Recorder {
    std::vector<std::string> rows;
    // The sink keeps a pointer to this recorder, so the recorder has to outlive every event that
    // reaches the sink; the name is copied into it.
    Ref<Object> Sink(std::string name) {
        return MakeEventSink([this, name](DispId id, Args& args) {
            std::string row = name + ":" + std::to_string(id);
            for (const auto& a : args)
                row += " " + CStr(a);
            rows.push_back(row);
        });
    }
};

} // namespace

TEST(EventSource, SinksSeeAndChangeByReferenceArguments) {
    EventSource source(ClickEvents());
    Recorder rec;
    source.Advise(rec.Sink("first"));
    source.Advise(MakeEventSink([](DispId, Args& args) { args[2] = true; })); // cancels
    source.Advise(rec.Sink("last"));

    Args args{int32_t(3), "Key3", false};
    source.Fire(10, args);
    EXPECT_TRUE(CBool(args[2])) << "the raiser reads Cancel back";
    std::vector<std::string> expected = {"first:10 3 Key3 False", "last:10 3 Key3 True"};
    EXPECT_EQ(rec.rows, expected);
}

TEST(EventSource, UnadviseAndChangesDuringAnEvent) {
    EventSource source(ClickEvents());
    Recorder rec;
    int32_t a = source.Advise(rec.Sink("a"));
    // Gets its cookie only after the handler below is advised, which is why the handler captures
    // it by reference and reads it when the event fires.
    int32_t b = 0;
    // A handler that unadvises another sink and advises a new one while the event runs.
    source.Advise(MakeEventSink([&](DispId, Args&) {
        source.Unadvise(b);
        source.Advise(rec.Sink("late"));
    }));
    b = source.Advise(rec.Sink("b"));
    EXPECT_NE(a, 0);
    source.Fire(1);
    // The event reaches the sinks advised when it was raised.
    EXPECT_EQ(rec.rows, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_FALSE(source.Unadvise(b));
    EXPECT_TRUE(source.Unadvise(a));
    // The handler and the "late" sink it added remain.
    EXPECT_EQ(source.SinkCount(), 2u);
    source.UnadviseAll();
    EXPECT_EQ(source.SinkCount(), 0u);
}

TEST(EventSource, WrongEventsAreProgrammingErrors) {
    EventSource source(ClickEvents());
    EXPECT_THROW(source.Fire(99), std::logic_error);
    EXPECT_THROW(source.Fire(10, {int32_t(1)}), std::logic_error);
    EXPECT_THROW(source.Advise(nullptr), std::invalid_argument);
}

TEST(EventSource, ASinkThatHoldsItsSourceIsFreedOnUnadvise) {
    struct Control : Object {
        EventSource events{ClickEvents()};
    };
    auto control = MakeRef<Control>();
    Control* raw = control.get();
    struct Form : Object {
        Ref<Control> control;
        Variant Invoke(DispId, InvokeKind, Args&) override { return {}; }
    };
    auto form = MakeRef<Form>();
    form->control = control;
    int32_t cookie = control->events.Advise(form);
    control.reset();
    // The form now holds the only reference to the control, whose source in turn holds the form: a
    // cycle that Unadvise has to break.
    EXPECT_EQ(raw->RefCount(), 1u);
    raw->events.Unadvise(cookie); // the form is released ...
    form->control.reset();        // ... and so is the control (LeakSanitizer checks)
}
