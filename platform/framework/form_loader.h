#pragma once
// Loading and saving forms through form-file records.
//
// The root record is the form: its extender list holds the form's Caption and Tag (text),
// Left, Top, Width, Height (twips) and Font (a font, or Nothing for a form that offers no
// font; a record without it gives the form a new default font), all applied before its
// controls load, so that they find the form's font; each child record is a user control
// sited on it: created through its class factory by ProgID, placed by its extender list
// (Left, Top, Width, Height in pixels, Visible, Tag) and loaded by ReadProperties from its
// bag. Saving writes every sited control back: class, name, extender list and what
// WriteProperties stored (nothing for properties at their defaults).
//
// A record that cannot be loaded (an unknown class, a bad or unknown extender value, a
// control that fails to load, nested controls, which no control here contains) raises a
// VbError naming the record's line; the form built so far is unloaded and nothing stays.

#include "automation/object.h"
#include "framework/form.h"
#include "framework/form_file.h"

#include <optional>
#include <string>

namespace plat {

// A new, loaded (not shown) form built from the record. `userMode` is the ambient UserMode
// its controls see (false: a designer).
Ref<Form> LoadForm(const FormRecord& record, std::optional<bool> userMode = true);
// The records of a loaded form (its own class and name from the form's ProgId and Name).
FormRecord SaveForm(Form& form);

// The same through a form file on disk.
Ref<Form> LoadFormFromFile(const std::string& path, std::optional<bool> userMode = true);
void SaveFormToFile(Form& form, const std::string& path);

} // namespace plat
