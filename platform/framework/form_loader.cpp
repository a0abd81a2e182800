#include "framework/form_loader.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "automation/font.h"
#include "framework/user_control.h"

namespace plat {

namespace {

[[noreturn]] void Fail(const FormRecord& record, const std::string& what) {
    Raise(kInvalidFormFile, "Line " + std::to_string(record.line) + ": " + what);
}

// Runs a step of loading the record; an error that names no line yet is raised again as a
// damaged form file naming the record's line and name.
template <class Step> void AtRecord(const FormRecord& record, Step&& step) {
    try {
        step();
    } catch (const FormFileError&) {
        throw;
    } catch (const VbError& e) {
        if (e.number() == kInvalidFormFile) throw;
        Fail(record, record.name + ": " + e.description());
    }
}

const Variant& ValueOf(const FormRecord& record, const PropertyList::Entry& entry) {
    if (const Variant* v = std::get_if<Variant>(&entry.value)) return *v;
    Fail(record, "the extender property " + entry.name + " holds a control reference");
}

// The form's font: a font block, or Nothing for a form that offers no font.
void ApplyFormFont(Form& form, const FormRecord& record, const Variant& v) {
    if (v.IsNothing()) {
        form.SetHasFont(false);
        return;
    }
    Ref<StdFont> font = v.IsObject() ? RefCast<StdFont>(v.AsObject()) : nullptr;
    if (!font) Fail(record, "the form's Font is no font");
    form.SetFont(font->Clone());
    form.SetHasFont(true);
}

// Applies one extender entry of the form itself.
void ApplyFormEntry(Form& form, const FormRecord& record, const PropertyList::Entry& entry) {
    const Variant& v = ValueOf(record, entry);
    const std::string& n = entry.name;
    if (EqualsNoCase(n, "Caption"))
        form.SetCaption(CStr(v));
    else if (EqualsNoCase(n, "Tag"))
        form.SetTag(CStr(v));
    else if (EqualsNoCase(n, "Left"))
        form.SetLeft(CSng(v));
    else if (EqualsNoCase(n, "Top"))
        form.SetTop(CSng(v));
    else if (EqualsNoCase(n, "Width"))
        form.SetWidth(CSng(v));
    else if (EqualsNoCase(n, "Height"))
        form.SetHeight(CSng(v));
    else if (EqualsNoCase(n, "Font"))
        ApplyFormFont(form, record, v);
    else
        Fail(record, "the form has no property " + n);
}

void ApplyControlEntry(ControlSite& site, const FormRecord& record,
                       const PropertyList::Entry& entry) {
    const Variant& v = ValueOf(record, entry);
    const std::string& n = entry.name;
    if (EqualsNoCase(n, "Left"))
        site.SetLeft(CSng(v));
    else if (EqualsNoCase(n, "Top"))
        site.SetTop(CSng(v));
    else if (EqualsNoCase(n, "Width"))
        site.SetWidth(CSng(v));
    else if (EqualsNoCase(n, "Height"))
        site.SetHeight(CSng(v));
    else if (EqualsNoCase(n, "Visible"))
        site.SetVisible(CBool(v));
    else if (EqualsNoCase(n, "Tag"))
        site.SetTag(CStr(v));
    else
        Fail(record, "a control site has no property " + n);
}

// The object a stored control reference names: the sited control of that name.
PropertyBag::ControlResolver ResolverOf(Form& form) {
    return [&form](std::string_view name) -> Ref<Object> {
        Ref<ControlSite> site = form.FindControl(name);
        return site && site->Control() ? Ref<Object>(site->Control()) : nullptr;
    };
}

PropertyBag::ControlNamer NamerOf(Form& form) {
    return [&form](const Object& object) -> std::optional<std::string> {
        for (const auto& site : form.Controls())
            if (site.get() == &object || site->Control() == &object) return site->Name();
        return std::nullopt;
    };
}

void LoadControl(Form& form, const FormRecord& record) {
    if (!record.children.empty()) Fail(record, record.name + " cannot contain controls");
    Ref<UserControl> control;
    try {
        control = RefCast<UserControl>(CreateObject(record.progId));
    } catch (const VbError& e) {
        Fail(record, "cannot create " + record.progId + ": " + e.description());
    }
    if (!control) Fail(record, record.progId + " is no user control");
    PropertyBag bag(record.bag);
    bag.SetControlResolver(ResolverOf(form));
    AtRecord(record, [&] {
        Ref<ControlSite> site = form.AddControl(control, record.name, &bag, record.progId);
        for (const auto& entry : record.extender.Entries())
            ApplyControlEntry(*site, record, entry);
    });
}

} // namespace

Ref<Form> LoadForm(const FormRecord& record, std::optional<bool> userMode) {
    auto form = MakeRef<Form>();
    form->SetAmbientUserMode(userMode);
    form->SetProgId(record.progId);
    form->SetName(record.name);
    try {
        AtRecord(record, [&] {
            for (const auto& entry : record.extender.Entries())
                ApplyFormEntry(*form, record, entry);
        });
        if (!record.bag.empty()) Fail(record, "the form itself stores no properties");
        form->Load();
        for (const FormRecord& child : record.children)
            LoadControl(*form, child);
    } catch (...) {
        form->Unload();
        throw;
    }
    return form;
}

FormRecord SaveForm(Form& form) {
    FormRecord record;
    record.progId = form.ProgId();
    record.name = form.Name();
    if (!form.Caption().empty()) record.extender.Set("Caption", Variant(form.Caption()));
    if (!form.Tag().empty()) record.extender.Set("Tag", Variant(form.Tag()));
    record.extender.Set("Left", Variant(form.Left()));
    record.extender.Set("Top", Variant(form.Top()));
    record.extender.Set("Width", Variant(form.Width()));
    record.extender.Set("Height", Variant(form.Height()));
    record.extender.Set("Font", form.HasFont() ? Variant(form.Font()) : Variant::Nothing());
    for (const auto& site : form.Controls()) {
        UserControl* control = site->Control();
        if (!control) continue;
        FormRecord child;
        child.progId = site->ProgId();
        child.name = site->Name();
        child.extender.Set("Left", Variant(site->Left()));
        child.extender.Set("Top", Variant(site->Top()));
        child.extender.Set("Width", Variant(site->Width()));
        child.extender.Set("Height", Variant(site->Height()));
        child.extender.Set("Visible", Variant(site->Visible()));
        if (!site->Tag().empty()) child.extender.Set("Tag", Variant(site->Tag()));
        PropertyBag bag;
        bag.SetControlNamer(NamerOf(form));
        SaveUserControl(*site, bag);
        child.bag = bag.Contents();
        record.children.push_back(std::move(child));
    }
    return record;
}

Ref<Form> LoadFormFromFile(const std::string& path, std::optional<bool> userMode) {
    return LoadForm(LoadFormFile(path), userMode);
}

void SaveFormToFile(Form& form, const std::string& path) {
    SaveFormFile(path, SaveForm(form));
}

} // namespace plat
