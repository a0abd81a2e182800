#pragma once
// Creation of objects by ProgID ("Library.Class"). Classes of this process are entered in
// one table shared by the host and the libraries it loads; classes found elsewhere (the
// registry and the libraries it names) are reached through a resolver installed at run time.
// ProgIDs are compared without regard to case.

#include "automation/guid.h"
#include "automation/object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

using ClassFactory = std::function<Ref<Object>()>;
// Creates an object of a class that is not in the table; returns null when it does not
// know the ProgID either.
using ClassResolver = std::function<Ref<Object>(std::string_view progid)>;

// Enters a class, replacing an entry of the same ProgID. An empty ProgID or no factory is
// a programming error (std::invalid_argument).
void RegisterClass(std::string progid, Guid clsid, ClassFactory factory);
// False when the ProgID was not entered.
bool UnregisterClass(std::string_view progid);
std::optional<Guid> ClassIdOf(std::string_view progid);

// Replaces the resolver (an empty function removes it).
void SetClassResolver(ClassResolver resolver);

// A new object of the class: from the table first, else from the resolver. Raises 429
// when neither knows the ProgID or the factory gives no object; errors that the factory
// raises reach the caller as they are.
Ref<Object> CreateObject(std::string_view progid);

} // namespace plat
