/*
 * Checks the standard error texts and the exception that carries them: Raise throws a VbError
 * holding a number and a text, and the standard text is used when the caller gives none.
 */
#include "automation/error.h"

#include <gtest/gtest.h>

using namespace plat;

TEST(ErrorText, StandardTextsAndFallbacks) {
    struct Case {
        int32_t number;
        const char* text;
    } cases[] = {
        {6, "Overflow"},
        {13, "Type mismatch"},
        {457, "This key is already associated with an element of this collection"},
        {-2147024809, "Automation error"},
        {31999, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorText(c.number), c.text) << c.number;
}

TEST(VbError, RaiseCarriesNumberAndText) {
    try {
        Raise(err::TypeMismatch);
        // Reached only if Raise returns; without it the test would then pass silently.
        FAIL() << "Raise returned";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), "Type mismatch");
    }
    try {
        Raise(380, "Ungültiger Wert");
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 380);
        EXPECT_STREQ(e.what(), "Ungültiger Wert");
    }
}
