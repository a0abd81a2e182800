/*
 * Checks how Error objects and the SilentError switch of the current thread affect each other.
 * Each test runs in a new thread, because the set-up under test happens only at a thread's first
 * Error object.
 */
#include "runtime/Error.h"

#include "runtime/basError.h"
#include "runtime/typelib.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tavrin;

TEST(ErrorObject, FirstObjectOfAThreadClearsSilentErrorLaterOnesDoNot) {
    std::thread([] {
        SilentError = -1; // before any Error object: the first one clears it
        auto first = plat::MakeRef<Error>();
        EXPECT_EQ(SilentError, 0);
        EXPECT_EQ(ErrInitialised, -1);
        // Stored as -1, the automation form of True; creating the second object must leave it so.
        first->put_SilentError(true);
        auto second = plat::MakeRef<Error>();
        EXPECT_TRUE(second->get_SilentError());
        EXPECT_EQ(SilentError, -1);
    }).join();
}

TEST(ErrorObject, SilentErrorByNameAndByDispId) {
    std::thread([] {
        auto error = plat::MakeRef<Error>();
        plat::Dispatch d(error);
        d.Put("silenterror", true);
        EXPECT_EQ(SilentError, -1);
        plat::Args none;
        EXPECT_EQ(plat::CBool(d.Invoke(PropId(0), plat::InvokeKind::PropertyGet, none)), true);
        d.Put("SilentError", false);
        EXPECT_EQ(SilentError, 0);
    }).join();
}
