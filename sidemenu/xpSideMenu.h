#pragma once
// xpSideMenu: the side menu control. A vertical stack of collapsible groups drawn on the
// control's own surface (headers) and in one body window and item window per group
// (picGroups / picItems), with the scroll bar VS docked at the right edge.
//
// The control's code is split by concern: lifecycle and persistence (xpSideMenu_Lifecycle),
// the 23 properties (xpSideMenu_Properties), layout (Layout), the full repaint (Redraw),
// header drawing (GroupHeader), item drawing (Items). The model reaches the control through
// MenuControl.

#include "automation/collection.h"
#include "automation/dispatch.h"
#include "automation/font.h"
#include "framework/control_array.h"
#include "framework/image.h"
#include "framework/label.h"
#include "framework/picture_box.h"
#include "framework/timer.h"
#include "framework/user_control.h"
#include "model/MenuControl.h"
#include "runtime/LiveObject.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"
#include "scrollbar/interfaces.h"
#include "sidemenu/SitedByProgId.h"
#include "winhelpers/interfaces.h"
#include "win32/types.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tavrin {

class QI;
class SideMenuGroup;
class SideMenuGroups;

inline constexpr std::string_view kxpSideMenuProgId = "TavrinSideMenu.xpSideMenu";
// The About dialog's class, created by name (it registers itself once it exists).
inline constexpr std::string_view kAboutDialogProgId = "TavrinSideMenu.TavrinAbout";

// Height of a group's header band, pixels.
inline constexpr int32_t HeaderHeight = 25;

class xpSideMenu : public plat::Dispatchable<xpSideMenu, plat::UserControl>, public MenuControl {
public:
    static constexpr ObjectKind kTrapKind = ObjectKind::UserControl;
    static constexpr std::string_view kTrapName = "xpSideMenu";
    static const plat::DispatchTable<xpSideMenu>& Table();

    xpSideMenu();
    ~xpSideMenu() override;

    // ---- public methods (Init, DeInit, Groups, About, CheckScrollBar; Redraw, SetContainer)
    void Init();
    void DeInit();
    plat::Ref<SideMenuGroups> get_Groups();
    void About();
    void CheckScrollBar();
    void Redraw() override;
    void SetContainer(const plat::Variant& vGroup, plat::Ref<plat::Object>& oChild);

    // ---- the 23 properties
    plat::Ref<plat::StdFont> get_Font();
    void putref_Font(const plat::Ref<plat::StdFont>& value);
    uint32_t get_ForeColor();
    void put_ForeColor(uint32_t value);
    uint32_t get_BackColor();
    void put_BackColor(uint32_t value);
    bool get_AutoRedraw() override;
    void put_AutoRedraw(bool value);
    bool get_Enabled();
    void put_Enabled(bool value);
    plat::Ref<plat::Object> get_ImageList() override;
    void putref_ImageList(const plat::Ref<plat::Object>& value);
    cColorStyle get_ColorStyle() override;
    void put_ColorStyle(cColorStyle value);
    bool get_HotTracking();
    void put_HotTracking(bool value);
    bool get_Animated();
    void put_Animated(bool value);
    int16_t get_AniSpeed1();
    void put_AniSpeed1(int16_t value);
    int16_t get_AniSpeed2();
    void put_AniSpeed2(int16_t value);
    cSideMenuGradient get_Gradient();
    void put_Gradient(cSideMenuGradient value);
    uint32_t get_GradientColor1();
    void put_GradientColor1(uint32_t value);
    uint32_t get_GradientColor2();
    void put_GradientColor2(uint32_t value);
    uint32_t get_GroupsHeaderFrom();
    void put_GroupsHeaderFrom(uint32_t value);
    uint32_t get_GroupsHeaderTo();
    void put_GroupsHeaderTo(uint32_t value);
    uint32_t get_GroupsHeaderSpecialFrom();
    void put_GroupsHeaderSpecialFrom(uint32_t value);
    uint32_t get_GroupsHeaderSpecialTo();
    void put_GroupsHeaderSpecialTo(uint32_t value);
    int32_t get_OffsetTop();
    void put_OffsetTop(int32_t value);
    int32_t get_OffsetLeft();
    void put_OffsetLeft(int32_t value);
    int32_t get_OffsetRight();
    void put_OffsetRight(int32_t value);
    int32_t get_OffsetBottom();
    void put_OffsetBottom(int32_t value);
    int32_t get_GroupDistance();
    void put_GroupDistance(int32_t value);

    // ---- for the library's own classes
    plat::Ref<plat::Collection> GroupCollection() override;
    plat::HWND ControlhWnd() const override { return hWnd(); }
    void CheckHeightScroll() override;
    float CalcHeight(const plat::Variant& vGroup);
    void DrawGroupHeader();
    void DrawGroup(const plat::Variant& vGroup, const plat::Variant& vLeft, const plat::Variant& vTop,
                   const plat::Variant& vRight, const plat::Variant& vBottom);
    void DrawItems(const plat::Variant& vGroup);
    bool Loading() const { return Loading_; }

    // ---- framework events
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(plat::PropertyBag& PropBag) override;
    void UserControl_WriteProperties(plat::PropertyBag& PropBag) override;
    void UserControl_Resize() override;
    void UserControl_Terminate() override;
    void UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void UserControl_KeyPress(int16_t& KeyAscii) override;
    void UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) override;

    const plat::InterfaceInfo* EventInterface() const override { return &xpSideMenuEvents(); }
    std::string ProgId() const override { return std::string(kxpSideMenuProgId); }

    // ---- children, in load order (body windows before the item windows inside them)
    plat::ControlArray<plat::PictureBox> picGroups{*this, "picGroups", 1};
    plat::ControlArray<plat::PictureBox> picItems{*this, "picItems", 1};
    plat::PictureBox pGroupHeaderDefault{*this, "pGroupHeaderDefault"};
    plat::PictureBox pGroupHeaderSpecial{*this, "pGroupHeaderSpecial"};
    plat::ControlArray<plat::Image> imgExpandDefault{*this, "imgExpandDefault", 0, 2};
    plat::ControlArray<plat::Image> imgCollapsDefault{*this, "imgCollapsDefault", 0, 2};
    plat::ControlArray<plat::Image> imgExpandSpecial{*this, "imgExpandSpecial", 0, 2};
    plat::ControlArray<plat::Image> imgCollapsSpecial{*this, "imgCollapsSpecial", 0, 2};
    plat::ControlArray<plat::Image> imgExpandDefaultMask{*this, "imgExpandDefaultMask", 0, 2};
    plat::ControlArray<plat::Image> imgCollapsDefaultMask{*this, "imgCollapsDefaultMask", 0, 2};
    plat::ControlArray<plat::Image> imgExpandSpecialMask{*this, "imgExpandSpecialMask", 0, 2};
    plat::ControlArray<plat::Image> imgCollapsSpecialMask{*this, "imgCollapsSpecialMask", 0, 2};
    plat::Image imgHand{*this, "imgHand"};
    plat::Image imgTemp{*this, "imgTemp"};
    plat::Label lblFont{*this, "lblFont"};
    plat::Label lblFnt{*this, "lblFnt"};
    plat::Timer Timer1{*this, "Timer1"};
    SitedByProgId VS{*this, "VS", kxpVScrollProgId};
    SitedByProgId Wheel1{*this, "Wheel1", kWheelProgId};

    // The button picture array of that name ("imgExpandDefault", ..., "...Mask"); raises
    // 340 for a name the control does not have.
    plat::ControlArray<plat::Image>& ButtonPictures(std::string_view name);

    // ---- input and motion: mouse input over the headers and the leave watch
    // (HeaderInput), the expand/collapse animation (Animation), mouse input over the items
    // (ItemInput), the reactions to the scroll bar and the wheel (Scrolling)
    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void Timer1_Timer();
    bool OkGroup(plat::Variant vGroup);
    void GroupAnimation(plat::Variant vGroup, plat::Variant vExpand);
    void picItems_MouseDown(int16_t& Index, int16_t& Button, int16_t& Shift, float& X, float& Y);
    void picItems_MouseMove(int16_t& Index, int16_t& Button, int16_t& Shift, float& X, float& Y);
    void picItems_MouseUp(int16_t& Index, int16_t& Button, int16_t& Shift, float& X, float& Y);
    void VS_Change();
    void VS_Scroll();
    void Wheel1_WheelScroll(int16_t& Rotation, int16_t& Keys, float& X, float& Y);

private:
    // Tips, made on first use.
    QI& TipsFacade();
    // Hands a window's tool-tip text to Tips (5000 ms, 240 pixels wide) or removes its tool.
    void ShowTip(const plat::Variant& control, std::string text);
    void RemoveTip(const plat::Variant& control);
    // The hand over a link header or item, and back to the default pointer.
    void ShowHand(plat::MouseTarget& target);
    static void ResetPointer(plat::MouseTarget& target);
    // Repaints header `position` in its current hover state at its stored Where.
    void DrawGroupAtWhere(int32_t position, const SideMenuGroup& group);
    // A point of item window Index in the control's own pixels.
    void ToControlPixels(int16_t Index, float& X, float& Y);
    // Raises the control's mouse event `event` for a point of item window Index; the
    // position handed to the host is a copy in the control's pixels.
    void RaiseControlMouse(plat::DispId event, int16_t Index, int16_t& Button, int16_t& Shift,
                           float X, float Y);

protected:
    void InitializeComponent() override;

private:
    // The group at a position or key of the collection (raises the collection's errors).
    plat::Ref<SideMenuGroup> GroupAt(const plat::Variant& vGroup);
    int32_t GroupCount();
    // One put of the 23: store, side effect, change report, header buffers, redraw.
    enum class Redraws { IfAutoRedraw, Never };
    enum class SideEffect { None, ScrollBarStyle, HeaderBuffers };
    template <class Store>
    void PutProperty(std::string_view name, SideEffect effect, Redraws redraw, Store&& store);
    template <class V>
    void PutValue(std::string_view name, V& field, const V& value, Redraws redraw,
                  SideEffect effect = SideEffect::None);
    template <class V> V GetProperty(std::string_view name, const V& field);
    // Body layout of one group inside Redraw; advances CurrentTop.
    void LayoutBody(int32_t p, SideMenuGroup& group);
    void DrawHostedControl(int16_t p, SideMenuGroup& group);
    void ApplyStoredProperties(plat::PropertyBag& PropBag, Trap& trap);

    // ---- fields, in declaration order
    plat::Ref<plat::StdFont> Font_;
    uint32_t ForeColor_ = 0;
    uint32_t BackColor_ = 0;
    bool AutoRedraw_ = false;
    bool Enabled_ = false;
    cColorStyle ColorStyle_ = cXPBlue;
    plat::Ref<plat::Object> ImageList_;
    bool Animated_ = false;
    int16_t AniSpeed1_ = 0;
    int16_t AniSpeed2_ = 0;
    cSideMenuGradient Gradient_ = cSideMenuGradientOff;
    uint32_t GradientColor1_ = 0;
    uint32_t GradientColor2_ = 0;
    bool HotTracking_ = false;
    int32_t OffsetTop_ = 0;
    int32_t OffsetLeft_ = 0;
    int32_t OffsetRight_ = 0;
    int32_t OffsetBottom_ = 0;
    int32_t GroupDistance_ = 0;
    uint32_t GroupsHeaderFrom_ = 0;
    uint32_t GroupsHeaderTo_ = 0;
    uint32_t GroupsHeaderSpecialFrom_ = 0;
    uint32_t GroupsHeaderSpecialTo_ = 0;

public:
    // Run-time state shared with the mouse, animation and scrolling handlers.
    bool MouseInside = false;
    std::string MouseState;
    int32_t HoverGroup = 0;
    int32_t HoverItem = 0;
    int32_t DownItem = 0;
    plat::Variant LoopIndex;
    plat::Variant ItemLoopIndex;
    plat::Variant TimerGroupIndex;
    plat::Variant TimerItemIndex;
    float TextLeft = 0;
    float CurrentTop = 0;
    bool NeedsRedraw = false;
    int16_t ScrollBarSpace = 0;
    int32_t TextAlign = 0;
    plat::Ref<plat::Object> Tips;
    plat::RECT WorkRect{};
    int32_t GradientDirection = 0;

private:
    bool Loading_ = false;
    plat::Ref<plat::Collection> GroupCollection_;
    // Per group being animated: its newest run (run numbers count up) and how many of its
    // runs are under way. A run that finds a newer one of its group after pumping ends.
    struct AnimationRuns {
        uint64_t newest = 0;
        int32_t active = 0;
    };
    std::map<const void*, AnimationRuns> AnimationRuns_;
    uint64_t LastAnimationRun_ = 0;
    LiveObject live_;
};

} // namespace tavrin
