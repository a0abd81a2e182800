#pragma once
// The reference-counted base of every automation object, and Ref<T>, a counted reference.
//
// An object starts with no references; the first Ref taken on it owns it and the last
// one released destroys it. A holder that must not keep the object alive (the window tag,
// the wheel pointer) keeps a plain T* or a 32-bit cookie (ObjPtr) and turns it back into a
// counted reference with Ref<T>(raw) or ObjectFromCookie.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace plat {

class Variant;
struct InterfaceInfo;

using DispId = int32_t;

// How a late-bound member is invoked.
enum class InvokeKind : uint8_t {
    Method = 1,
    PropertyGet = 2,
    PropertyPut = 4,
    PropertyPutRef = 8
};

// Arguments of a late-bound call, in declaration order (first argument first). The callee
// may change any entry; the caller reads by-reference arguments back from the same vector.
// Missing optional arguments are Variant::Missing().
using Args = std::vector<Variant>;

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void AddRef() const noexcept { ++refs_; }
    void Release() const noexcept {
        if (--refs_ == 0) delete this;
    }
    uint32_t RefCount() const noexcept { return refs_; }

    // Late binding. The default implementation knows no members: every name fails with
    // error 438. Classes with a type-library interface override these through their
    // dispatch binding (dispatch.h).
    virtual const InterfaceInfo* TypeInfo() const { return nullptr; }
    // Returns false when the name is unknown (compared without regard to case).
    virtual bool GetIDOfName(std::string_view name, DispId& id) const;
    // Raises VbError on failure (438 unknown member, 449, 450, 13, 424 ...).
    virtual Variant Invoke(DispId id, InvokeKind kind, Args& args);

  private:
    friend int32_t ObjPtr(const Object* object);
    mutable uint32_t refs_ = 0;
    mutable int32_t cookie_ = 0; // set once ObjPtr hands out a cookie for this object
};

template <class T> class Ref {
  public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // Takes a counted reference on a raw pointer (which may be null).
    explicit Ref(T* p) noexcept : p_(p) {
        if (p_) p_->AddRef();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) noexcept : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.release()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }
    // Hands the reference over to the caller without releasing it.
    T* release() noexcept { return std::exchange(p_, nullptr); }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

  private:
    T* p_ = nullptr;
};

template <class T, class... A> Ref<T> MakeRef(A&&... a) {
    return Ref<T>(new T(std::forward<A>(a)...));
}

// A counted reference of another type, or none when the object is not of that type.
template <class T, class U> Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

// 32-bit cookies standing in for raw object pointers where a 32-bit value must carry one
// (window properties). A cookie stays valid while its object lives; once the object is
// destroyed its cookie resolves to null instead of a dangling pointer. 0 is no object.
int32_t ObjPtr(const Object* object);
Object* ObjectFromCookie(int32_t cookie);

} // namespace plat
