// Forms saved into form-file records and loaded back into live controls.

#include "probe.h"

#include "automation/class_factory.h"
#include "framework/form_loader.h"
#include "support/font_attributes.h"

#include <gtest/gtest.h>

namespace fwtest {
namespace {

using Rows = std::vector<std::string>;

// The fixture registers a factory for the probe class, so AddControl and LoadForm can create
// probes by class name. Each probe made that way writes to the shared log, and last points to the
// newest one.
class FormLoaderTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        RegisterClass("FrameworkTest.Probe", Guid::Of("{6C1A2D8E-0000-4000-8000-00000000F002}"),
                      [this] {
                          auto p = MakeRef<Probe>(&log);
                          // A plain pointer that owns nothing: it is good only while something
                          // else holds the probe, and the next probe created replaces it.
                          last = p.get();
                          return Ref<Object>(p);
                      });
    }
    void TearDown() override {
        // The form goes first, because its probes write to this fixture's log. The class goes
        // next, because its factory has captured this fixture.
        if (loaded) loaded->Unload();
        loaded.reset();
        UnregisterClass("FrameworkTest.Probe");
        FrameworkTest::TearDown();
    }
    // The line is what load errors quote as "Line N". Records whose line no test looks at keep 0.
    static FormRecord ProbeRecord(std::string name, int32_t line = 0) {
        FormRecord r;
        r.progId = "FrameworkTest.Probe";
        r.name = std::move(name);
        r.line = line;
        return r;
    }

    // The form's own record, its "Begin" on line 2.
    static FormRecord FormRecordOnLine2() {
        FormRecord r;
        r.progId = "Tavrin.Form";
        r.name = "Form";
        r.line = 2;
        return r;
    }

    Rows log;
    Probe* last = nullptr;
    Ref<Form> loaded;
};

TEST_F(FormLoaderTest, ControlAtItsDefaultsStoresOnlyClassNameAndExtender) {
    HostForm().AddControl("FrameworkTest.Probe", "Probe1")->Move(10, 20, 30, 40);
    FormRecord saved = SaveForm(HostForm());
    ASSERT_EQ(saved.children.size(), 1u);
    const FormRecord& probe = saved.children[0];
    EXPECT_EQ(probe.progId, "FrameworkTest.Probe");
    EXPECT_EQ(probe.name, "Probe1");
    // The bag holds the control's own properties, and a probe left at its defaults writes none of
    // them.
    EXPECT_TRUE(probe.bag.empty());
    Rows names;
    for (const auto& e : probe.extender.Entries())
        names.push_back(e.name);
    // Compared as a sequence, so the order counts too. Visible is written even though it was not
    // touched, while an unset Tag is left out.
    EXPECT_EQ(names, (Rows{"Left", "Top", "Width", "Height", "Visible"}));
    EXPECT_TRUE(probe.children.empty());
}

TEST_F(FormLoaderTest, FormFileRoundTripRestoresEveryControl) {
    Form& f = HostForm();
    f.SetCaption("Menü");
    Ref<ControlSite> a = f.AddControl("FrameworkTest.Probe", "First");
    last->color = 9;
    a->Move(10.5f, 20, 30, 40);
    // Text that reads like a Boolean, to show that it comes back as a string.
    a->SetTag("true");
    // Kept here because adding the second control makes last point to that one.
    Probe* firstProbe = last;
    f.AddControl("FrameworkTest.Probe", "Second")->SetVisible(false);
    last->buddy = Ref<Object>(firstProbe); // a reference to another control of the form

    FormRecord saved = SaveForm(f);
    std::string text = FormatForm(saved);
    loaded = LoadForm(ParseForm(text));
    EXPECT_NE(text.find("Buddy = Control(First)"), std::string::npos) << text;

    ASSERT_EQ(loaded->Controls().size(), 2u);
    // Looked up in lower case although it was added as "First": control names ignore case.
    Ref<ControlSite> first = loaded->FindControl("first");
    ASSERT_TRUE(first);
    EXPECT_EQ(static_cast<Probe*>(first->Control())->color, 9);
    EXPECT_FLOAT_EQ(first->Left(), 10.5f);
    EXPECT_EQ(first->Tag(), "true");
    Ref<ControlSite> second = loaded->FindControl("Second");
    EXPECT_FALSE(second->Visible());
    // The reference must lead to the first control of the loaded form, not to the one in the form
    // that was saved.
    EXPECT_EQ(static_cast<Probe*>(second->Control())->buddy.get(), first->Control());
    EXPECT_EQ(loaded->Caption(), "Menü");
    // Saving the loaded form must give the same tree and the same text, so nothing is lost or
    // added on a second pass.
    EXPECT_EQ(SaveForm(*loaded), saved);
    EXPECT_EQ(FormatForm(SaveForm(*loaded)), text);
}

// A control is sited only under a name a form file can hold, so that the form it joins can
// always be saved; such a name, also beyond ASCII, comes back from the file.
TEST_F(FormLoaderTest, AControlIsSitedOnlyUnderANameAFormFileCanHold) {
    Form& f = HostForm();
    // Each name breaks the rule in its own way: empty, a space, a leading digit, a dot, a quote, a
    // control character.
    for (const char* bad : {"", "my menu", "1st", "a.b", "x\"y", "tab\t"}) {
        SCOPED_TRACE(bad);
        try {
            f.AddControl("FrameworkTest.Probe", bad);
            ADD_FAILURE() << "sited";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), err::InvalidCall);
            EXPECT_EQ(e.description(), "\"" + std::string(bad) + "\" is no valid control name");
        }
        // A refused name must leave no half-added control on the form.
        EXPECT_TRUE(f.Controls().empty());
    }
    f.AddControl("FrameworkTest.Probe", "Menü_2");
    loaded = LoadForm(ParseForm(FormatForm(SaveForm(f))));
    EXPECT_TRUE(loaded->FindControl("Menü_2"));
}

using testsupport::FontAttributes;

TEST_F(FormLoaderTest, TheFormsFontAndAFormWithoutFontSurviveTheFormFile) {
    auto font = MakeRef<StdFont>("Arial", 11.25);
    font->SetWeight(600);
    font->SetItalic(true);
    font->SetUnderline(true);
    font->SetStrikethrough(true);
    font->SetCharset(161);
    for (bool hasFont : {true, false}) {
        SCOPED_TRACE(hasFont);
        auto form = MakeRef<Form>();
        form->SetHasFont(hasFont);
        if (hasFont) form->SetFont(font);
        const std::string text = FormatForm(SaveForm(*form));
        loaded = LoadForm(ParseForm(text));
        EXPECT_EQ(loaded->HasFont(), hasFont) << text;
        DispId id = 0;
        EXPECT_EQ(loaded->GetIDOfName("Font", id), hasFont); // what its controls look for
        if (hasFont) {
            // The loaded form has a font object of its own with equal attributes, so the two are
            // compared by value and not by pointer.
            EXPECT_NE(loaded->Font().get(), font.get());
            EXPECT_EQ(FontAttributes(*loaded->Font()), FontAttributes(*font));
        }
        EXPECT_EQ(FormatForm(SaveForm(*loaded)), text);
        // Unloaded in each round, since the next one puts another form into loaded.
        loaded->Unload();
    }
}

TEST_F(FormLoaderTest, AFormRecordWithoutFontGivesANewDefaultFontAndABadFontIsRefused) {
    FormRecord form = FormRecordOnLine2();
    loaded = LoadForm(form); // a form file written before forms stored their font
    EXPECT_TRUE(loaded->HasFont());
    EXPECT_EQ(FontAttributes(*loaded->Font()), FontAttributes(StdFont()));
    loaded->Unload();
    loaded.reset();

    form.extender.Set("Font", Variant(int16_t(8)));
    form.children = {ProbeRecord("First", 4)};
    try {
        LoadForm(form);
        ADD_FAILURE() << "loaded";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), kInvalidFormFile);
        EXPECT_EQ(e.description(), "Line 2: the form's Font is no font");
    }
    EXPECT_TRUE(log.empty()); // read before any control
    EXPECT_TRUE(ChildWindows(0).empty());
}

TEST_F(FormLoaderTest, DamagedFormCreatesNothing) {
    struct Case {
        const char* what;
        std::function<void(FormRecord&)> damage;
        const char* message;
    };
    const Case cases[] = {
        {"unknown class", [](FormRecord& r) { r.children[1].progId = "Nowhere.Control"; },
         "Line 7: cannot create Nowhere.Control"},
        {"unknown extender property",
         [](FormRecord& r) { r.children[1].extender.Set("Colour", Variant(int16_t(1))); },
         "Line 7: a control site has no property Colour"},
        {"bad extender value",
         [](FormRecord& r) { r.children[1].extender.Set("Left", Variant("left")); },
         "Line 7: Second: Type mismatch"},
        {"nested controls",
         [](FormRecord& r) { r.children[1].children.push_back(ProbeRecord("Inner")); },
         "Line 7: Second cannot contain controls"},
        {"bad stored value", [](FormRecord& r) { r.children[1].bag.Set("Color", Variant("red")); },
         "Line 7: Second: Type mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormRecord form = FormRecordOnLine2();
        form.children = {ProbeRecord("First", 4), ProbeRecord("Second", 7)};
        c.damage(form);
        log.clear();
        try {
            LoadForm(form);
            ADD_FAILURE() << "loaded";
        } catch (const VbError& e) {
            // Finding the text at position 0 makes this a prefix test, so a description may go on
            // after the expected words.
            EXPECT_EQ(e.description().rfind(c.message, 0), 0u) << e.description();
        }
        EXPECT_TRUE(ChildWindows(0).empty()); // no form window is left behind
        // Not empty, because the first control was really created. Without this check back() would
        // have no row to return.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), "Terminate"); // the first control went again
    }
}

// A bad value of the form's own entries is a damaged form file naming the form's line, as
// for its controls, and no control is created.
TEST_F(FormLoaderTest, ABadValueOfTheFormItselfNamesItsLine) {
    struct Case {
        const char* what;
        const char* name;
        Variant value;
        const char* message;
    };
    // 1e39 is a valid double but lies beyond the largest float, about 3.4e38, so it is an overflow
    // and not a type mismatch.
    const Case cases[] = {
        {"text for a number", "Width", Variant("wide"), "Line 2: Form: Type mismatch"},
        {"number out of range", "Left", Variant(1e39), "Line 2: Form: Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormRecord form = FormRecordOnLine2();
        // A valid font, so that the refusal can only come from the entry set on the next line.
        form.extender.Set("Font", Variant(MakeRef<StdFont>("Tahoma", 8)));
        form.extender.Set(c.name, c.value);
        form.children = {ProbeRecord("First", 4)};
        log.clear();
        try {
            LoadForm(form);
            ADD_FAILURE() << "loaded";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), kInvalidFormFile);
            EXPECT_EQ(e.description(), c.message);
        }
        EXPECT_TRUE(log.empty()); // no control was created
        EXPECT_TRUE(ChildWindows(0).empty());
    }
}

TEST_F(FormLoaderTest, DesignerLoadGivesUserModeFalse) {
    FormRecord form;
    form.progId = "Tavrin.Form";
    form.name = "Form";
    form.children = {ProbeRecord("Probe1")};
    loaded = LoadForm(form, false);
    EXPECT_FALSE(last->Ambient().UserMode());
    // The record has no stored size, so the probe reports its size without one, 40 x 30, after it
    // has read its properties.
    EXPECT_EQ(log, (Rows{"ReadProperties", "Resize 40 x 30"}));
}

} // namespace
} // namespace fwtest
