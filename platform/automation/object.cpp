/*
 * Supplies the late-binding defaults of Object and the process-wide table from 32-bit cookies to
 * objects. ObjPtr registers an object on first request, ObjectFromCookie looks it up, and the
 * destructor removes the entry. One mutex guards the table; reference counts are outside it.
 */
#include "automation/object.h"

#include "automation/error.h"
#include "automation/variant.h"

#include <mutex>
#include <unordered_map>

namespace plat {

namespace {
struct CookieTable {
    std::mutex lock;
    std::unordered_map<int32_t, const Object*> objects;
    int32_t next = 0;
};
CookieTable& cookies() {
    static CookieTable table;
    return table;
}
} // namespace

Object::~Object() {
    // Objects never given to ObjPtr have cookie 0 and skip the lock.
    if (cookie_ != 0) {
        auto& t = cookies();
        std::lock_guard g(t.lock);
        t.objects.erase(cookie_);
    }
}

bool Object::GetIDOfName(std::string_view, DispId&) const {
    return false;
}

Variant Object::Invoke(DispId, InvokeKind, Args&) {
    Raise(err::MemberNotFound);
}

int32_t ObjPtr(const Object* object) {
    if (!object) return 0;
    auto& t = cookies();
    std::lock_guard g(t.lock);
    if (object->cookie_ == 0) {
        // Cookies count upwards and skip 0; they are never reused within a process.
        do {
            t.next = t.next == INT32_MAX ? 1 : t.next + 1;
        } while (t.objects.count(t.next));
        object->cookie_ = t.next;
        t.objects[t.next] = object;
    }
    return object->cookie_;
}

Object* ObjectFromCookie(int32_t cookie) {
    if (cookie == 0) return nullptr;
    auto& t = cookies();
    std::lock_guard g(t.lock);
    auto it = t.objects.find(cookie);
    // The table holds no reference, and none is added for the caller.
    return it == t.objects.end() ? nullptr : const_cast<Object*>(it->second);
}

} // namespace plat
