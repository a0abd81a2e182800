/*
 * Exercises late-bound calls from a member name, through the interface row and the bound table, to
 * a C++ member and back. Widget records or echoes what it receives, so tests compare its fields
 * and results with the values sent through Dispatch. Shelf adds a default member without
 * arguments, which lets an index travel on to a Collection. The last part binds Small wrongly in
 * several ways and expects the failure when the table is built, before any call is made.
 */
#include "automation/collection.h"
#include "automation/dispatch.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plat;
using testsupport::ErrorOf;

namespace {

// Values travel as 32-bit integers, so the default 2 in the row of Describe arrives as Right.
enum class Alignment : int32_t { Left = 0, Center = 1, Right = 2 };

// Describes the members that Widget::Table binds. Property stands for a get and a put, PropertyRef
// for a get and a putref, and each of these needs its own binding with the same number of
// parameters, or building the table throws. Part has id 0, which makes it the default member.
// ByRef parameters are handed back to the caller after the call.
const InterfaceInfo& WidgetInfo() {
    static const InterfaceInfo info =
        InterfaceInfo("_Widget", Guid::Of("{0D5A1C52-7F0B-4A53-9C52-3E2A31C0E001}"),
                      iface::Dual | iface::Hidden)
            .Property("BackColor", 0x68030001, TypeDesc::Color(), "bestimmt die Hintergrundfarbe")
            .PropertyRef("Child", 0x68030002, TypeDesc::Interface("_Widget"))
            .Get("Count", 0x68030003, vt::Long())
            .Method("Bump", 0x60030000, TypeDesc::Void(),
                    {Param("Amount", vt::Integer()).ByRef(), Param("Note", vt::Variant()).ByRef()})
            .Method("Describe", 0x60030001, vt::String(),
                    {Param("Caption", vt::String()),
                     Param("Alignment", TypeDesc::Enum("cAlignment")).Default(int32_t(2)),
                     Param("Enabled", vt::Boolean()).Default(true),
                     Param("Icon", vt::Variant()).Optional(), Param("Tag", vt::String()).Optional(),
                     Param("Size", vt::Single()).Optional()})
            .Method("Adopt", 0x60030002, vt::Long(),
                    {Param("Other", TypeDesc::Interface("_Widget"))})
            .Get("Part", 0, TypeDesc::Interface("_Shelf"), {Param("Index", vt::Variant()).ByRef()});
    return info;
}

// An object whose default member takes no argument, like a menu group and its items.
class Shelf : public Dispatchable<Shelf> {
  public:
    // Items has id 0 and no parameters, so an index applied to the shelf itself is passed on to
    // the object that Items returns.
    static const DispatchTable<Shelf>& Table() {
        static const InterfaceInfo info = InterfaceInfo("_Shelf", Guid{}, iface::Dual)
                                              .Get("Items", 0, TypeDesc::AnyObject())
                                              .Get("Number", 1, vt::Long());
        static const DispatchTable<Shelf> table =
            Bind<Shelf>(info).Get("Items", &Shelf::Items).Get("Number", &Shelf::Number);
        return table;
    }
    Ref<Object> Items() const { return items; }
    int32_t Number() const { return number; }

    Ref<Collection> items = MakeRef<Collection>();
    int32_t number = 0;
};

// A small bound class: its members record what they received.
class Widget : public Dispatchable<Widget> {
  public:
    static const DispatchTable<Widget>& Table() {
        // Names and kinds here must agree with WidgetInfo; a new row there needs a member here.
        static const DispatchTable<Widget> table = Bind<Widget>(WidgetInfo())
                                                       .Get("BackColor", &Widget::get_BackColor)
                                                       .Put("BackColor", &Widget::put_BackColor)
                                                       .Get("Child", &Widget::get_Child)
                                                       .PutRef("Child", &Widget::putref_Child)
                                                       .Get("Count", &Widget::Count)
                                                       .Method("Bump", &Widget::Bump)
                                                       .Method("Describe", &Widget::Describe)
                                                       .Method("Adopt", &Widget::Adopt)
                                                       .Get("Part", &Widget::Part);
        return table;
    }

    uint32_t get_BackColor() const { return backColor; }
    void put_BackColor(uint32_t v) { backColor = v; }
    Ref<Widget> get_Child() const { return child; }
    void putref_Child(Ref<Widget> w) { child = std::move(w); }
    int32_t Count() const { return 7; }
    // The references match the ByRef rows: what is assigned here ends up in the caller's argument
    // list. An amount of 41 comes back as 42, and the note "note" as "note!".
    void Bump(int16_t& amount, Variant& note) {
        amount = static_cast<int16_t>(amount + 1);
        note = Variant(CStr(note) + "!");
    }
    // Joins the arguments with bars so that a test can see each value as it arrived. Only the
    // Variant can still show that its argument was missing; an absent tag or size arrives as an
    // empty text or 0.
    std::string Describe(const std::string& caption, Alignment a, bool enabled, Variant icon,
                         std::string tag, float size) {
        return caption + "|" + std::to_string(int(a)) + "|" + (enabled ? "on" : "off") + "|" +
               (icon.IsMissing() ? "missing" : CStr(icon)) + "|" + tag + "|" + CStr(size);
    }
    // Nothing arrives as a null reference and gives -1, which cannot be confused with the 7 of
    // Count.
    int32_t Adopt(Ref<Widget> other) { return other ? other->Count() : -1; }
    // Returns a new shelf for each call: number repeats the index, and of the two items only the
    // second has a key.
    Ref<Shelf> Part(Variant& index) {
        auto shelf = MakeRef<Shelf>();
        shelf->number = CLng(index);
        shelf->items->Add("first");
        shelf->items->Add("second", "two");
        return shelf;
    }

    uint32_t backColor = 0;
    Ref<Widget> child;
};

} // namespace

class DispatchTest : public ::testing::Test {
  protected:
    // Must be declared before d, whose initialiser uses it. Both refer to the same object, so a
    // change made through d shows in widget.
    Ref<Widget> widget = MakeRef<Widget>();
    Dispatch d{Ref<Object>(widget)};
};

TEST_F(DispatchTest, NamesResolveWithoutRegardToCase) {
    EXPECT_EQ(d.IdOf("backcolor"), 0x68030001);
    EXPECT_EQ(d.IdOf("BUMP"), 0x60030000);
    DispId id = 1;
    // The plain lookup reports an unknown name by returning false; the Dispatch call below raises
    // an error for it.
    EXPECT_FALSE(widget->GetIDOfName("Nope", id));
    EXPECT_EQ(ErrorOf([&] { d.Get("Nope"); }), err::MemberNotFound);
    EXPECT_EQ(widget->TypeInfo(), &WidgetInfo());
    // The language names an object by its interface, without the default interface's "_".
    EXPECT_EQ(Variant(widget).TypeName(), "Widget");
    EXPECT_EQ(Variant(MakeRef<Collection>()).TypeName(), "Collection");
    EXPECT_EQ(Variant(MakeRef<Object>()).TypeName(), "Object");
}

TEST_F(DispatchTest, PropertiesConvertValuesBothWays) {
    // As a Long this is -2147483631. The widget stores the same 32 bits unsigned, and reading the
    // property gives the negative number again.
    d.Put("BackColor", int32_t(0x80000011)); // system colour: a negative Long
    EXPECT_EQ(widget->backColor, 0x80000011u);
    EXPECT_EQ(d.Get("BackColor"), Variant(int32_t(0x80000011)));
    d.Put("BackColor", "255");
    EXPECT_EQ(widget->backColor, 255u);
    // The largest unsigned 32-bit value is still accepted although it exceeds a Long; one more
    // overflows.
    d.Put("BackColor", 4294967295.0);
    EXPECT_EQ(widget->backColor, 0xFFFFFFFFu);
    EXPECT_EQ(ErrorOf([&] { d.Put("BackColor", 4294967296.0); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { d.Put("BackColor", "rot"); }), err::TypeMismatch);
    EXPECT_EQ(widget->backColor, 0xFFFFFFFFu) << "a failed conversion must not store";
}

TEST_F(DispatchTest, ObjectPropertiesAndArguments) {
    auto other = MakeRef<Widget>();
    d.PutRef("Child", other);
    EXPECT_EQ(widget->child, other);
    EXPECT_EQ(CObj(d.Get("Child")).get(), other.get());
    d.PutRef("Child", Variant::Nothing());
    EXPECT_EQ(widget->child, nullptr);
    // The two errors differ: 5 is no object at all, while a Collection is an object of the wrong
    // class.
    EXPECT_EQ(ErrorOf([&] { d.PutRef("Child", 5); }), err::ObjectRequired);
    EXPECT_EQ(ErrorOf([&] { d.PutRef("Child", MakeRef<Collection>()); }), err::TypeMismatch);
    EXPECT_EQ(d.Call("Adopt", {other}), Variant(int32_t(7)));
    EXPECT_EQ(d.Call("Adopt", {Variant::Nothing()}), Variant(int32_t(-1)));
}

TEST_F(DispatchTest, ByReferenceArgumentsAreReadBack) {
    Args args{int16_t(41), "note"};
    d.Call("Bump", args);
    EXPECT_EQ(args[0], Variant(int16_t(42)));
    EXPECT_EQ(args[1], Variant("note!"));
    // A text of digits is converted on the way in; the changed value comes back typed.
    Args text{"9", Variant()};
    d.Call("Bump", text);
    EXPECT_EQ(text[0], Variant(int16_t(10)));
    // Empty becomes an empty text in CStr, so only the added mark is left.
    EXPECT_EQ(text[1], Variant("!"));
    Args overflow{int32_t(40000), Variant()};
    // 40000 exceeds the Integer limit of 32767, so the conversion fails before Bump can run and
    // the caller's list keeps its Long.
    EXPECT_EQ(ErrorOf([&] { d.Call("Bump", overflow); }), err::Overflow);
    EXPECT_EQ(overflow[0], Variant(int32_t(40000)));
}

TEST_F(DispatchTest, MissingOptionalsTakeTheirDefaults) {
    // The results read caption, alignment, enabled, icon, tag, size. With "A" alone, 2 and on come
    // from the defaults in the rows, the icon stays missing, the tag is empty and the size 0. An
    // argument passed as Missing has the same effect as one left off the end.
    struct Case {
        Args args;
        const char* result;
    } cases[] = {
        {{"A"}, "A|2|on|missing||0"},
        {{"A", Variant::Missing(), Variant::Missing(), Variant::Missing()}, "A|2|on|missing||0"},
        {{"A", int16_t(1), false, "ico", "t", 1.5}, "A|1|off|ico|t|1.5"},
        // Empty is a value, not Missing: the variant receives it as it is.
        {{"A", Variant::Missing(), int32_t(0), Variant(), Variant::Missing(), "2.25"},
         "A|2|off|||2.25"},
    };
    for (auto& c : cases)
        EXPECT_EQ(d.Call("Describe", c.args), Variant(c.result)) << c.result;
}

TEST_F(DispatchTest, LanguageErrorsOfCalls) {
    // A known name used in a way it does not support gives WrongArgumentCount and not
    // MemberNotFound, as with a put to Count. An argument to Count would have to go on to the
    // default member of its result, and a Long has none.
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"unknown member", [&] { d.Call("Fly"); }, err::MemberNotFound},
        {"unknown DISPID",
         [&] {
             Args a;
             // Calls by number, which skips the name lookup, so the missing id must be noticed by
             // Invoke itself.
             widget->Invoke(0x12345, InvokeKind::Method, a);
         },
         err::MemberNotFound},
        {"required argument absent", [&] { d.Call("Describe"); }, err::ArgumentNotOptional},
        {"required argument Missing", [&] { d.Call("Describe", {Variant::Missing()}); },
         err::ArgumentNotOptional},
        {"too many arguments",
         [&] {
             // Seven arguments for the six parameters of Describe.
             d.Call("Describe", {"a", 1, true, 1, "t", 1, 1});
         },
         err::WrongArgumentCount},
        {"put of a read-only property", [&] { d.Put("Count", 3); }, err::WrongArgumentCount},
        {"put without value",
         [&] {
             // The id is that of BackColor; a put needs the new value as an argument, and this
             // list is empty.
             Args a;
             widget->Invoke(0x68030001, InvokeKind::PropertyPut, a);
         },
         err::WrongArgumentCount},
        {"argument of the wrong type",
         [&] {
             // The text does not convert to the number that the Alignment parameter needs.
             d.Call("Describe", {"a", "links"});
         },
         err::TypeMismatch},
        {"object argument that is none", [&] { d.Call("Adopt", {"x"}); }, err::ObjectRequired},
        {"no object at all", [&] { Dispatch(nullptr).Get("Count"); }, err::ObjectNotSet},
        {"arguments to a value without default member", [&] { d.Get("Count", {1}); },
         err::WrongArgumentCount},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
}

TEST_F(DispatchTest, GetsAndMethodsStandForEachOther) {
    // A property can be read with a method call, and a method can be called as a property get,
    // since a caller without type information cannot tell them apart.
    EXPECT_EQ(d.Call("Count"), Variant(int32_t(7)));
    EXPECT_EQ(CallByName(widget, "count", InvokeKind::PropertyGet), Variant(int32_t(7)));
    EXPECT_EQ(CallByName(widget, "Describe", InvokeKind::PropertyGet, {"x"}),
              Variant("x|2|on|missing||0"));
}

TEST_F(DispatchTest, DefaultMembersChain) {
    // widget(5) is widget.Part(5); widget(5)(2) applies (2) to the shelf's default member
    // Items, which takes no argument, so it goes on to the collection's default member.
    Args five{int32_t(5)};
    // Id 0 selects Part, so the 5 becomes the number of the new shelf.
    Variant shelf = widget->Invoke(0, InvokeKind::PropertyGet, five);
    EXPECT_EQ(Dispatch(CObj(shelf)).Get("Number"), Variant(int32_t(5)));
    struct Case {
        Variant index;
        Variant item;
    } cases[] = {{int32_t(2), "second"}, {"TWO", "second"}, {1.4, "first"}};
    for (const auto& c : cases) {
        Args index{c.index};
        // Items takes no argument, so the index goes to the collection it returns. There 2 and
        // "TWO" both find the second item, and 1.4 rounds to position 1.
        EXPECT_EQ(CObj(shelf)->Invoke(0, InvokeKind::PropertyGet, index), c.item) << CStr(c.index);
    }
    // The shelf holds two items, so position 3 fails in the collection, and its error comes back
    // through both steps.
    Args three{int32_t(3)};
    EXPECT_EQ(ErrorOf([&] { CObj(shelf)->Invoke(0, InvokeKind::PropertyGet, three); }),
              err::SubscriptOutOfRange);
    // Naming Items passes the argument on in the same way; a text is looked up as a key, which
    // gives a different error from a bad position.
    EXPECT_EQ(ErrorOf([&] { Dispatch(CObj(shelf)).Get("Items", {"nokey"}); }), err::InvalidCall);
}

namespace {

// Classes whose bindings are wrong in one way each.
const InterfaceInfo& SmallInfo() {
    // These rows need three bindings in all: get and put of Value, and Run with one argument and
    // no result.
    static const InterfaceInfo info =
        InterfaceInfo("_Small", Guid{}, 0)
            .Property("Value", 1, vt::Long())
            .Method("Run", 2, TypeDesc::Void(), {Param("Times", vt::Long())});
    return info;
}

// Value, SetValue and Run fit the rows of SmallInfo. RunTwice takes one parameter too many and
// RunWithResult returns a value, so neither fits Run.
struct Small : Dispatchable<Small> {
    static const DispatchTable<Small>& Table();
    int32_t Value() const { return 0; }
    void SetValue(int32_t) {}
    void Run(int32_t) {}
    void RunTwice(int32_t, int32_t) {}
    int32_t RunWithResult(int32_t) { return 0; }
};

} // namespace

TEST(Binding, MistakesAreLoudAtStartUp) {
    struct Case {
        const char* what;
        std::function<DispatchTable<Small>()> bind;
    } cases[] = {
        {"row left without member",
         [] {
             // The put of Value is left unbound, which counts as a mistake even though both
             // bindings given are right.
             return DispatchTable<Small>(
                 Bind<Small>(SmallInfo()).Get("Value", &Small::Value).Method("Run", &Small::Run));
         }},
        {"name not in the interface",
         [] { return DispatchTable<Small>(Bind<Small>(SmallInfo()).Method("Walk", &Small::Run)); }},
        {"kind not in the interface",
         [] {
             // Value has a get and a put but no putref, so the right name with the wrong kind is
             // refused.
             return DispatchTable<Small>(
                 Bind<Small>(SmallInfo()).PutRef("Value", &Small::SetValue));
         }},
        {"arity differs",
         [] {
             return DispatchTable<Small>(Bind<Small>(SmallInfo()).Method("Run", &Small::RunTwice));
         }},
        {"result where the row has none",
         [] {
             return DispatchTable<Small>(
                 Bind<Small>(SmallInfo()).Method("Run", &Small::RunWithResult));
         }},
        {"bound twice",
         [] {
             return DispatchTable<Small>(
                 Bind<Small>(SmallInfo()).Method("Run", &Small::Run).Method("Run", &Small::Run));
         }},
    };
    // Each table is built inside its lambda, so the exception arises within EXPECT_THROW and not
    // while the list of cases is set up.
    for (const auto& c : cases)
        EXPECT_THROW(c.bind(), std::logic_error) << c.what;
    // The counterpart to the cases above: with all three rows bound once to fitting members, the
    // same interface is accepted.
    EXPECT_NO_THROW({
        const DispatchTable<Small> table(Bind<Small>(SmallInfo())
                                             .Get("Value", &Small::Value)
                                             .Put("Value", &Small::SetValue)
                                             .Method("Run", &Small::Run));
        (void)table;
    });
}
