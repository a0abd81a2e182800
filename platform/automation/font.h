#pragma once
// StdFont: the automation font object. Every font property of the library stores a private
// clone of the font it is given, so fonts are never shared by accident.

#include "automation/dispatch.h"
#include "automation/variant.h"

#include <cstdint>
#include <string>

namespace plat {

class StdFont : public Dispatchable<StdFont> {
  public:
    StdFont(); // "Tahoma", 8 points, regular
    StdFont(std::string name, double points, bool bold = false);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Size in points, kept with four decimals like the language's currency type.
    Currency Size() const { return size_; }
    double SizePoints() const { return size_.ToDouble(); }
    void SetSize(Currency size) { size_ = size; }
    void SetSize(double points) { size_ = Currency::FromDouble(points); }
    // Bold is Weight >= 600 in the reading direction; setting Bold sets Weight 700 or 400.
    bool Bold() const { return weight_ >= 600; }
    void SetBold(bool bold) { weight_ = bold ? 700 : 400; }
    int16_t Weight() const { return weight_; }
    void SetWeight(int16_t weight) { weight_ = weight; }
    bool Italic() const { return italic_; }
    void SetItalic(bool v) { italic_ = v; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool v) { underline_ = v; }
    bool Strikethrough() const { return strikethrough_; }
    void SetStrikethrough(bool v) { strikethrough_ = v; }
    int16_t Charset() const { return charset_; }
    void SetCharset(int16_t v) { charset_ = v; }

    // An independent copy with the same attributes.
    Ref<StdFont> Clone() const;
    // Same attributes (name compared without regard to case).
    bool SameAs(const StdFont& other) const;

    // Late binding by name (dispatch.h).
    static const DispatchTable<StdFont>& Table();

  private:
    std::string name_;
    Currency size_;
    int16_t weight_ = 400;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;
    int16_t charset_ = 0;
};

// The font a variant holds; raises Type mismatch (13) when it holds another object and
// Object required (424) when it holds no object at all. Nothing gives null.
Ref<StdFont> CFont(const Variant& v);

} // namespace plat
