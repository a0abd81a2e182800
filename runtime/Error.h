#pragma once
// The global Error object: its one property reads and writes the thread's SilentError.

#include "automation/dispatch.h"
#include "runtime/LiveObject.h"

namespace tavrin {

class Error : public plat::Dispatchable<Error> {
public:
    // The first Error object of a thread sets ErrInitialised and clears SilentError; later
    // ones change nothing.
    Error();

    bool get_SilentError() const;
    void put_SilentError(bool value);

    static const plat::DispatchTable<Error>& Table();

private:
    LiveObject live_;
};

} // namespace tavrin
