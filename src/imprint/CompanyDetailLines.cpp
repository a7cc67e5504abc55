#include "imprint/CompanyDetailLines.h"

#include "imprint/Templates.h"

namespace imprint {
namespace {

// Each text ends where the detail itself follows.
struct Wording {
  std::string_view representatives, registerCourt, registerNumber, vatId, supervisoryAuthority,
      responsible;
};

constexpr Wording kGerman{
    "Vertreten durch: ",
    "Registergericht: ",
    "Registernummer: ",
    "Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG: ",
    "Zuständige Aufsichtsbehörde: ",
    "Verantwortlich für den Inhalt nach § 18 Abs. 2 MStV: ",
};

constexpr Wording kEnglish{
    "Represented by: ",        "Register court: ",
    "Register number: ",       "VAT identification number according to § 27a UStG: ",
    "Supervisory authority: ", "Responsible for content according to § 18 (2) MStV: ",
};

// Court and number share a line.
constexpr std::string_view kRegisterSeparator = " · ";

void addLine(std::string& lines, std::string_view label, const std::string& text) {
  if (text.empty()) return;
  lines.append("\n").append(label).append(text);
}

}  // namespace

std::string companyDetailLines(const CompanyDetailTexts& details, std::string_view templ) {
  const Wording& wording = templ == germanTemplate() ? kGerman : kEnglish;
  std::string lines;
  addLine(lines, wording.representatives, details[Representatives]);
  addLine(lines, wording.registerCourt, details[RegisterCourt]);
  if (!details[RegisterNumber].empty()) {
    if (details[RegisterCourt].empty())
      lines += '\n';
    else
      lines += kRegisterSeparator;
    lines.append(wording.registerNumber).append(details[RegisterNumber]);
  }
  addLine(lines, wording.vatId, details[VatId]);
  addLine(lines, wording.supervisoryAuthority, details[SupervisoryAuthority]);
  addLine(lines, wording.responsible, details[Responsible]);
  return lines;
}

}  // namespace imprint
