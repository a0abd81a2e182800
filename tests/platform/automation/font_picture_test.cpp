/*
 * Covers the font and picture objects, first through their C++ members and then by name through
 * Dispatch, where properties receive converted values. Font sizes are checked as Currency with
 * four decimals, picture sizes in HIMETRIC units, hundredths of a millimetre, at 96 pixels per
 * inch.
 */
#include "automation/collection.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "support/errors.h"

#include <gtest/gtest.h>

using namespace plat;
using testsupport::ErrorOf;

TEST(StdFont, CloneIsIndependentOfItsSource) {
    auto font = MakeRef<StdFont>("Verdana", 9.75, true);
    font->SetItalic(true);
    font->SetCharset(161);
    auto clone = font->Clone();
    EXPECT_NE(clone.get(), font.get());
    EXPECT_TRUE(clone->SameAs(*font));
    // Currency counts ten-thousandths, so 9.75 points are 97500.
    EXPECT_EQ(clone->Size().scaled, 97500);

    clone->SetSize(12.0);
    clone->SetBold(false);
    clone->SetName("Arial");
    EXPECT_EQ(font->Name(), "Verdana");
    EXPECT_EQ(font->SizePoints(), 9.75);
    EXPECT_TRUE(font->Bold());
    EXPECT_FALSE(clone->SameAs(*font));
}

TEST(StdFont, DefaultsAndWeight) {
    StdFont f;
    EXPECT_EQ(f.Name(), "Tahoma");
    EXPECT_EQ(f.Size().scaled, 80000);
    EXPECT_EQ(f.Weight(), 400);
    // Bold follows from the weight, with 600 as the lowest bold value; 599 is not bold.
    f.SetWeight(600);
    EXPECT_TRUE(f.Bold());
    f.SetWeight(599);
    EXPECT_FALSE(f.Bold());
    EXPECT_FALSE(StdFont("TAHOMA", 8).SameAs(f)) << "weights differ";
    f.SetWeight(400);
    EXPECT_TRUE(StdFont("TAHOMA", 8).SameAs(f)) << "names compare without case";
}

TEST(StdFont, ConversionFromVariant) {
    auto font = MakeRef<StdFont>();
    EXPECT_EQ(CFont(Variant(font)).get(), font.get());
    EXPECT_EQ(CFont(Variant::Nothing()), nullptr);
    EXPECT_EQ(ErrorOf([] { CFont(Variant(MakeRef<Collection>())); }), err::TypeMismatch);
    // A picture is an object but no font, while text is no object at all, hence the different
    // errors.
    EXPECT_EQ(ErrorOf([] { CFont(Variant(MakeRef<StdPicture>())); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CFont(Variant("Tahoma")); }), err::ObjectRequired);
}

TEST(StdFont, DispatchableByName) {
    auto font = MakeRef<StdFont>();
    Dispatch d{Ref<Object>(font)};
    d.Put("name", "Verdana");
    d.Put("Size", 9.75);
    d.Put("Bold", true);
    // Boolean properties take several forms: -1 is the numeric True, and the text "True" is
    // converted too.
    d.Put("Italic", int16_t(-1));
    d.Put("Underline", "True");
    d.Put("Strikethrough", false);
    d.Put("Charset", int32_t(238));
    EXPECT_EQ(font->Name(), "Verdana");
    EXPECT_EQ(font->Size().scaled, 97500);
    EXPECT_TRUE(font->Bold() && font->Italic() && font->Underline());
    EXPECT_FALSE(font->Strikethrough());
    EXPECT_EQ(font->Charset(), 238);
    // Setting Bold to true has raised the weight to 700.
    EXPECT_EQ(d.Get("Weight"), Variant(int16_t(700)));
    EXPECT_EQ(d.Get("Size"), Variant(Currency{97500}));
    EXPECT_EQ(CInt(d.Get("Bold")), -1);
    EXPECT_EQ(d.IdOf("Name"), 0); // the default member
    EXPECT_EQ(ErrorOf([&] { d.Put("Size", "groß"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([&] { d.Put("Weight", 40000); }), err::Overflow);
    EXPECT_EQ(ErrorOf([&] { d.Call("Clone"); }), err::MemberNotFound);
}

TEST(StdPicture, SizesHimetricAndHandle) {
    // Widths are px * 2540 / 96, rounded half to even: 1 pixel is 26.46 and becomes 26, 12 pixels
    // are exactly 317.5 and become 318, 36 pixels are 952.5 and become 952.
    struct Case {
        int32_t px;
        int32_t himetric;
    } cases[] = {{0, 0}, {1, 26}, {16, 423}, {12, 318}, {36, 952}, {96, 2540}};
    for (const auto& c : cases)
        EXPECT_EQ(StdPicture(PictureType::Bitmap, c.px, 1).HimetricWidth(), c.himetric) << c.px;

    auto pic = MakeRef<StdPicture>(PictureType::Icon, 16, 15, 0x00FF00FFu);
    EXPECT_EQ(pic->HimetricHeight(), 397);
    EXPECT_EQ(pic->Pixel(15, 14), 0x00FF00FFu);
    EXPECT_EQ(pic->AlphaAt(0, 0), 255);
    // The handle is an object cookie that stays the same on repeated calls, so it leads back to
    // this picture. A default-constructed picture reports 0.
    int32_t handle = pic->Handle();
    EXPECT_NE(handle, 0);
    EXPECT_EQ(pic->Handle(), handle);
    EXPECT_EQ(ObjectFromCookie(handle), pic.get());
    EXPECT_EQ(StdPicture().Handle(), 0);
    EXPECT_EQ(ErrorOf([] { StdPicture(PictureType::Bitmap, -1, 4); }), err::InvalidCall);
}

TEST(StdPicture, DispatchableByName) {
    auto pic = MakeRef<StdPicture>(PictureType::Bitmap, 32, 16);
    Dispatch d{Ref<Object>(pic)};
    // 32 pixels are 846.67 HIMETRIC units, rounded to 847.
    EXPECT_EQ(d.Get("Width"), Variant(int32_t(847)));
    EXPECT_EQ(d.Get("Height"), Variant(int32_t(423)));
    EXPECT_EQ(d.Get("Type"), Variant(int16_t(1)));
    EXPECT_EQ(d.Get("Handle"), Variant(pic->Handle()));
    EXPECT_EQ(ErrorOf([&] { d.Put("Width", 5); }), err::WrongArgumentCount);
}
