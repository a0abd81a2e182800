#include "sidemenu/xpSideMenu.h"

#include "automation/class_factory.h"
#include "model/ModelCollection.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "resources/artwork.h"

#include <string>

namespace tavrin {

namespace {

// The argument About passes to the dialog's Show; 1 is Visual Basic's value for a modal form.
constexpr int16_t vbModal = 1;

} // namespace

// Pairs each automation name with its member function. Font and ImageList use PutRef because they
// take object references, while the plain values use Put. Groups has a Get only, so a host changes
// the groups through the returned object and cannot replace it.
const plat::DispatchTable<xpSideMenu>& xpSideMenu::Table() {
    using M = xpSideMenu;
    // Built on the first call and then shared by all instances; the language runs this
    // initialisation once even if threads arrive together, and the returned reference stays valid
    // afterwards.
    static const plat::DispatchTable<M> table =
        plat::Bind<M>(xpSideMenuInterface())
            .Method("Init", &M::Init)
            .Method("DeInit", &M::DeInit)
            .Method("About", &M::About)
            .Get("Groups", &M::get_Groups)
            .Get("Font", &M::get_Font)
            .PutRef("Font", &M::putref_Font)
            .Get("ForeColor", &M::get_ForeColor)
            .Put("ForeColor", &M::put_ForeColor)
            .Get("BackColor", &M::get_BackColor)
            .Put("BackColor", &M::put_BackColor)
            .Get("AutoRedraw", &M::get_AutoRedraw)
            .Put("AutoRedraw", &M::put_AutoRedraw)
            .Get("Enabled", &M::get_Enabled)
            .Put("Enabled", &M::put_Enabled)
            .Get("ImageList", &M::get_ImageList)
            .PutRef("ImageList", &M::putref_ImageList)
            .Get("ColorStyle", &M::get_ColorStyle)
            .Put("ColorStyle", &M::put_ColorStyle)
            .Get("HotTracking", &M::get_HotTracking)
            .Put("HotTracking", &M::put_HotTracking)
            .Get("Animated", &M::get_Animated)
            .Put("Animated", &M::put_Animated)
            .Get("AniSpeed1", &M::get_AniSpeed1)
            .Put("AniSpeed1", &M::put_AniSpeed1)
            .Get("AniSpeed2", &M::get_AniSpeed2)
            .Put("AniSpeed2", &M::put_AniSpeed2)
            .Get("Gradient", &M::get_Gradient)
            .Put("Gradient", &M::put_Gradient)
            .Get("GradientColor1", &M::get_GradientColor1)
            .Put("GradientColor1", &M::put_GradientColor1)
            .Get("GradientColor2", &M::get_GradientColor2)
            .Put("GradientColor2", &M::put_GradientColor2)
            .Method("SetContainer", &M::SetContainer)
            .Method("CheckScrollBar", &M::CheckScrollBar)
            .Method("Redraw", &M::Redraw)
            .Get("GroupsHeaderFrom", &M::get_GroupsHeaderFrom)
            .Put("GroupsHeaderFrom", &M::put_GroupsHeaderFrom)
            .Get("GroupsHeaderTo", &M::get_GroupsHeaderTo)
            .Put("GroupsHeaderTo", &M::put_GroupsHeaderTo)
            .Get("GroupsHeaderSpecialFrom", &M::get_GroupsHeaderSpecialFrom)
            .Put("GroupsHeaderSpecialFrom", &M::put_GroupsHeaderSpecialFrom)
            .Get("GroupsHeaderSpecialTo", &M::get_GroupsHeaderSpecialTo)
            .Put("GroupsHeaderSpecialTo", &M::put_GroupsHeaderSpecialTo)
            .Get("OffsetTop", &M::get_OffsetTop)
            .Put("OffsetTop", &M::put_OffsetTop)
            .Get("OffsetLeft", &M::get_OffsetLeft)
            .Put("OffsetLeft", &M::put_OffsetLeft)
            .Get("OffsetRight", &M::get_OffsetRight)
            .Put("OffsetRight", &M::put_OffsetRight)
            .Get("OffsetBottom", &M::get_OffsetBottom)
            .Put("OffsetBottom", &M::put_OffsetBottom)
            .Get("GroupDistance", &M::get_GroupDistance)
            .Put("GroupDistance", &M::put_GroupDistance);
    return table;
}

xpSideMenu::xpSideMenu() {
    SetDesignSize(258, 364);
    // The design item window sits inside the design body window.
    picItems(1).SetContainer(&picGroups(1));
    VS.SetDesignPlace(258 - 17, 0);
    // Input and motion: the children's events.
    picItems.On("MouseDown", &xpSideMenu::picItems_MouseDown);
    picItems.On("MouseMove", &xpSideMenu::picItems_MouseMove);
    picItems.On("MouseUp", &xpSideMenu::picItems_MouseUp);
    Timer1.On("Timer", &xpSideMenu::Timer1_Timer);
    VS.On("Change", &xpSideMenu::VS_Change);
    VS.On("Scroll", &xpSideMenu::VS_Scroll);
    Wheel1.On("WheelScroll", &xpSideMenu::Wheel1_WheelScroll);
}

xpSideMenu::~xpSideMenu() = default;

void xpSideMenu::InitializeComponent() {
    // Element 1 of each array comes with the control. It is hidden here, and ReadProperties
    // unloads only from element 2 upwards.
    for (auto* box : {&picGroups(1), &picItems(1)}) {
        box->SetVisible(false);
        box->SetBorderStyle(0);
    }
    for (auto* buffer : {&pGroupHeaderDefault, &pGroupHeaderSpecial}) {
        buffer->SetVisible(false);
        buffer->SetBorderStyle(0);
        buffer->SetBackColor(0xFFFFFF);
    }
    static constexpr std::string_view kButtons[] = {
        "imgExpandDefault",     "imgCollapsDefault",     "imgExpandSpecial",
        "imgCollapsSpecial",    "imgExpandDefaultMask",  "imgCollapsDefaultMask",
        "imgExpandSpecialMask", "imgCollapsSpecialMask"};
    // Loads 8 arrays of 3 pictures, 24 in all. The artwork key is the array name plus the index,
    // for example "xpSideMenu.imgExpandDefault0", so renaming an array means changing this list
    // and the artwork key with it.
    for (std::string_view name : kButtons) {
        auto& pictures = ButtonPictures(name);
        for (int16_t i = 0; i <= 2; ++i) {
            pictures(i).SetVisible(false);
            pictures(i).SetPicture(
                ArtworkPicture("xpSideMenu." + std::string(name) + std::to_string(i)));
        }
    }
    imgHand.SetVisible(false);
    imgHand.SetPicture(ArtworkPicture("xpSideMenu.imgHand"));
    imgTemp.SetVisible(false);
    lblFont.SetVisible(false);
    // A starting font only: ReadProperties replaces it with the container's font when that can be
    // read, and otherwise this one becomes the default for the Font property.
    lblFont.SetFont(plat::MakeRef<plat::StdFont>("Tahoma", 9.75));
    lblFnt.SetVisible(false);
    // With AutoSize the label takes the size of its one-letter caption in its current font.
    lblFnt.SetAutoSize(true);
    lblFnt.SetCaption("A");
    // The interval is in milliseconds; nothing ticks until the timer is enabled.
    Timer1.SetInterval(1);
    Timer1.SetEnabled(false);
    // The wheel control only holds the hook's window properties: hidden, it takes no
    // mouse input from the headers it would cover.
    IgnoreErrors([&] { Wheel1.Extender().SetVisible(false); });
}

// Finds the array by comparing control names exactly, including case. The result refers to a
// member, so it must not outlive the control.
plat::ControlArray<plat::Image>& xpSideMenu::ButtonPictures(std::string_view name) {
    plat::ControlArray<plat::Image>* arrays[] = {
        &imgExpandDefault,     &imgCollapsDefault,     &imgExpandSpecial,
        &imgCollapsSpecial,    &imgExpandDefaultMask,  &imgCollapsDefaultMask,
        &imgExpandSpecialMask, &imgCollapsSpecialMask};
    for (auto* array : arrays)
        if (array->Name() == name) return *array;
    plat::Raise(plat::err::ArrayElementMissing);
}

// Always starts a new, empty collection, even when one exists. The control then no longer refers
// to the former groups.
void xpSideMenu::Init() {
    Trap trap(this, "Init");
    trap(10, [&] { GroupCollection_ = plat::MakeRef<plat::Collection>(); });
}

// Releases the control's hold on its groups, which themselves hold references to the control;
// without this the two would keep each other alive. A later use of Groups starts an empty
// collection.
void xpSideMenu::DeInit() {
    Trap trap(this, "DeInit");
    trap(10, [&] { GroupCollection_.reset(); });
}

plat::Ref<SideMenuGroups> xpSideMenu::get_Groups() {
    Trap trap(this, "Groups");
    plat::Ref<SideMenuGroups> groups;
    trap(10, [&] { groups = plat::MakeRef<SideMenuGroups>(); });
    trap(20, [&] { Must(groups).Init(Font_, ForeColor_, *this); });
    trap(30, [&] {
        if (!GroupCollection_) Init();
    });
    return groups;
}

plat::Ref<plat::Collection> xpSideMenu::GroupCollection() {
    Trap trap(this, "GroupCollection");
    trap(10, [&] {
        if (!GroupCollection_) Init();
    });
    return GroupCollection_;
}

// The dialog is created by its registered name and called late-bound, so this code needs no
// declaration of its class. A failure to create it is raised inside the trap's step.
void xpSideMenu::About() {
    Trap trap(this, "About");
    trap(10, [&] {
        plat::Dispatch(plat::CreateObject(kAboutDialogProgId)).Call("Show", {plat::Variant(vbModal)});
    });
}

void xpSideMenu::CheckScrollBar() {
    Trap trap(this, "CheckScrollBar");
    trap(10, [&] { CheckHeightScroll(); });
}

// The three key handlers only pass the key on to the host as the control's own event; they change
// no state of the menu.
void xpSideMenu::UserControl_KeyDown(int16_t& KeyCode, int16_t& Shift) {
    Trap trap(this, "UserControl_KeyDown");
    trap(10, [&] { RaiseEvent(ev::KeyDown, KeyCode, Shift); });
}

void xpSideMenu::UserControl_KeyPress(int16_t& KeyAscii) {
    Trap trap(this, "UserControl_KeyPress");
    trap(10, [&] { RaiseEvent(ev::KeyPress, KeyAscii); });
}

void xpSideMenu::UserControl_KeyUp(int16_t& KeyCode, int16_t& Shift) {
    Trap trap(this, "UserControl_KeyUp");
    trap(10, [&] { RaiseEvent(ev::KeyUp, KeyCode, Shift); });
}

// The tavrin:: qualifier is needed: without it the name would find this member, which hides the
// free function of the same name.
plat::Ref<SideMenuGroup> xpSideMenu::GroupAt(const plat::Variant& vGroup) {
    return tavrin::GroupAt(*GroupCollection(), vGroup);
}

// Answers 0 when there is no collection and, unlike GroupCollection, does not create one just to
// count it.
int32_t xpSideMenu::GroupCount() {
    return GroupCollection_ ? GroupCollection_->Count() : 0;
}

} // namespace tavrin
