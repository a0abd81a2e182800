/*
 * Keeps one process-wide table from ProgID to class id and factory, plus a single fallback
 * resolver, all behind one mutex. Each ProgID is case-folded before it is stored or looked up, so
 * "Lib.Item" and "LIB.ITEM" share an entry. CreateObject copies what it needs under the lock and
 * makes the object after releasing it.
 */
#include "automation/class_factory.h"

#include "automation/error.h"
#include "automation/variant.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace plat {

namespace {

struct ClassEntry {
    Guid clsid;
    ClassFactory factory;
};

struct ClassTable {
    // Guards both the classes and the resolver.
    std::mutex lock;
    std::unordered_map<std::string, ClassEntry> classes; // by folded ProgID
    ClassResolver resolver;
};

ClassTable& Table() {
    // Constructed on first use, so classes can be registered even while other statics are being
    // initialised.
    static ClassTable table;
    return table;
}

} // namespace

void RegisterClass(std::string progid, Guid clsid, ClassFactory factory) {
    if (progid.empty()) throw std::invalid_argument("RegisterClass: empty ProgID");
    if (!factory) throw std::invalid_argument("RegisterClass: no factory for " + progid);
    auto& t = Table();
    std::lock_guard g(t.lock);
    // Assignment through operator[] replaces an existing entry, both id and factory.
    t.classes[FoldCase(progid)] = ClassEntry{clsid, std::move(factory)};
}

bool UnregisterClass(std::string_view progid) {
    auto& t = Table();
    std::lock_guard g(t.lock);
    return t.classes.erase(FoldCase(progid)) > 0;
}

std::optional<Guid> ClassIdOf(std::string_view progid) {
    auto& t = Table();
    std::lock_guard g(t.lock);
    auto it = t.classes.find(FoldCase(progid));
    if (it == t.classes.end()) return std::nullopt;
    return it->second.clsid;
}

void SetClassResolver(ClassResolver resolver) {
    auto& t = Table();
    std::lock_guard g(t.lock);
    t.resolver = std::move(resolver);
}

Ref<Object> CreateObject(std::string_view progid) {
    // Factories and the resolver run outside the lock: they may create or enter classes.
    ClassFactory factory;
    ClassResolver resolver;
    {
        auto& t = Table();
        std::lock_guard g(t.lock);
        auto it = t.classes.find(FoldCase(progid));
        // A class in the table never falls back to the resolver, even if its factory returns null.
        if (it != t.classes.end())
            factory = it->second.factory;
        else
            resolver = t.resolver;
    }
    Ref<Object> object;
    if (factory)
        object = factory();
    else if (resolver)
        object = resolver(progid);
    // Reached with null when there is neither factory nor resolver, or when the one called gave no
    // object.
    if (!object) Raise(err::CannotCreateObject);
    return object;
}

} // namespace plat
