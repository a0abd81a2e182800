/*
 * Checks how a code address leads to the folder of its file, and how Application offers its values
 * by name. Both tests pass the address of a function in this program and compare with the folder
 * that ProgramFolder reads independently from /proc/self/exe.
 */
#include "automation/application.h"
#include "automation/error.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace plat;
using testsupport::ErrorOf;

namespace {
int FunctionInThisProgram() {
    return 1;
}

std::string ProgramFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}
} // namespace

TEST(ModuleFolder, FolderOfTheFileHoldingTheAddress) {
    EXPECT_EQ(ModuleFolder(reinterpret_cast<const void*>(&FunctionInThisProgram)), ProgramFolder());
    // An address inside the platform library gives the library's own folder.
    std::string lib = ModuleFolder(reinterpret_cast<const void*>(&ErrorText));
    EXPECT_TRUE(std::filesystem::exists(lib + "/libtavrin_platform.so")) << lib;
    int onTheStack = 0;
    // A stack address belongs to no loaded file, so the result is empty, as for null.
    EXPECT_EQ(ModuleFolder(&onTheStack), "");
    EXPECT_EQ(ModuleFolder(nullptr), "");
}

TEST(Application, DispatchableByName) {
    auto app = MakeRef<Application>(
        "TavrinSideMenu", reinterpret_cast<const void*>(&FunctionInThisProgram), 2, 8, 3, 0x400000);
    Dispatch d{Ref<Object>(app)};
    EXPECT_EQ(d.Get("EXEName"), Variant("TavrinSideMenu"));
    EXPECT_EQ(d.Get("Path"), Variant(ProgramFolder()));
    EXPECT_EQ(d.Get("Major"), Variant(int16_t(2)));
    // Member names are found without regard to case.
    EXPECT_EQ(d.Get("minor"), Variant(int16_t(8)));
    EXPECT_EQ(d.Get("Revision"), Variant(int16_t(3)));
    EXPECT_EQ(d.Get("hInstance"), Variant(int32_t(0x400000)));
    // The title starts out as the name; putting a new title leaves the name alone.
    EXPECT_EQ(d.Get("Title"), Variant("TavrinSideMenu"));
    d.Put("Title", "Tavrin: Steuerelemente im XP-Design");
    EXPECT_EQ(app->Title(), "Tavrin: Steuerelemente im XP-Design");
    EXPECT_EQ(app->Name(), "TavrinSideMenu");
    // Major can only be read, and a put reports this error.
    EXPECT_EQ(ErrorOf([&] { d.Put("Major", 3); }), err::WrongArgumentCount);
}
