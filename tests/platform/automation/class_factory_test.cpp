/*
 * Checks that objects are created by ProgID through registered factories, that failures turn into
 * language errors, and that a resolver is asked for names the table lacks. The class table and
 * resolver outlive a test, so the fixture clears the two names the tests share and removes the
 * resolver.
 */
#include "automation/class_factory.h"
#include "automation/collection.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plat;
using testsupport::ErrorOf;

namespace {
const Guid kBagId = Guid::Of("5B1E0D6A-1C2B-4E7A-9D11-0A0B0C0D0E01");

// Leaves the process-wide class table as it found it.
class ClassFactoryTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Removing a name that the test never entered is harmless: UnregisterClass just returns
        // false. A test that enters another name must have it removed here too.
        UnregisterClass("Test.Bag");
        UnregisterClass("Test.Broken");
        // The resolver test's lambda refers to a local vector, so it must not stay installed once
        // that test has ended.
        SetClassResolver(nullptr);
    }
};
} // namespace

TEST_F(ClassFactoryTest, CreatesRegisteredClassesByProgID) {
    int made = 0;
    RegisterClass("Test.Bag", kBagId, [&] {
        ++made;
        return Ref<Object>(MakeRef<Collection>());
    });
    Ref<Object> a = CreateObject("Test.Bag");
    // The name matches in any case, and the factory runs again for each call, giving a second
    // object.
    Ref<Object> b = CreateObject("test.BAG");
    EXPECT_EQ(made, 2);
    EXPECT_NE(a.get(), b.get());
    EXPECT_TRUE(RefCast<Collection>(a));
    EXPECT_EQ(ClassIdOf("TEST.bag"), kBagId);

    EXPECT_TRUE(UnregisterClass("Test.Bag"));
    EXPECT_FALSE(UnregisterClass("Test.Bag"));
    EXPECT_EQ(ErrorOf([] { CreateObject("Test.Bag"); }), err::CannotCreateObject);
    EXPECT_FALSE(ClassIdOf("Test.Bag"));
}

TEST_F(ClassFactoryTest, FailuresOfCreation) {
    EXPECT_EQ(ErrorOf([] { CreateObject("TavrinErrorHandler.ErrorHandler"); }),
              err::CannotCreateObject);
    EXPECT_EQ(ErrorOf([] { CreateObject(""); }), err::CannotCreateObject);
    RegisterClass("Test.Broken", Guid{}, [] { return Ref<Object>(); });
    EXPECT_EQ(ErrorOf([] { CreateObject("Test.Broken"); }), err::CannotCreateObject);
    // Entering a name again replaces its factory. An error raised by the factory reaches the
    // caller unchanged, whereas the null result above becomes CannotCreateObject.
    RegisterClass("Test.Broken", Guid{}, []() -> Ref<Object> { Raise(err::OutOfMemory); });
    EXPECT_EQ(ErrorOf([] { CreateObject("Test.Broken"); }), err::OutOfMemory);
    EXPECT_THROW(RegisterClass("", Guid{}, [] { return Ref<Object>(); }), std::invalid_argument);
    EXPECT_THROW(RegisterClass("Test.Bag", Guid{}, nullptr), std::invalid_argument);
}

TEST_F(ClassFactoryTest, ResolverServesWhatTheTableDoesNotKnow) {
    std::vector<std::string> asked;
    SetClassResolver([&](std::string_view progid) -> Ref<Object> {
        asked.emplace_back(progid);
        if (progid == "Lib.Remote") return MakeRef<Collection>();
        return nullptr;
    });
    RegisterClass("Test.Bag", kBagId, [] { return Ref<Object>(MakeRef<Collection>()); });
    EXPECT_TRUE(CreateObject("Lib.Remote"));
    EXPECT_TRUE(CreateObject("Test.Bag"));
    EXPECT_EQ(ErrorOf([] { CreateObject("Lib.Unknown"); }), err::CannotCreateObject);
    // Test.Bag is not in the list because the table is searched first.
    EXPECT_EQ(asked, (std::vector<std::string>{"Lib.Remote", "Lib.Unknown"}));

    // A factory may itself enter classes while it runs.
    RegisterClass("Test.Broken", Guid{}, [] {
        // This changes the table in the middle of CreateObject, so the factory has to run without
        // a lock or iterator held on the table.
        RegisterClass("Test.Bag", kBagId, [] { return Ref<Object>(MakeRef<Collection>()); });
        return Ref<Object>(MakeRef<Collection>());
    });
    EXPECT_TRUE(CreateObject("Test.Broken"));
}
