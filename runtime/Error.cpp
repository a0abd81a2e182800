/*
 * Gives the thread's SilentError switch a property on a dispatchable object; the value lives
 * outside the object, so instances on one thread share it.
 */
#include "runtime/Error.h"

#include "runtime/basError.h"
#include "runtime/typelib.h"

namespace tavrin {

Error::Error() {
    if (ErrInitialised == 0) {
        ErrInitialised = -1;
        SilentError = 0;
    }
}

bool Error::get_SilentError() const { return SilentError != 0; }

void Error::put_SilentError(bool value) { SilentError = value ? -1 : 0; }

// Built on the first call; C++ makes concurrent first calls wait for it.
const plat::DispatchTable<Error>& Error::Table() {
    static const plat::DispatchTable<Error> table = plat::Bind<Error>(ErrorInterface())
                                                         .Get("SilentError", &Error::get_SilentError)
                                                         .Put("SilentError", &Error::put_SilentError);
    return table;
}

} // namespace tavrin
