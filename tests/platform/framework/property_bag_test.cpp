#include "framework/property_bag.h"

#include "automation/error.h"
#include "automation/font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace plat;

namespace {

// A stand-in for a control sited on the form.
class SitedControl : public Object {};

template <class F> int32_t ErrorNumberOf(F&& f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

Ref<StdFont> FontWithEveryAttribute() {
    auto f = MakeRef<StdFont>("Verdana", 11.25);
    f->SetWeight(600);
    f->SetItalic(true);
    f->SetUnderline(true);
    f->SetStrikethrough(true);
    f->SetCharset(161);
    return f;
}

} // namespace

TEST(PropertyBag, ValueEqualToDefaultIsNotStored) {
    struct Case {
        const char* what;
        Variant value;
        Variant defaultValue;
        bool stored;
    } cases[] = {
        {"32-bit 5, 16-bit default 5", int32_t{5}, int16_t{5}, false},
        {"16-bit 5, 32-bit default 5", int16_t{5}, int32_t{5}, false},
        {"double 5, 16-bit default 5", 5.0, int16_t{5}, false},
        {"byte 1, 16-bit default 1", uint8_t{1}, int16_t{1}, false},
        {"currency 9.75, double default 9.75", Currency{97500}, 9.75, false},
        {"single 0.5, double default 0.5", 0.5f, 0.5, false},
        {"single 0.1, double default 0.1", 0.1f, 0.1, true},
        {"32-bit 6, 16-bit default 5", int32_t{6}, int16_t{5}, true},
        {"True, default True", true, true, false},
        {"True, 16-bit default -1", true, int16_t{-1}, false},
        {"16-bit -1, default True", int16_t{-1}, true, false},
        {"16-bit 0, default False", int16_t{0}, false, false},
        {"16-bit 1, default True", int16_t{1}, true, true},
        {"False, default True", false, true, true},
        {"text \"5\", 16-bit default 5", "5", int16_t{5}, true},
        {"text, same default", "abc", "abc", false},
        {"text, default in other case", "abc", "ABC", true},
        {"32-bit 5, no default", int32_t{5}, Variant::Missing(), true},
        {"Nothing, default Nothing", Variant::Nothing(), Variant::Nothing(), false},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.WriteProperty("Value", c.value, c.defaultValue);
        const PropertyList::Entry* entry = bag.Contents().Find("Value");
        ASSERT_EQ(entry != nullptr, c.stored) << c.what;
        if (entry) {
            // The stored value keeps its own type.
            EXPECT_EQ(std::get<Variant>(entry->value), c.value) << c.what;
            EXPECT_EQ(bag.ReadProperty("Value", c.defaultValue), c.value) << c.what;
        } else {
            // What is read back where the default stands converts to the written value.
            EXPECT_TRUE(EqualsDefault(bag.ReadProperty("Value", c.defaultValue), c.value))
                << c.what;
        }
    }
}

TEST(PropertyBag, NamesIgnoreCaseAndKeepTheirPlace) {
    PropertyBag bag;
    bag.WriteProperty("BackColor", int32_t{0xE39976}, int32_t{0});
    bag.WriteProperty("Gradient", int32_t{1}, int32_t{0});
    bag.WriteProperty("BACKCOLOR", int32_t{0x123456}, int32_t{0});
    ASSERT_EQ(bag.Contents().size(), 2u);
    EXPECT_EQ(bag.Contents().Entries()[0].name, "BackColor");
    EXPECT_EQ(bag.ReadProperty("backcolor", int32_t{0}), Variant(int32_t{0x123456}));

    // Writing the default again removes what was stored.
    bag.WriteProperty("backColor", int16_t{0}, int32_t{0});
    ASSERT_EQ(bag.Contents().size(), 1u);
    EXPECT_EQ(bag.Contents().Entries()[0].name, "Gradient");
    EXPECT_EQ(bag.ReadProperty("BackColor", int32_t{7}), Variant(int32_t{7}));
    EXPECT_TRUE(bag.ReadProperty("Unknown").IsEmpty());
}

TEST(PropertyBag, FontIsStoredAsCopyAndReadAsNewFont) {
    PropertyBag bag;
    Ref<StdFont> written = FontWithEveryAttribute();
    bag.WriteProperty("Font", Variant(written), Variant(MakeRef<StdFont>("Tahoma", 9.75)));
    written->SetName("Arial"); // the bag holds its own copy
    written->SetItalic(false);

    const Variant first = bag.ReadProperty("Font");
    const Variant second = bag.ReadProperty("Font");
    Ref<StdFont> font = CFont(first);
    EXPECT_NE(font.get(), written.get());
    EXPECT_NE(font.get(), CFont(second).get());
    EXPECT_TRUE(font->SameAs(*FontWithEveryAttribute()));
    EXPECT_EQ(font->Name(), "Verdana");
    EXPECT_EQ(font->Size(), Currency{112500});
    EXPECT_EQ(font->Weight(), 600);
    EXPECT_TRUE(font->Bold());
    EXPECT_TRUE(font->Italic());
    EXPECT_TRUE(font->Underline());
    EXPECT_TRUE(font->Strikethrough());
    EXPECT_EQ(font->Charset(), 161);

    // Changing a font that was read leaves the stored one alone.
    font->SetSize(20.0);
    EXPECT_EQ(CFont(bag.ReadProperty("Font"))->Size(), Currency{112500});
}

TEST(PropertyBag, FontWithTheDefaultsAttributesIsNotStored) {
    PropertyBag bag;
    auto value = MakeRef<StdFont>("tahoma", 9.75);
    auto defaultFont = MakeRef<StdFont>("Tahoma", 9.75);
    bag.WriteProperty("Font", Variant(value), Variant(defaultFont));
    EXPECT_TRUE(bag.Contents().empty());

    value->SetUnderline(true);
    bag.WriteProperty("Font", Variant(value), Variant(defaultFont));
    EXPECT_EQ(bag.Contents().size(), 1u);
    // Nothing where a font is the default is stored as no object.
    bag.WriteProperty("Font", Variant::Nothing(), Variant(defaultFont));
    EXPECT_TRUE(bag.ReadProperty("Font", Variant(defaultFont)).IsNothing());
}

TEST(PropertyBag, ControlsAreStoredByNameAndResolvedOnRead) {
    auto imageList = MakeRef<SitedControl>();
    auto stranger = MakeRef<SitedControl>();
    PropertyBag bag;
    bag.SetControlNamer([&](const Object& o) -> std::optional<std::string> {
        if (&o == imageList.get()) return "ImageList1";
        return std::nullopt;
    });
    bag.WriteProperty("ImageList", Variant(imageList), Variant::Nothing());
    const PropertyList::Entry* entry = bag.Contents().Find("ImageList");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::get<ControlRef>(entry->value), ControlRef{"ImageList1"});

    // An object that is no control of the form is refused; the earlier entry stays.
    EXPECT_EQ(ErrorNumberOf([&] { bag.WriteProperty("ImageList", Variant(stranger)); }), 380);
    EXPECT_EQ(std::get<ControlRef>(bag.Contents().Find("ImageList")->value).name, "ImageList1");

    // Without a resolver, or with one that does not know the name, reading fails clearly.
    try {
        bag.ReadProperty("ImageList", Variant::Nothing());
        FAIL() << "an unresolved control was read";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 380);
        EXPECT_NE(e.description().find("\"ImageList1\""), std::string::npos) << e.description();
    }
    bag.SetControlResolver([&](std::string_view name) -> Ref<Object> {
        if (EqualsNoCase(name, "ImageList1")) return imageList;
        return nullptr;
    });
    EXPECT_EQ(CObj(bag.ReadProperty("ImageList", Variant::Nothing())).get(), imageList.get());
}

TEST(PropertyBag, ObjectsWithoutNamerAreRefused) {
    PropertyBag bag;
    EXPECT_EQ(ErrorNumberOf([&] {
                  bag.WriteProperty("ImageList", Variant(MakeRef<SitedControl>()));
              }),
              380);
    EXPECT_TRUE(bag.Contents().empty());
}

TEST(PropertyBag, UnstorableValuesAndBadNamesAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        std::string name;
        Variant value;
        int32_t error;
    } cases[] = {
        {"Empty", "Tag", Variant(), 380},
        {"Null", "Tag", Variant::Null(), 380},
        {"error value", "Tag", Variant::Error(5), 380},
        {"NaN", "Size", std::numeric_limits<double>::quiet_NaN(), 380},
        {"infinite single", "Size", std::numeric_limits<float>::infinity(), 380},
        {"empty name", "", int16_t{1}, 5},
        {"name starting with a digit", "1Tag", int16_t{1}, 5},
        {"name with a blank", "Back Color", int16_t{1}, 5},
        {"name with '='", "Tag=", int16_t{1}, 5},
        {"name that is no UTF-8", "Gr\xF6\xDF" "e", int16_t{1}, 5},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.WriteProperty("Tag", "kept");
        bag.WriteProperty("Size", 1.5);
        EXPECT_EQ(ErrorNumberOf([&] { bag.WriteProperty(c.name, c.value); }), c.error)
            << c.what;
        EXPECT_EQ(bag.Contents().size(), 2u) << c.what;
        EXPECT_EQ(bag.ReadProperty("Tag"), Variant("kept")) << c.what;
        EXPECT_EQ(bag.ReadProperty("Size"), Variant(1.5)) << c.what;
    }
}

TEST(PropertyBag, UnicodeNamesFoldCase) {
    PropertyBag bag;
    bag.WriteProperty("Größe", int32_t{3});
    EXPECT_EQ(bag.ReadProperty("GRÖßE"), Variant(int32_t{3}));
}

TEST(PropertyList, RemoveKeepsLookupOfLaterEntries) {
    PropertyList list;
    list.Set("A", Variant(int16_t{1}));
    list.Set("B", Variant(int16_t{2}));
    list.Set("C", Variant(int16_t{3}));
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("A"));
    ASSERT_NE(list.Find("c"), nullptr);
    EXPECT_EQ(std::get<Variant>(list.Find("c")->value), Variant(int16_t{3}));
    list.Set("c", Variant(int16_t{4}));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Entries()[1].name, "C");
}
