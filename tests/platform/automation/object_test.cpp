/*
 * Tests reference counting through Ref and the cookies that stand for objects as 32-bit numbers.
 * Counted keeps a tally of living instances in an int owned by the test, so destruction can be
 * observed without touching the destroyed object.
 */
#include "automation/object.h"

#include <gtest/gtest.h>

using namespace plat;

namespace {
struct Counted : Object {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};
struct Other : Object {};
} // namespace

TEST(Ref, LastReferenceDestroysTheObject) {
    int alive = 0;
    {
        Ref<Counted> a = MakeRef<Counted>(&alive);
        EXPECT_EQ(a->RefCount(), 1u);
        Ref<Object> b = a; // converting copy
        EXPECT_EQ(a->RefCount(), 2u);
        Ref<Counted> c = RefCast<Counted>(b);
        EXPECT_EQ(a->RefCount(), 3u);
        EXPECT_FALSE(RefCast<Other>(b));
        Ref<Counted> moved = std::move(c);
        EXPECT_FALSE(c);
        EXPECT_EQ(a->RefCount(), 3u);
        a.reset();
        b = nullptr;
        EXPECT_EQ(alive, 1);
        Counted* raw = moved.release(); // handed over without a release ...
        EXPECT_EQ(raw->RefCount(), 1u);
        // Taking a raw pointer adds a reference, giving two with the one that release() left
        // behind. The explicit Release drops that one, so back alone keeps the object alive.
        Ref<Counted> back(raw); // ... and taken again
        raw->Release();
        EXPECT_EQ(back->RefCount(), 1u);
    }
    EXPECT_EQ(alive, 0);
}

TEST(ObjPtr, CookiesResolveWhileTheObjectLives) {
    int alive = 0;
    auto a = MakeRef<Counted>(&alive);
    auto b = MakeRef<Counted>(&alive);
    int32_t ca = ObjPtr(a.get());
    int32_t cb = ObjPtr(b.get());
    EXPECT_NE(ca, 0);
    EXPECT_NE(ca, cb);
    EXPECT_EQ(ObjPtr(a.get()), ca) << "one cookie per object";
    EXPECT_EQ(ObjectFromCookie(ca), a.get());
    EXPECT_EQ(a->RefCount(), 1u) << "a cookie holds no reference";
    // The other object lives on, so its cookie must still resolve after this one has expired.
    a.reset();
    EXPECT_EQ(ObjectFromCookie(ca), nullptr) << "a stale cookie resolves to no object";
    EXPECT_EQ(ObjectFromCookie(cb), b.get());
    EXPECT_EQ(ObjPtr(nullptr), 0);
    EXPECT_EQ(ObjectFromCookie(0), nullptr);
    EXPECT_EQ(ObjectFromCookie(12345678), nullptr);
}
