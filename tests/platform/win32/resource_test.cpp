// Custom resources by module, type and number.

#include "support/errors.h"
#include "win32/resource.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(ResourceTest, ResourcesAreFoundByModuleTypeAndNumber) {
    AddResource(7, "LIC", 101, {1, 2, 3});
    AddResource(8, "LIC", 101, {9});
    EXPECT_EQ(LoadResData(7, 101, "LIC"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(LoadResData(7, 101, "lic"), (std::vector<uint8_t>{1, 2, 3})); // types without case
    EXPECT_EQ(LoadResData(8, 101, "LIC"), (std::vector<uint8_t>{9}));
    AddResource(7, "lic", 101, {4});
    EXPECT_EQ(LoadResData(7, 101, "LIC"), (std::vector<uint8_t>{4}));
    EXPECT_TRUE(RemoveResource(7, "LIC", 101));
    EXPECT_FALSE(RemoveResource(7, "LIC", 101));
    EXPECT_TRUE(RemoveResource(8, "LIC", 101));
}

TEST(ResourceTest, MissingResourceRaisesItsError) {
    AddResource(7, "LIC", 101, {1});
    for (auto [id, type] : {std::pair{102, "LIC"}, {101, "TXT"}}) {
        try {
            LoadResData(7, id, type);
            ADD_FAILURE() << "no error for " << id << " " << type;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 326);
            EXPECT_EQ(e.description(),
                      "Resource with identifier '" + std::to_string(id) + "' not found");
        }
    }
    EXPECT_EQ(testsupport::ErrorOf([] { LoadResData(9, 101, "LIC"); }), 326);
    RemoveResource(7, "LIC", 101);
}

} // namespace
