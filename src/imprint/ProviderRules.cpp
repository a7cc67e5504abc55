#include "imprint/ProviderRules.h"

#include <algorithm>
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

enum class Trigger { Profession, Insurance, DisputeBoard };

struct ProviderRow {
  Trigger trigger;
  std::string_view german;  // the provider as the missing list names it
  std::string_view english;
  Required required;
};

// § 5 (1) Nr. 5 DDG for regulated professions; § 2 (1) Nr. 11 DL-InfoV for
// compulsory insurance; § 36 VSBG for consumer arbitration. What each legal
// form asks is derived from its entry in imprint/LegalForms.
const ProviderRow kRows[] = {
    {Trigger::Profession,
     "einen reglementierten Beruf",
     "a regulated profession",
     {{}, {ProfessionState, Chamber, ProfessionRules, ProfessionRulesUrl}}},
    {Trigger::Insurance,
     "die Berufshaftpflichtversicherung",
     "the liability insurance",
     {{}, {InsuranceScope}}},
    {Trigger::DisputeBoard,
     "die Verbraucherschlichtung",
     "consumer arbitration",
     {{}, {DisputeBoard}}},
};

bool applies(const ProviderRow& row, const CompanyDetailTexts& details) {
  switch (row.trigger) {
    case Trigger::Profession:
      return !details[ProfessionTitle].empty();
    case Trigger::Insurance:
      return !details[Insurer].empty();
    case Trigger::DisputeBoard:
      return details[Disputes] == kDisputesBoard;
  }
  return false;
}

// § 5 (1) Nr. 1 and 4 DDG: the name (for a company its name and legal form),
// those authorised to represent a legal person or partnership, and the
// register with court and number where the provider is entered.
std::vector<Field> formFields(const LegalFormEntry& form) {
  switch (form.holder) {
    case Holder::Organisation:
      return {Company};
    case Holder::Merchant:
      return {Company, FirstName, LastName};
    case Holder::Person:
      return {FirstName, LastName};
  }
  return {};
}

std::vector<CompanyDetail> formDetails(const LegalFormEntry& form,
                                       const CompanyDetailTexts& details) {
  std::vector<CompanyDetail> required;
  if (form.holder == Holder::Organisation) required.push_back(Representatives);
  // A person in no register of its form names a register it was entered in.
  const bool registered = !form.registerName.empty() || !details[RegisterType].empty() ||
                          !details[RegisterCourt].empty() || !details[RegisterNumber].empty();
  if (registered) required.insert(required.end(), {RegisterType, RegisterCourt, RegisterNumber});
  return required;
}

// The table's spelling of a known form, however it was typed.
std::string_view storedForm(std::string_view legalForm) {
  const LegalFormEntry* form = findLegalForm(legalForm);
  return form ? form->stored : legalForm;
}

bool germanIn(std::string_view code) {
  return (code.empty() ? i18n::desktopLanguage() : std::string(code)) == "de";
}

}  // namespace

std::string_view germanCapitalName(std::string_view legalForm) {
  const std::string_view stored = storedForm(legalForm);
  if (stored == "GmbH" || stored == "UG (haftungsbeschränkt)") return "Stammkapital";
  if (stored == "AG") return "Grundkapital";
  return "Kapital";
}

std::string_view liquidationSuffix(std::string_view legalForm, bool german) {
  if (!german) return "in liquidation";
  return storedForm(legalForm) == "AG" ? "in Abwicklung" : "in Liquidation";
}

std::vector<MissingItems> missingItems(const FieldTexts& fields, const CompanyDetailTexts& details,
                                       std::string_view code) {
  const bool german = germanIn(code);
  std::vector<MissingItems> missing;
  if (const LegalFormEntry* form = findLegalForm(details[LegalForm])) {
    MissingItems items{std::string(german ? form->germanProvider : form->englishProvider), {}};
    for (Field field : formFields(*form))
      if (fields[field].empty()) items.labels.push_back(fieldLabel(field, code));
    for (CompanyDetail detail : formDetails(*form, details))
      if (details[detail].empty()) items.labels.push_back(detailLabel(detail, code));
    if (!items.labels.empty()) missing.push_back(std::move(items));
  }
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
