#include "automation/type_info.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace plat;

TEST(Guid, ParseAndPrint) {
    const char* text = "{0D5A1C52-7F0B-4A53-9C52-3E2A31C0E0FF}";
    auto g = Guid::Parse(text);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->data1, 0x0D5A1C52u);
    EXPECT_EQ(g->data2, 0x7F0B);
    EXPECT_EQ(g->data3, 0x4A53);
    EXPECT_EQ(g->data4[0], 0x9C);
    EXPECT_EQ(g->data4[7], 0xFF);
    EXPECT_EQ(g->ToString(), text);
    EXPECT_EQ(Guid::Parse("0d5a1c52-7f0b-4a53-9c52-3e2a31c0e0ff"), g);
    EXPECT_TRUE(Guid{}.IsNull());

    for (const char* bad :
         {"", "{0D5A1C52-7F0B-4A53-9C52-3E2A31C0E0FF", "0D5A1C52-7F0B-4A53-9C52-3E2A31C0E0F",
          "0D5A1C52+7F0B-4A53-9C52-3E2A31C0E0FF", "0D5A1C52-7F0B-4A53-9C52-3E2A31C0E0FG",
          "(0D5A1C52-7F0B-4A53-9C52-3E2A31C0E0FF)"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
    EXPECT_THROW(Guid::Of("nope"), std::invalid_argument);
}

TEST(InterfaceInfo, LookupsAndPropertyPairs) {
    InterfaceInfo info = InterfaceInfo("_Thing", Guid{}, iface::Dual)
                             .Property("Caption", 0x68030013, vt::String())
                             .PropertyRef("Font", 0x6803000F, TypeDesc::Font())
                             .Method("Add", 0x60030000, vt::Long());
    ASSERT_EQ(info.members.size(), 5u);
    EXPECT_EQ(info.members[1].kind, InvokeKind::PropertyPut);
    EXPECT_EQ(info.members[3].kind, InvokeKind::PropertyPutRef);
    EXPECT_EQ(info.IdOfName("CAPTION"), 0x68030013);
    EXPECT_FALSE(info.IdOfName("Captio"));
    EXPECT_EQ(info.Find(0x6803000F, InvokeKind::PropertyPut), nullptr);
    EXPECT_EQ(info.Find("font", InvokeKind::PropertyPutRef)->id, 0x6803000F);
    EXPECT_TRUE(info.HasId(0x60030000));
    EXPECT_FALSE(info.HasId(0));
}

namespace {

struct SampleLibrary {
    EnumInfo align{"cAlign",
                   Guid::Of("11111111-2222-3333-4444-555555555555"),
                   {{"alLeft", 0, "alLeft"}, {"alRight", 2, "alRight"}},
                   {}};
    InterfaceInfo main =
        InterfaceInfo("_Box", Guid::Of("AAAAAAAA-0000-0000-0000-000000000001"),
                      iface::Dual | iface::Hidden | iface::NonExtensible)
            .Method("About", -552, TypeDesc::Void(), {}, "öffnet das \"Info\"-Fenster")
            .Property("BackColor", 0x6803000B, TypeDesc::Color(), "bestimmt die Hintergrundfarbe")
            .Method("Add", 0x60030000, TypeDesc::Interface("_Box"),
                    {Param("sCaption", vt::String()).ByRef(),
                     Param("sKey", vt::String()).Optional(),
                     Param("lAlign", TypeDesc::Enum("cAlign")).Default(int32_t(0)),
                     Param("bEnabled", vt::Boolean()).Default(true),
                     Param("sTag", vt::String()).Default("")});
    InterfaceInfo events = InterfaceInfo("__Box", Guid::Of("AAAAAAAA-0000-0000-0000-000000000002"),
                                         iface::DispatchOnly)
                               .Event("MouseDown", 2, {Param("Button", vt::Integer()).ByRef()});
    CoClassInfo box{"Box",
                    Guid::Of("AAAAAAAA-0000-0000-0000-000000000003"),
                    coclass::Creatable | coclass::Control,
                    &main,
                    &events,
                    {}};
    CoClassInfo global{"Helper",
                       Guid::Of("AAAAAAAA-0000-0000-0000-000000000004"),
                       coclass::AppObject,
                       &main,
                       nullptr,
                       {}};
    TypeLibInfo lib{"BoxLib",
                    Guid::Of("AAAAAAAA-0000-0000-0000-0000000000FF"),
                    6,
                    5,
                    1033,
                    "BoxLib",
                    {&align},
                    {&main, &events},
                    {&box, &global}};
};

} // namespace

TEST(FormatTypeLib, ListsEveryTableInOrder) {
    SampleLibrary s;
    const char* expected = R"([
  uuid(AAAAAAAA-0000-0000-0000-0000000000FF),
  version(6.5),
  lcid(1033),
  helpstring("BoxLib")
]
library BoxLib
{

    typedef [uuid(11111111-2222-3333-4444-555555555555)]
    enum {
        [helpstring("alLeft")] alLeft = 0,
        [helpstring("alRight")] alRight = 2
    } cAlign;

    [
      uuid(AAAAAAAA-0000-0000-0000-000000000001),
      hidden,
      dual,
      nonextensible
    ]
    interface _Box : IDispatch {
        [id(0xfffffdd8), helpstring("öffnet das \"Info\"-Fenster")]
        HRESULT About();
        [id(0x6803000b), propget, helpstring("bestimmt die Hintergrundfarbe")]
        HRESULT BackColor([out, retval] OLE_COLOR* rhs);
        [id(0x6803000b), propput, helpstring("bestimmt die Hintergrundfarbe")]
        HRESULT BackColor([in] OLE_COLOR rhs);
        [id(0x60030000)]
        HRESULT Add([in, out] BSTR* sCaption, [in, optional] BSTR sKey, [in, optional, defaultvalue(0)] cAlign lAlign, [in, optional, defaultvalue(-1)] VARIANT_BOOL bEnabled, [in, optional, defaultvalue("")] BSTR sTag, [out, retval] _Box** rhs);
    };

    [
      uuid(AAAAAAAA-0000-0000-0000-000000000002)
    ]
    dispinterface __Box {
    properties:
    methods:
        [id(0x00000002)]
        void MouseDown([in, out] short* Button);
    };

    [
      uuid(AAAAAAAA-0000-0000-0000-000000000003),
      control
    ]
    coclass Box {
        [default] interface _Box;
        [default, source] dispinterface __Box;
    };

    [
      uuid(AAAAAAAA-0000-0000-0000-000000000004),
      appobject
    ]
    coclass Helper {
        [default] interface _Box;
    };
};
)";
    EXPECT_EQ(FormatTypeLib(s.lib), expected);
    EXPECT_EQ(s.lib.FindClass("box"), &s.box);
    EXPECT_EQ(s.lib.FindClass("Boxes"), nullptr);
}

TEST(FormatTypeLib, ObjectDefaultIsListedAsNullPointer) {
    InterfaceInfo i("_Pics", Guid::Of("AAAAAAAA-0000-0000-0000-000000000010"), iface::Dual);
    i.Method("Show", 1, {}, {Param("oPicture", TypeDesc::Picture()).Default(Variant::Nothing())});
    TypeLibInfo lib;
    lib.name = "PicLib";
    lib.interfaces = {&i};
    EXPECT_NE(FormatTypeLib(lib).find("defaultvalue(0)] StdPicture* oPicture"), std::string::npos)
        << FormatTypeLib(lib);
}
