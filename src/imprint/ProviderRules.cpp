#include "imprint/ProviderRules.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "i18n/Language.h"
#include "i18n/Lookup.h"
#include "imprint/Labels.h"

namespace imprint {
namespace {

// What a row asks for: contact fields and company details.
struct Required {
  std::initializer_list<Field> fields;
  std::initializer_list<CompanyDetail> details;
};

enum class Trigger { LegalForm, Profession, Insurance, DisputeBoard };

struct ProviderRow {
  Trigger trigger;
  std::string_view legalForm;  // for Trigger::LegalForm
  std::string_view german;     // the provider as the missing list names it
  std::string_view english;
  Required required;
};

constexpr std::initializer_list<CompanyDetail> kRegistered = {Representatives, RegisterType,
                                                              RegisterCourt, RegisterNumber};
constexpr std::initializer_list<CompanyDetail> kRegisteredOwner = {RegisterType, RegisterCourt,
                                                                   RegisterNumber};

// § 5 (1) DDG: the name (for a company its name and legal form), those
// authorised to represent a legal person or partnership, and the register
// with court and number where the provider is entered; § 5 (1) Nr. 5 DDG for
// regulated professions; § 2 (1) Nr. 11 DL-InfoV for compulsory insurance;
// § 36 VSBG for consumer arbitration.
const ProviderRow kRows[] = {
    {Trigger::LegalForm, "GmbH", "eine GmbH", "a GmbH", {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "UG (haftungsbeschränkt)",
     "eine UG (haftungsbeschränkt)",
     "a UG (haftungsbeschränkt)",
     {{Company}, kRegistered}},
    {Trigger::LegalForm, "AG", "eine AG", "an AG", {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "GmbH & Co. KG",
     "eine GmbH & Co. KG",
     "a GmbH & Co. KG",
     {{Company}, kRegistered}},
    {Trigger::LegalForm, "KG", "eine KG", "a KG", {{Company}, kRegistered}},
    {Trigger::LegalForm, "OHG", "eine OHG", "an OHG", {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "e. K.",
     "einen eingetragenen Kaufmann",
     "a registered merchant",
     {{Company, FirstName, LastName}, kRegisteredOwner}},
    {Trigger::LegalForm, "eG", "eine eG", "a registered cooperative", {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "e. V.",
     "einen eingetragenen Verein",
     "a registered association",
     {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "PartG",
     "eine Partnerschaftsgesellschaft",
     "a partnership company",
     {{Company}, kRegistered}},
    {Trigger::LegalForm, "PartG mbB", "eine PartG mbB", "a PartG mbB", {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "eGbR",
     "eine eGbR",
     "a registered civil-law partnership",
     {{Company}, kRegistered}},
    {Trigger::LegalForm,
     "GbR",
     "eine GbR",
     "a civil-law partnership",
     {{Company}, {Representatives}}},
    {Trigger::Profession,
     {},
     "einen reglementierten Beruf",
     "a regulated profession",
     {{}, {ProfessionState, Chamber, ProfessionRules, ProfessionRulesUrl}}},
    {Trigger::Insurance,
     {},
     "die Berufshaftpflichtversicherung",
     "the liability insurance",
     {{}, {InsuranceScope}}},
    {Trigger::DisputeBoard,
     {},
     "die Verbraucherschlichtung",
     "consumer arbitration",
     {{}, {DisputeBoard}}},
};

const std::array<RegisterName, 5> kRegisters{{
    {"Handelsregister", "Commercial register"},
    {"Partnerschaftsregister", "Partnership register"},
    {"Genossenschaftsregister", "Register of cooperatives"},
    {"Vereinsregister", "Register of associations"},
    {"Gesellschaftsregister", "Register of civil-law partnerships"},
}};

bool applies(const ProviderRow& row, const CompanyDetailTexts& details) {
  switch (row.trigger) {
    case Trigger::LegalForm:
      return details[LegalForm] == row.legalForm;
    case Trigger::Profession:
      return !details[ProfessionTitle].empty();
    case Trigger::Insurance:
      return !details[Insurer].empty();
    case Trigger::DisputeBoard:
      return details[Disputes] == kDisputesBoard;
  }
  return false;
}

bool germanIn(std::string_view code) {
  return (code.empty() ? i18n::desktopLanguage() : std::string(code)) == "de";
}

}  // namespace

const std::vector<std::string_view>& legalFormNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> forms;
    for (const auto& row : kRows)
      if (row.trigger == Trigger::LegalForm) forms.push_back(row.legalForm);
    return forms;
  }();
  return names;
}

const std::vector<RegisterName>& registerNames() {
  static const std::vector<RegisterName> names(kRegisters.begin(), kRegisters.end());
  return names;
}

std::string_view englishRegisterName(std::string_view germanName) {
  for (const auto& name : kRegisters)
    if (name.german == germanName) return name.english;
  return germanName;
}

std::string_view germanCapitalName(std::string_view legalForm) {
  if (legalForm == "GmbH" || legalForm == "UG (haftungsbeschränkt)") return "Stammkapital";
  if (legalForm == "AG") return "Grundkapital";
  return "Kapital";
}

std::string_view liquidationSuffix(std::string_view legalForm, bool german) {
  if (!german) return "in liquidation";
  return legalForm == "AG" ? "in Abwicklung" : "in Liquidation";
}

std::vector<MissingItems> missingItems(const FieldTexts& fields, const CompanyDetailTexts& details,
                                       std::string_view code) {
  const bool german = germanIn(code);
  std::vector<MissingItems> missing;
  for (const auto& row : kRows) {
    if (!applies(row, details)) continue;
    MissingItems items{std::string(german ? row.german : row.english), {}};
    for (Field field : row.required.fields)
      if (fields[field].empty()) items.labels.push_back(fieldLabel(field, code));
    for (CompanyDetail detail : row.required.details)
      if (details[detail].empty()) items.labels.push_back(detailLabel(detail, code));
    if (!items.labels.empty()) missing.push_back(std::move(items));
  }
  return missing;
}

std::string missingSentence(const std::vector<MissingItems>& missing, std::string_view code) {
  std::string sentence;
  for (const auto& items : missing) {
    if (!sentence.empty()) sentence += "; ";
    const std::string pattern = sentence.empty() ? Language::langStillMissingFor(code)
                                                 : Language::langAlsoMissingFor(code);
    const auto braces = pattern.find("{}");
    sentence += braces == std::string::npos
                    ? pattern + items.provider + ": "
                    : pattern.substr(0, braces) + items.provider + pattern.substr(braces + 2);
    for (std::size_t i = 0; i < items.labels.size(); ++i)
      sentence += (i > 0 ? ", " : "") + items.labels[i];
  }
  return sentence;
}

}  // namespace imprint
