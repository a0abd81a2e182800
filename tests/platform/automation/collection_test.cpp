#include "automation/collection.h"
#include "support/errors.h"

#include <gtest/gtest.h>

using namespace plat;
using testsupport::ErrorOf;

namespace {

// A collection of texts "a", "b", "c" under the keys given (empty: no key).
Ref<Collection> Filled(std::initializer_list<const char*> keys) {
    auto c = MakeRef<Collection>();
    char item = 'a';
    for (const char* key : keys)
        c->Add(std::string(1, item++), key);
    return c;
}

std::string Items(const Collection& c) {
    std::string s;
    for (int32_t i = 1; i <= c.Count(); ++i)
        s += CStr(c.Item(i));
    return s;
}

} // namespace

TEST(Collection, LookupByPositionAndByKey) {
    auto c = Filled({"first", "2", ""});
    EXPECT_EQ(c->Count(), 3);
    struct Case {
        Variant index;
        const char* item;
    } cases[] = {
        {int32_t(1), "a"}, {int16_t(3), "c"}, {2.0, "b"},
        {1.5, "b"},                                       // positions round half to even
        {"first", "a"},    {"FIRST", "a"},    {"2", "b"}, // "2" is a key
        {int32_t(2), "b"},
    };
    for (const auto& c2 : cases)
        EXPECT_EQ(c->Item(c2.index), Variant(c2.item)) << CStr(c2.index);

    // The text "1" is no key here, even though 1 is a valid position.
    EXPECT_EQ(ErrorOf([&] { c->Item("1"); }), err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { c->Item(""); }), err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { c->Item(int32_t(0)); }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { c->Item(int32_t(4)); }), err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { c->Item(Variant::Nothing()); }), err::ObjectNotSet);
}

TEST(Collection, DuplicateKeysInOtherCaseAreRefused) {
    auto c = Filled({"Größe", "Key"});
    for (const char* dup : {"Key", "KEY", "key", "GRÖßE", "größe"})
        EXPECT_EQ(ErrorOf([&] { c->Add("x", dup); }), err::DuplicateKey) << dup;
    EXPECT_EQ(ErrorOf([&] { c->Add("x", "ÜBER"); }), 0);
    EXPECT_EQ(ErrorOf([&] { c->Add("y", "über"); }), err::DuplicateKey);
    EXPECT_EQ(c->Count(), 3) << "a refused item is not added";
    // Letters fold one by one: "ß" does not become "SS".
    EXPECT_EQ(ErrorOf([&] { c->Add("y", "GRÖSSE"); }), 0);
    EXPECT_EQ(c->Count(), 4);
    // Empty keys mean "no key" and never clash.
    c->Add("z", "");
    c->Add("z", "");
    EXPECT_EQ(c->Count(), 6);
}

TEST(Collection, RemovalClosesUpPositionsAndFreesTheKey) {
    auto c = Filled({"k1", "k2", "k3", "k4"});
    c->Remove(int32_t(2));
    EXPECT_EQ(Items(*c), "acd");
    EXPECT_EQ(c->Item(int32_t(2)), Variant("c"));
    c->Remove("K4");
    EXPECT_EQ(Items(*c), "ac");
    EXPECT_EQ(ErrorOf([&] { c->Item("k2"); }), err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { c->Remove("k4"); }), err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { c->Remove(int32_t(3)); }), err::SubscriptOutOfRange);
    c->Add("again", "k2"); // the removed key is free
    EXPECT_EQ(Items(*c), "acagain");
    EXPECT_EQ(c->Item("k3"), Variant("c"));
}

TEST(Collection, LateBoundMembers) {
    auto c = Filled({"x"});
    Dispatch d{Ref<Object>(c)};
    d.Call("Add", {"b", "Y"});
    d.Call("Add", {"c"});
    EXPECT_EQ(d.Get("Count"), Variant(int32_t(3)));
    EXPECT_EQ(d.Call("Item", {"y"}), Variant("b"));
    Args first{int32_t(1)};
    EXPECT_EQ(c->Invoke(0, InvokeKind::PropertyGet, first), Variant("a"));
    d.Call("Remove", {"X"});
    EXPECT_EQ(Items(*c), "bc");
    EXPECT_EQ(ErrorOf([&] { d.Call("Add", {"d", "y"}); }), err::DuplicateKey);
    EXPECT_EQ(ErrorOf([&] { d.Call("Add"); }), err::ArgumentNotOptional);
}

namespace {
// Counts live instances so that a test sees objects freed.
struct Node : Object {
    static inline int alive = 0;
    Node() { ++alive; }
    ~Node() override { --alive; }
    Ref<Collection> children = MakeRef<Collection>();
};
} // namespace

TEST(Collection, CyclesAreFreedOnceBroken) {
    {
        auto parent = MakeRef<Node>();
        auto child = MakeRef<Node>();
        parent->children->Add(child, "child");
        child->children->Add(parent, "parent"); // a cycle through two collections
        EXPECT_EQ(Node::alive, 2);
        child->children->Remove("parent"); // broken as the owner breaks it
    }
    EXPECT_EQ(Node::alive, 0);
    {
        auto self = MakeRef<Collection>();
        self->Add(self, "me");
        EXPECT_EQ(self->RefCount(), 2u);
        self->Remove(int32_t(1));
        EXPECT_EQ(self->RefCount(), 1u);
    }
}
