// The thumb VScrollBar: its pixels, its three states and its hover capture.

#include "scrollbar_fixture.h"

#include "gdi/sys_color.h"

namespace sbtest {
namespace {

class ThumbTest : public ScrollBarTest {
  protected:
    tavrin::VScrollBar& Thumb() const { return *bar->VScrollBar1; }
    // Pointer to (x, y) of the thumb.
    void MoveToThumb(int32_t x, int32_t y) const {
        POINT p = ScreenOf(Thumb().hWnd(), x, y);
        InjectMouseMove(p.x, p.y);
        DoEvents();
    }
};

TEST_F(ThumbTest, BlueThumbOf16By230) {
    tavrin::VScrollBar& t = Thumb();
    ASSERT_FLOAT_EQ(t.ScaleWidth(), 16);
    ASSERT_FLOAT_EQ(t.ScaleHeight(), 230);
    EXPECT_EQ(t.ImageIndex(), 3);
    struct Pixel {
        int32_t x, y;
        uint32_t color;
    } pixels[] = {
        // the white outline from (0, 0) to (15, 228)
        {0, 0, 0xFFFFFF},
        {15, 0, 0xFFFFFF},
        {0, 100, 0xFFFFFF},
        {15, 100, 0xFFFFFF},
        {7, 228, 0xFFFFFF},
        // the shade line at y 229 from x 2, and the rounded bottom corners
        {2, 229, 0xD39F7C},
        {14, 229, 0xD39F7C},
        {0, 229, 0xE5EDEE},
        {15, 229, 0xE5EDEE},
        {1, 229, 0xDCB59A},
        {0, 228, 0xDCB59A},
        {15, 228, 0xDCB59A},
        // texture 3 stretched over (1, 0) at 14 x 229: its first and last columns
        {1, 1, ArtworkPixel("VScrollBar.img3", 0, 0)},
        {14, 1, ArtworkPixel("VScrollBar.img3", 12, 0)},
        {1, 227, ArtworkPixel("VScrollBar.img3", 0, 13)},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(t.Point(float(p.x), float(p.y)), p.color) << p.x << ", " << p.y;
    // Grip 6 at its own size, centred at (4.5, 111).
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img6", 4, 111));
}

TEST_F(ThumbTest, GripOnlyFrom14PixelsHigh) {
    bar->VScrollBar1.Extender().SetHeight(14);
    EXPECT_TRUE(ShowsArtwork(Thumb(), "VScrollBar.img6", 4, 3));
    bar->VScrollBar1.Extender().SetHeight(13);
    EXPECT_FALSE(ShowsArtwork(Thumb(), "VScrollBar.img6", 4, 2));
    EXPECT_FALSE(ShowsArtwork(Thumb(), "VScrollBar.img6", 4, 3));
}

TEST_F(ThumbTest, HoverTakesTheCaptureAndLeavingReleasesIt) {
    tavrin::VScrollBar& t = Thumb();
    MoveToThumb(8, 100);
    EXPECT_TRUE(t.MouseInside());
    EXPECT_EQ(GetCapture(), t.hWnd());
    EXPECT_EQ(t.ImageIndex(), 2);
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img5", 4, 111));
    MoveToThumb(16, 230); // the right and bottom edges still count as inside
    EXPECT_TRUE(t.MouseInside());
    MoveToThumb(17, 100);
    EXPECT_FALSE(t.MouseInside());
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(t.ImageIndex(), 3);
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img6", 4, 111));
}

TEST_F(ThumbTest, PressedLookStaysWhileDraggedOutside) {
    tavrin::VScrollBar& t = Thumb();
    MoveToThumb(8, 100);
    Press();
    EXPECT_EQ(t.MouseState(), "down");
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img4", 4, 111));
    MoveToThumb(-300, 100);
    EXPECT_EQ(t.ImageIndex(), 1);
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img4", 4, 111));
    Release();
    // The release repaints with the MouseInside of the last move: outside.
    EXPECT_EQ(t.ImageIndex(), 3);
}

TEST_F(ThumbTest, EnChangesNothingAndSilverAddsItsFrame) {
    tavrin::VScrollBar& t = Thumb();
    t.put_En(false);
    EXPECT_EQ(t.ImageIndex(), 3);
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img6", 4, 111));
    bar->put_ColorStyle(1);
    EXPECT_EQ(t.ImageIndex(), 9);
    struct Pixel {
        int32_t x, y;
        uint32_t color;
    } pixels[] = {
        {0, 5, 0xA29594},   {15, 5, 0xA29594},  {15, 0, 0xA29594},
        {14, 5, 0xFFFFFF},  {5, 0, 0xBFB7B7},   {1, 0, 0xBFB7B7},
        {5, 228, 0xDFD1D0}, {5, 229, 0xAC9E9D}, {1, 229, 0x9A8C8B},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(t.Point(float(p.x), float(p.y)), p.color) << p.x << ", " << p.y;
    EXPECT_TRUE(ShowsArtwork(t, "VScrollBar.img12", 4, 111));
    MoveToThumb(8, 100); // hovered: the dark frame
    for (auto [x, y] : {std::pair{0, 5}, {15, 5}, {5, 229}, {5, 0}})
        EXPECT_EQ(t.Point(float(x), float(y)), 0x65665Bu) << x << ", " << y;
}

TEST_F(ThumbTest, AStyleWithoutPicturesIsReportedByEachPart) {
    bar->put_ColorStyle(3);
    const char* modules[] = {"VScrollBar", "VBtnUp", "VBtnDown"};
    const char* lines[] = {"40/RedrawScroll", "20/C", "20/C"};
    ASSERT_EQ(MsgBoxRecords().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const std::string& text = MsgBoxRecords()[i].text;
        EXPECT_NE(text.find("Error no.: 340"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Benutzersteuerelement ") + modules[i]), std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string("Line/Procedure: ") + lines[i]), std::string::npos) << text;
    }
    EXPECT_EQ(bar->get_ColorStyle(), 3);
    EXPECT_EQ(Thumb().get_C(), 3);
    // The thumb was cleared before the lookup failed; the buttons keep their pictures.
    EXPECT_EQ(Thumb().Point(7, 100), TranslateColor(Thumb().BackColor()));
    EXPECT_TRUE(ShowsArtwork(*bar->VBtnUp1, "VBtnUp.img1"));
}

} // namespace
} // namespace sbtest
