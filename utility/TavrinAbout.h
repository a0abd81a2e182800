#pragma once
// TavrinAbout: the About dialog the library's controls share. It shows the family's logo,
// the library's name and version, the author line with the current year, a web and an
// e-mail link and a help button that starts the help program TavrinHelp.exe. A click on
// the background or the title graphic closes it; F1 starts the help program. It reports
// nothing: every failure leaves the dialog as it was.
//
// The controls show it modally through the thread's default instance, by calling
// ShowAboutDialog() or, late-bound, by creating "TavrinSideMenu.TavrinAbout" (which gives
// that same instance) and calling its Show with vbModal.

#include "framework/control_array.h"
#include "framework/form.h"
#include "framework/image.h"
#include "framework/label.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

inline constexpr std::string_view kAboutProgId = "TavrinSideMenu.TavrinAbout";

// The texts of the author line and the two links. The maker has published no addresses
// for this library: these are placeholders under the reserved domain "example", which
// never reaches anyone; the web label's Tag is its caption, the mail label's "mailto:" and
// its caption.
inline constexpr std::string_view kAboutAuthorLine = "Tavrin Software, 2004-";
inline constexpr std::string_view kAboutWebAddress = "https://www.tavrin.example";
inline constexpr std::string_view kAboutMailAddress = "info@tavrin.example";

class TavrinAbout : public plat::Form {
  public:
    TavrinAbout();

    plat::Image imgHelp{*this, "imgHelp"};
    plat::Image imgBackground{*this, "imgBackground"};
    plat::Image imgText1{*this, "imgText1"};
    plat::Image imgHand{*this, "imgHand"};
    plat::Label lblKomponente{*this, "lblKomponente"};
    plat::Label lblAutor{*this, "lblAutor"};
    plat::Image Image2{*this, "Image2"};
    plat::ControlArray<plat::Label> lblLink{*this, "lblLink", 0, 1};
    plat::Image Image3{*this, "Image3"};
    plat::Label lblLizenz{*this, "lblLizenz"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_KeyDown(int16_t& KeyCode, int16_t& Shift) override;
    void imgText1_Click();
    void imgHelp_Click();
    void lblLink_Click(int16_t& Index);
    void lblLizenz_Click();

    // The help program's folder, ending in "\"; "" read from the registry gives the
    // folder \TavrinHelp\ on the root.
    std::string GetHelpPath();
    // A registry value by its full path as text; "" for every failure.
    std::string ReadRegString(const std::string& RegPath);
    // Writes a text file as SpEv.TextSave does, raising its errors.
    void TextSave(const std::string& Filename, const std::string& Text);

  protected:
    void InitializeComponent() override;
};

// Shows the thread's About dialog modally, without owner; returns when it is closed.
void ShowAboutDialog();

} // namespace tavrin
