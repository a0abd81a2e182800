/*
 * Pins down the value type and its conversions with tables of input and expected result. A
 * conversion either returns a value or raises an error number, which ErrorOf reports, with 0 for
 * success. Some rules recur: text is parsed as a number first, halves are rounded to the even
 * neighbour, and whole-number ranges apply to the rounded value. Printing, comparison and case
 * folding have tables of their own.
 */
#include "automation/error.h"
#include "automation/variant.h"
#include "support/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace plat;

using testsupport::ErrorOf;

TEST(VariantTypes, EachKindReportsItsType) {
    // Object and Error each cover more than one kind of value: Nothing is an object variant
    // without an object, and Missing is an error variant with a reserved code.
    struct Case {
        Variant v;
        VarType type;
        const char* name;
    } cases[] = {
        {Variant(), VarType::Empty, "Empty"},
        {Variant::Null(), VarType::Null, "Null"},
        {Variant(int16_t(1)), VarType::Integer, "Integer"},
        {Variant(int32_t(1)), VarType::Long, "Long"},
        {Variant(uint8_t(1)), VarType::Byte, "Byte"},
        {Variant(1.0f), VarType::Single, "Single"},
        {Variant(1.0), VarType::Double, "Double"},
        {Variant(Currency{82500}), VarType::Currency, "Currency"},
        {Variant("x"), VarType::String, "String"},
        {Variant(true), VarType::Boolean, "Boolean"},
        {Variant::Nothing(), VarType::Object, "Nothing"},
        {Variant::Error(5), VarType::Error, "Error"},
        {Variant::Missing(), VarType::Error, "Error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.Type(), c.type) << c.name;
        EXPECT_EQ(c.v.TypeName(), c.name);
    }
    EXPECT_TRUE(Variant::Missing().IsMissing());
    EXPECT_FALSE(Variant::Error(5).IsMissing());
    EXPECT_EQ(Variant::Missing().AsErrorCode(), kParamNotFound);
    EXPECT_TRUE(Variant::Nothing().IsNothing());
    EXPECT_FALSE(Variant().IsNothing());
    // The As accessors do not convert; a number is not turned into text as CStr would do.
    EXPECT_EQ(ErrorOf([] { (void)Variant(3).AsString(); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { (void)Variant("a").AsObject(); }), err::TypeMismatch);
}

TEST(VariantEquality, SameTypeAndValue) {
    EXPECT_EQ(Variant(int16_t(3)), Variant(int16_t(3)));
    // Equality includes the type, so Integer 3 and Long 3 differ here, although Compare goes by
    // the value of numbers of different types.
    EXPECT_NE(Variant(int16_t(3)), Variant(int32_t(3)));
    EXPECT_NE(Variant("a"), Variant("A"));
    EXPECT_EQ(Variant::Missing(), Variant::Missing());
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in, out;
    } cases[] = {
        {0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},    {-0.5, 0},   {-1.5, -2},
        {-2.5, -2}, {0.49, 0}, {0.51, 1}, {-0.51, -1}, {2.4999, 2}, {7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(WholeNumberConversion, RoundingAndOverflowTable) {
    using Conv = std::function<double(const Variant&)>;
    Conv cint = [](const Variant& v) { return CInt(v); };
    Conv clng = [](const Variant& v) { return CLng(v); };
    Conv cbyte = [](const Variant& v) { return CByte(v); };
    // Rounding comes before the range test: 32767.5 rounds to 32768 and overflows, while -32768.5
    // rounds to the even -32768 and fits. By the same rule CByte takes 254.5 as 254 but refuses
    // 255.5, which becomes 256. Currency is given as its scaled value, 25000 being 2.5.
    struct Case {
        const char* what;
        Conv conv;
        Variant in;
        double out; // ignored when an error is expected
        int error;
    } cases[] = {
        {"CInt 0.5", cint, 0.5, 0, 0},
        {"CInt 1.5", cint, 1.5, 2, 0},
        {"CInt 2.5", cint, 2.5, 2, 0},
        {"CInt -1.5", cint, -1.5, -2, 0},
        {"CInt 32767.4", cint, 32767.4, 32767, 0},
        {"CInt 32767.5", cint, 32767.5, 0, err::Overflow},
        {"CInt -32768.5", cint, -32768.5, -32768, 0},
        {"CInt -32768.6", cint, -32768.6, 0, err::Overflow},
        {"CInt 40000 (Long)", cint, int32_t(40000), 0, err::Overflow},
        {"CInt True", cint, true, -1, 0},
        {"CInt Empty", cint, Variant(), 0, 0},
        {"CInt currency 2.5", cint, Currency{25000}, 2, 0},
        {"CInt currency -3.5", cint, Currency{-35000}, -4, 0},
        {"CInt currency 0.5001", cint, Currency{5001}, 1, 0},
        {"CLng 2147483647.4", clng, 2147483647.4, 2147483647, 0},
        {"CLng 2147483647.5", clng, 2147483647.5, 0, err::Overflow},
        {"CLng -2147483648.5", clng, -2147483648.5, -2147483648.0, 0},
        {"CLng NaN", clng, std::numeric_limits<double>::quiet_NaN(), 0, err::Overflow},
        {"CLng single 1.5", clng, 1.5f, 2, 0},
        {"CByte 255.5", cbyte, 255.5, 0, err::Overflow},
        {"CByte 254.5", cbyte, 254.5, 254, 0},
        {"CByte -0.5", cbyte, -0.5, 0, 0},
        {"CByte -1", cbyte, int16_t(-1), 0, err::Overflow},
        {"CInt Null", cint, Variant::Null(), 0, err::InvalidUseOfNull},
        {"CInt error value", cint, Variant::Error(5), 0, err::TypeMismatch},
        {"CInt Missing", cint, Variant::Missing(), 0, err::TypeMismatch},
        {"CInt Nothing", cint, Variant::Nothing(), 0, err::ObjectNotSet},
    };
    for (const auto& c : cases) {
        double got = 0;
        int error = ErrorOf([&] { got = c.conv(c.in); });
        EXPECT_EQ(error, c.error) << c.what;
        // After an expected failure got still has its initial 0 and says nothing, so it is
        // compared only on success.
        if (c.error == 0) {
            EXPECT_EQ(got, c.out) << c.what;
        }
    }
}

TEST(WholeNumberConversion, DoubleShortcutsFollowTheSameRules) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CLng(-1.5), -2);
    EXPECT_EQ(CByte(3.5), 4);
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), err::Overflow);
}

TEST(TextToNumber, AcceptedForms) {
    // Hexadecimal text takes its sign from its length: &HFFFF has four digits and is read as a
    // 16-bit value, -1, while &H0000FFFF has eight and gives 65535. An ampersand followed by O or
    // directly by digits means octal, so &17 is 1 * 8 + 7 = 15. D is accepted as an exponent mark
    // like E.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12},
        {"  12  ", 12},
        {"+12", 12},
        {"-12", -12},
        {"\t-3.25 ", -3.25},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5D-1", 0.25},
        {"&HFF", 255},
        {"&HFFFF", -1},
        {"&H0000FFFF", 65535},
        {"&hFFFFFFFF", -1},
        {"&O17", 15},
        {"&17", 15},
        {"007", 7},
    };
    for (const auto& c : cases) {
        double got = 0;
        EXPECT_EQ(ErrorOf([&] { got = CDbl(c.text); }), 0) << c.text;
        EXPECT_EQ(got, c.value) << c.text;
    }
}

TEST(TextToNumber, RejectedForms) {
    // Bad form and excessive size are different errors: 1e999 and a hexadecimal text of nine
    // digits are well formed but too large. Forms that the C library's number parsing accepts,
    // such as inf, nan and 0x10, are rejected.
    struct Case {
        const char* text;
        int error;
    } cases[] = {
        {"", err::TypeMismatch},      {"   ", err::TypeMismatch},   {"abc", err::TypeMismatch},
        {"12abc", err::TypeMismatch}, {"1.2.3", err::TypeMismatch}, {"- 5", err::TypeMismatch},
        {"+-5", err::TypeMismatch},   {"1e", err::TypeMismatch},    {".", err::TypeMismatch},
        {"&H", err::TypeMismatch},    {"&HG1", err::TypeMismatch},  {"&O8", err::TypeMismatch},
        {"1 2", err::TypeMismatch},   {"inf", err::TypeMismatch},   {"nan", err::TypeMismatch},
        {"0x10", err::TypeMismatch},  {"1e999", err::Overflow},     {"&H100000000", err::Overflow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { CDbl(c.text); }), c.error) << '"' << c.text << '"';
    // Whole-number targets see the same text rules and then their own range.
    EXPECT_EQ(CInt(" 2.5 "), 2);
    EXPECT_EQ(ErrorOf([] { CInt("32768"); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CLng("x"); }), err::TypeMismatch);
}

TEST(OtherConversions, SingleCurrencyBoolean) {
    EXPECT_EQ(CSng(Variant(0.1)), 0.1f);
    EXPECT_EQ(ErrorOf([] { CSng(Variant(1e39)); }), err::Overflow);
    EXPECT_EQ(CCur(Variant(8.25)).scaled, 82500);
    EXPECT_EQ(CCur(Variant("9.75")).scaled, 97500);
    EXPECT_EQ(CCur(Variant(0.00005)).scaled, 0); // 0.5 ten-thousandths: half to even
    EXPECT_EQ(CCur(Variant(0.00015)).scaled, 2);
    EXPECT_EQ(CCur(Variant(-123456789.1234)).scaled, -1234567891234);
    EXPECT_EQ(CCur(Variant(int32_t(7))).scaled, 70000);
    EXPECT_EQ(ErrorOf([] { CCur(Variant(1e300)); }), err::Overflow);
    EXPECT_EQ(Currency::FromDouble(-1.5).scaled, -15000);

    // Numbers are true unless zero, even a fraction such as 0.1 or the smallest Currency step.
    // Text may be the word True or False regardless of case, with blanks around it, or a number.
    struct Case {
        Variant in;
        bool out;
    } bools[] = {
        {Variant(), false}, {int16_t(0), false}, {int32_t(-1), true}, {0.1, true},
        {"True", true},     {" false ", false},  {"TRUE", true},      {"0", false},
        {"2", true},        {Currency{1}, true}, {true, true},
    };
    for (const auto& c : bools)
        EXPECT_EQ(CBool(c.in), c.out) << CStr(c.in);
    EXPECT_EQ(ErrorOf([] { CBool("yes"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CBool(Variant::Null()); }), err::InvalidUseOfNull);
}

TEST(NumberToText, AsTheLanguagePrintsThem) {
    // Doubles are printed with up to 15 significant digits and Singles with up to 7, so 0.1 + 0.2
    // gives 0.3 and 16777216 becomes 1.677722E+07. A whole number of 16 digits such as 1e15
    // switches to the exponent form, whose exponent has at least two digits. Currency prints
    // exactly, down to its smallest value.
    struct Case {
        Variant in;
        const char* text;
    } cases[] = {
        {0.5, "0.5"},
        {int32_t(-3), "-3"},
        {int16_t(32767), "32767"},
        {uint8_t(200), "200"},
        {-0.0, "0"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {0.1f, "0.1"},
        {16777216.0f, "1.677722E+07"},
        {Currency{82500}, "8.25"},
        {Currency{-5}, "-0.0005"},
        {Currency{120000}, "12"},
        {Currency{INT64_MIN}, "-922337203685477.5808"},
        {true, "True"},
        {false, "False"},
        {Variant(), ""},
        {"Größe", "Größe"},
        {Variant::Error(5), "Error 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.in), c.text);
    EXPECT_EQ(ErrorOf([] { CStr(Variant::Null()); }), err::InvalidUseOfNull);
    EXPECT_EQ(ErrorOf([] { CStr(Variant::Nothing()); }), err::ObjectNotSet);
}

TEST(CObj, ObjectRequiredUnlessTheVariantHoldsAnObject) {
    // Nothing counts as an object and gives a null reference, whereas Empty does not.
    EXPECT_EQ(CObj(Variant::Nothing()), nullptr);
    EXPECT_EQ(ErrorOf([] { CObj(Variant(1)); }), err::ObjectRequired);
    EXPECT_EQ(ErrorOf([] { CObj(Variant()); }), err::ObjectRequired);
}

TEST(Compare, AsTheLanguageComparesVariants) {
    // Numbers compare by value across types, and True equals -1. A number sorts before text
    // without conversion, so 99 is below "1". Empty adapts to its partner, acting as 0 beside a
    // number and as empty text beside a string. Text compares by character code and not
    // alphabetically: "b" is above "B" and "Ä" above "Z".
    struct Case {
        Variant a, b;
        int result;
    } cases[] = {
        {int16_t(2), 2.0, 0},
        {int32_t(1), 1.5, -1},
        {2.5, int16_t(2), 1},
        {true, int16_t(-1), 0},
        {Variant(), int32_t(0), 0},
        {Variant(), 0.5, -1},
        {Currency{15000}, 1.5, 0},
        {Currency{1}, int32_t(0), 1},
        {"a", "b", -1},
        {"b", "B", 1},
        {"Ä", "Z", 1},
        {"abc", "abc", 0},
        {int32_t(99), "1", -1},
        {"1", int32_t(99), 1},
        {Variant(), "", 0},
        {Variant(), "a", -1},
        {"a", Variant(), 1},
        {Variant(), Variant(), 0},
        {int32_t(2147483647), int32_t(-2147483647 - 1), 1},
    };
    // The last row needs a real comparison: the difference of its two Longs does not fit a Long,
    // so subtracting them could give the wrong sign.
    for (const auto& c : cases)
        EXPECT_EQ(Compare(c.a, c.b), c.result) << CStr(c.a) << " vs " << CStr(c.b);
    EXPECT_EQ(ErrorOf([] { Compare(Variant::Null(), 1); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { Compare("a", Variant::Nothing()); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { Compare(Variant::Error(5), 1); }), err::TypeMismatch);
}

TEST(CaseFolding, UnicodeLettersFold) {
    // Folding maps letter to letter: "ß" does not turn into "SS", so Größe and GRÖSSE differ,
    // while the final sigma folds to the same letter as the other forms. A trailing blank counts.
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"BackColor", "backcolor", true},
        {"ÄÖÜ", "äöü", true},
        {"Größe", "GRÖSSE", false},
        {"ÉCOLE", "école", true},
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true},
        {"a", "b", false},
        {"", "", true},
        {"Key", "Key ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(FoldCase("ÜberPrüfe"), FoldCase("überprüfe"));
    // Bytes that are no valid UTF-8 are kept as they are and still compare.
    EXPECT_EQ(FoldCase("A\xFF"
                       "B"),
              "a\xFF"
              "b");
    EXPECT_FALSE(EqualsNoCase("\xC3", "\xC3\x84"));
}
