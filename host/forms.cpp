// host.Form, host.LoadForm and the host's form methods Add, Control, Save and Close.

#include "forms.h"

#include "events.h"
#include "guard.h"
#include "proxy.h"

#include "automation/error.h"
#include "automation/font.h"
#include "framework/form.h"
#include "framework/form_loader.h"
#include "framework/twips.h"

#include <lua.hpp>

namespace host {

namespace {

plat::Form& CheckForm(lua_State* L, int index, const char* function) {
    plat::Ref<plat::Object> object = CheckObject(L, index, function);
    auto* form = dynamic_cast<plat::Form*>(object.get());
    if (!form) throw ScriptError(std::string("'") + function + "' needs a form");
    return *form; // the proxy at `index` keeps it alive
}

float Twips(double pixels) {
    return float(plat::PixelsToTwips(pixels));
}

// Shows the form and records its controls' events. The context keeps the script's forms,
// so that those still loaded at its end (a closed form can be shown again by name) unload
// then: a loaded form and its controls hold each other. A form that has unloaded and that
// the script no longer holds can never load again: it is dropped.
void Open(lua_State* L, const plat::Ref<plat::Form>& form) {
    const auto& context = ContextOf(L);
    std::erase_if(context->forms, [](const plat::Ref<plat::Form>& f) {
        return !f->IsLoaded() && f->RefCount() == 1;
    });
    form->Show();
    for (const auto& site : form->Controls())
        WatchEvents(context, *site);
    context->forms.push_back(form);
    PushObject(L, form);
}

int NewForm(lua_State* L) {
    if (!lua_isnoneornil(L, 1)) CheckTable(L, 1, "Form");
    auto number = [&](const char* key, double fallback) {
        return lua_istable(L, 1) ? FieldNumber(L, 1, key).value_or(fallback) : fallback;
    };
    std::optional<std::string> fontName =
        lua_istable(L, 1) ? FieldString(L, 1, "FontName") : std::nullopt;
    bool userMode = lua_istable(L, 1) ? FieldBool(L, 1, "UserMode").value_or(true) : true;
    std::optional<std::string> caption =
        lua_istable(L, 1) ? FieldString(L, 1, "Caption") : std::nullopt;

    auto form = plat::MakeRef<plat::Form>();
    form->SetHasFont(fontName.has_value()); // without one its controls find no "Font"
    if (fontName) form->SetFont(plat::MakeRef<plat::StdFont>(*fontName, number("FontSize", 8)));
    form->SetAmbientUserMode(userMode);
    form->Move(Twips(number("Left", 0)), Twips(number("Top", 0)), Twips(number("Width", 320)),
               Twips(number("Height", 240)));
    if (caption) form->SetCaption(*caption);
    Open(L, form);
    return 1;
}

int LoadForm(lua_State* L) {
    std::string path = CheckString(L, 1, "LoadForm");
    if (!lua_isnoneornil(L, 2)) CheckTable(L, 2, "LoadForm");
    bool options = lua_istable(L, 2);
    bool userMode = options ? FieldBool(L, 2, "UserMode").value_or(true) : true;
    // Kept optional, without a default, so that a side the script does not name can stay as the
    // file has it.
    std::optional<double> left = options ? FieldNumber(L, 2, "Left") : std::nullopt;
    std::optional<double> top = options ? FieldNumber(L, 2, "Top") : std::nullopt;

    plat::Ref<plat::Form> form = plat::LoadFormFromFile(path, userMode);
    // With {Left = 10} at 15 twips to the pixel, the form moves to 150 twips from the left and
    // keeps its loaded Top.
    form->Move(left ? Twips(*left) : form->Left(), top ? Twips(*top) : form->Top());
    Open(L, form);
    return 1;
}

// form:Add(progid, name, left, top, width, height): pixels; a missing size is the
// control's own.
int Add(lua_State* L) {
    plat::Form& form = CheckForm(L, 1, "Add");
    std::string progId = CheckString(L, 2, "Add");
    std::string name = CheckString(L, 3, "Add");
    double left = OptNumber(L, 4, "Add").value_or(0);
    double top = OptNumber(L, 5, "Add").value_or(0);
    std::optional<double> width = OptNumber(L, 6, "Add");
    std::optional<double> height = OptNumber(L, 7, "Add");
    // The closed form and the duplicate name are both refused before AddControl, so a failed call
    // adds no control.
    if (!form.IsLoaded()) throw ScriptError("Add: the form is closed");
    if (form.FindControl(name))
        throw ScriptError("the form has a control named '" + name + "' already");

    plat::Ref<plat::ControlSite> site = form.AddControl(progId, name);
    // Watching starts before the move, so events that the first placement raises are logged.
    WatchEvents(ContextOf(L), *site);
    // These go to the site in pixels as given, unlike the form's own Move above, which takes
    // twips. An empty width or height leaves that size to the control; left and top default to 0.
    site->Move(float(left), float(top), width ? std::optional<float>(float(*width)) : std::nullopt,
               height ? std::optional<float>(float(*height)) : std::nullopt);
    PushObject(L, site);
    return 1;
}

int Control(lua_State* L) {
    plat::Form& form = CheckForm(L, 1, "Control");
    std::string name = CheckString(L, 2, "Control");
    plat::Ref<plat::ControlSite> site = form.FindControl(name);
    if (!site) throw ScriptError("the form has no control named '" + name + "'");
    // Pushes the site, the kind of object that host.On accepts as an event source.
    PushObject(L, site);
    return 1;
}

int Save(lua_State* L) {
    plat::Form& form = CheckForm(L, 1, "Save");
    plat::SaveFormToFile(form, CheckString(L, 2, "Save"));
    return 0;
}

int Close(lua_State* L) {
    plat::Form& form = CheckForm(L, 1, "Close");
    ScriptContext& context = *ContextOf(L);
    // Holds the form until Unload has returned, whatever other references are dropped on the way.
    plat::Ref<plat::Form> keep(&form);
    // Done before Unload, so events raised while the controls go down are still logged but call no
    // script function.
    ForgetHandlers(context, form);
    lua_pushboolean(L, form.Unload());
    return 1;
}

} // namespace

void OpenForms(lua_State* L) {
    const luaL_Reg functions[] = {
        {"Form", Guarded<NewForm>}, {"LoadForm", Guarded<LoadForm>}, {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
    // These become methods of form proxies, whereas the functions above go into the table on top
    // of the stack.
    const luaL_Reg methods[] = {{"Add", Guarded<Add>},
                                {"Control", Guarded<Control>},
                                {"Save", Guarded<Save>},
                                {"Close", Guarded<Close>},
                                {nullptr, nullptr}};
    AddFormMethods(L, methods);
}

void CloseForms(ScriptContext& context) {
    // The list is taken out of the context first, so nothing that runs during an unload can change
    // it under the loop. The local vector drops its references when the function ends.
    std::vector<plat::Ref<plat::Form>> forms = std::move(context.forms);
    context.forms.clear();
    // The form opened last is unloaded first. Each has its own try block, so one that fails does
    // not keep the others loaded.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        try {
            ForgetHandlers(context, **it);
            (*it)->Unload();
        } catch (const std::exception&) {
            // the form goes with its last reference
        }
    }
}

} // namespace host
