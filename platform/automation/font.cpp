/*
 * Builds fonts, copies and compares them attribute by attribute, and describes them to late-bound
 * callers. Plain getters and setters are inline in the class; the code here handles the attributes
 * as a set, so a new field has to be carried into Clone and SameAs by hand, and into Table if
 * scripts are to reach it.
 */
#include "automation/font.h"

#include "automation/error.h"

namespace plat {

StdFont::StdFont() : StdFont("Tahoma", 8) {}

// Bold is not stored: it picks weight 700, which Bold() reads back as true because it is at least
// 600.
StdFont::StdFont(std::string name, double points, bool bold)
    : name_(std::move(name)), size_(Currency::FromDouble(points)), weight_(bold ? 700 : 400) {}

Ref<StdFont> StdFont::Clone() const {
    // The size 0 is only a placeholder. The Currency value is copied below without a detour
    // through double.
    auto copy = MakeRef<StdFont>(name_, 0);
    copy->size_ = size_;
    copy->weight_ = weight_;
    copy->italic_ = italic_;
    copy->underline_ = underline_;
    copy->strikethrough_ = strikethrough_;
    copy->charset_ = charset_;
    return copy;
}

bool StdFont::SameAs(const StdFont& o) const {
    // Weights compare as numbers, so 600 and 700 differ although both count as bold.
    return EqualsNoCase(name_, o.name_) && size_ == o.size_ && weight_ == o.weight_ &&
           italic_ == o.italic_ && underline_ == o.underline_ &&
           strikethrough_ == o.strikethrough_ && charset_ == o.charset_;
}

Ref<StdFont> CFont(const Variant& v) {
    return ObjectAs<StdFont>(v);
}

const DispatchTable<StdFont>& StdFont::Table() {
    // Built once, on the first call, and ahead of the table because Bind reads it.
    static const InterfaceInfo info =
        InterfaceInfo("Font", Guid::Of("A6F16953-B9CC-47EA-9F02-0DC096534331"), iface::DispatchOnly)
            .Property("Name", 0, vt::String())
            .Property("Size", 2, vt::Currency())
            .Property("Bold", 3, vt::Boolean())
            .Property("Italic", 4, vt::Boolean())
            .Property("Underline", 5, vt::Boolean())
            .Property("Strikethrough", 6, vt::Boolean())
            .Property("Weight", 7, vt::Integer())
            .Property("Charset", 8, vt::Integer());
    // Members are matched by the names declared above. SetSize is overloaded, so the cast selects
    // the Currency version, which agrees with the declared type of Size.
    static const DispatchTable<StdFont> table =
        Bind<StdFont>(info)
            .Get("Name", &StdFont::Name)
            .Put("Name", &StdFont::SetName)
            .Get("Size", &StdFont::Size)
            .Put("Size", static_cast<void (StdFont::*)(Currency)>(&StdFont::SetSize))
            .Get("Bold", &StdFont::Bold)
            .Put("Bold", &StdFont::SetBold)
            .Get("Italic", &StdFont::Italic)
            .Put("Italic", &StdFont::SetItalic)
            .Get("Underline", &StdFont::Underline)
            .Put("Underline", &StdFont::SetUnderline)
            .Get("Strikethrough", &StdFont::Strikethrough)
            .Put("Strikethrough", &StdFont::SetStrikethrough)
            .Get("Weight", &StdFont::Weight)
            .Put("Weight", &StdFont::SetWeight)
            .Get("Charset", &StdFont::Charset)
            .Put("Charset", &StdFont::SetCharset);
    return table;
}

} // namespace plat
