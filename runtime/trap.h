#pragma once
// The error trap every library procedure runs under.
//
// A trapped procedure numbers its statements 10, 20, 30 ... and runs each through its Trap:
//
//     void xpSideMenu::put_BackColor(OLE_COLOR value) {
//         Trap trap(this, "BackColor");
//         trap(10, [&] { BackColor_ = value; });
//         trap(20, [&] { PropertyChanged("BackColor"); });
//         trap(30, [&] { if (AutoRedraw_) Redraw(); });
//     }
//
// When a statement raises a run-time error and the thread's SilentError is set, that
// statement is skipped (what it would have stored is not stored) and the procedure goes
// on. Otherwise the error is reported once, with the statement's label, and every later
// statement of the procedure does nothing: the procedure returns normally with what its
// result held so far. A callee with a trap of its own reports its own errors, so each error
// is reported once, by the innermost trapped procedure.
//
// Loops whose bodies hold labelled statements stop when the trap has ended:
//     for (int32_t i = 1; trap && i <= n; ++i) { trap(40, ...); trap(50, ...); }

#include "automation/error.h"
#include "automation/object.h"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace tavrin {

// The kind of object a procedure belongs to, as the error report names it.
enum class ObjectKind { UserControl, ClassModule, Module };
std::string_view KindWord(ObjectKind kind); // "Benutzersteuerelement", "Klassenmodul", "Modul"

class Trap {
public:
    Trap(ObjectKind kind, std::string_view objectName, std::string_view procName)
        : kind_(kind), objectName_(objectName), procName_(procName) {}
    // Kind and name come from the class: kTrapKind and kTrapName.
    template <class T>
    Trap(const T*, std::string_view procName) : Trap(T::kTrapKind, T::kTrapName, procName) {}

    // Runs one labelled statement. Returns true while the procedure goes on.
    template <class F> bool operator()(int32_t label, F&& statement) {
        if (ended_) return false;
        int32_t number = 0;
        std::string description;
        try {
            statement();
            return true;
        } catch (const plat::VbError& e) {
            number = e.number();
            description = e.description();
        } catch (const std::bad_alloc&) {
            number = plat::err::OutOfMemory;
            description = plat::ErrorText(number);
        }
        // Reported outside the handler: the report may pump messages and run other code.
        Fail(label, number, description);
        return !ended_;
    }

    // True once an error was reported: the rest of the procedure does nothing.
    bool ended() const { return ended_; }
    explicit operator bool() const { return !ended_; }

private:
    void Fail(int32_t label, int32_t number, const std::string& description);

    ObjectKind kind_;
    std::string_view objectName_;
    std::string_view procName_;
    bool ended_ = false;
};

// The object behind a reference; raises Object variable not set (91) for none. A statement
// that uses what an earlier statement should have produced goes through it, so that going
// on after a failed statement (SilentError) never touches a missing object.
template <class T> T& Must(const plat::Ref<T>& ref) {
    if (!ref) plat::Raise(plat::err::ObjectNotSet);
    return *ref;
}

// Runs a statement whose run-time errors are ignored whatever SilentError says (regions
// that the procedures name as ignoring errors). Returns false when it failed.
template <class F> bool IgnoreErrors(F&& statement) {
    try {
        statement();
        return true;
    } catch (const plat::VbError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace tavrin
