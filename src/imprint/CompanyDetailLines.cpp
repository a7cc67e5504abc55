#include "imprint/CompanyDetailLines.h"

#include "i18n/Language.h"
#include "imprint/Templates.h"

namespace imprint {
namespace {

// The VAT ID's line names its law; the field's label is shorter.
constexpr std::string_view kGermanVatId = "Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG";
constexpr std::string_view kEnglishVatId = "VAT identification number according to § 27a UStG";

// Court and number share a line.
constexpr std::string_view kRegisterSeparator = " · ";

void addLine(std::string& lines, std::string_view label, const std::string& text) {
  if (text.empty()) return;
  lines.append("\n").append(label).append(": ").append(text);
}

}  // namespace

std::string companyDetailLines(const CompanyDetailTexts& details, std::string_view templ) {
  // The lines carry the fields' labels in the imprint's language.
  const bool german = templ == germanTemplate();
  const std::string_view code = german ? "de" : "en";
  std::string lines;
  addLine(lines, Language::langRepresentatives(code), details[Representatives]);
  addLine(lines, Language::langRegisterCourt(code), details[RegisterCourt]);
  if (!details[RegisterNumber].empty()) {
    if (details[RegisterCourt].empty())
      lines += '\n';
    else
      lines += kRegisterSeparator;
    lines.append(Language::langRegisterNumber(code)).append(": ").append(details[RegisterNumber]);
  }
  addLine(lines, german ? kGermanVatId : kEnglishVatId, details[VatId]);
  addLine(lines, Language::langSupervisoryAuthority(code), details[SupervisoryAuthority]);
  addLine(lines, Language::langResponsible(code), details[Responsible]);
  return lines;
}

}  // namespace imprint
