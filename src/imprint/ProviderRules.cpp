#include "imprint/ProviderRules.h"

#include <algorithm>

#include "i18n/Language.h"
#include "i18n/Lookup.h"
#include "imprint/Labels.h"
#include "imprint/Professions.h"

namespace imprint {
namespace {

// What a duty asks for: contact fields and company details, in the order the
// missing list names them.
struct Required {
  std::vector<Field> fields;
  std::vector<CompanyDetail> details;
};

// One kind of duty the provider has, and who has it as the missing list
// names them.
struct Duty {
  std::string_view german;   // "eine GmbH"
  std::string_view english;  // "a GmbH"
  Required required;
};

// § 5 (1) Nr. 1, 2 and 4 DDG, for every provider: the name (for a natural
// person first and last name, for a company its name and legal form, with
// those authorised to represent a legal person or partnership), the address
// where it is established, an e-mail address, and the register with court
// and number where it is entered. The country is left to the user: an
// address in Germany needs none.
Duty providerDuty(const FieldTexts& fields, const CompanyDetailTexts& details) {
  Duty duty{"den Anbieter", "the provider", {}};
  auto& required = duty.required;
  // A company whose name ends in its form has said which form it is.
  const LegalFormEntry* form = details[LegalForm].empty() ? legalFormEndingName(fields[Company])
                                                          : findLegalForm(details[LegalForm]);
  if (form) {
    duty.german = form->germanProvider;
    duty.english = form->englishProvider;
  }
  const Holder holder = form                          ? form->holder
                        : !details[LegalForm].empty() ? Holder::Organisation
                        : fields[Company].empty()     ? Holder::Person
                                                      : Holder::Organisation;
  switch (holder) {
    case Holder::Organisation:
      required.fields = {Company};
      break;
    case Holder::Merchant:  // the firm and its owner, "Inhaber/in"
      required.fields = {Company, FirstName, LastName};
      break;
    case Holder::Person:
      required.fields = {FirstName, LastName};
      break;
  }
  required.fields.insert(required.fields.end(), {Street, ZIP, City, Email});
  // A company's name without a form: the form is what tells a person's
  // trading name from a company's.
  if (!form && details[LegalForm].empty() && holder == Holder::Organisation)
    required.details.push_back(LegalForm);
  if (form && form->holder == Holder::Organisation) required.details.push_back(Representatives);
  // Forms without a register of their own name one only where they are in one.
  const bool registered = (form && !form->registerName.empty()) || !details[RegisterType].empty() ||
                          !details[RegisterCourt].empty() || !details[RegisterNumber].empty();
  if (registered)
    required.details.insert(required.details.end(), {RegisterType, RegisterCourt, RegisterNumber});
  return duty;
}

// § 5 (1) Nr. 5 DDG: a regulated profession's chamber (where it has one),
// its title with the state that conferred it, and its professional rules with
// where they can be read.
Duty professionDuty(const CompanyDetailTexts& details) {
  Duty duty{"einen reglementierten Beruf", "a regulated profession", {}};
  auto& wanted = duty.required.details;
  wanted.push_back(ProfessionState);
  if (professionOf(details[ProfessionTitle]).hasChamber) wanted.push_back(Chamber);
  wanted.insert(wanted.end(), {ProfessionRules, ProfessionRulesUrl});
  return duty;
}

// § 2 (1) Nr. 11 DL-InfoV: where the liability insurance is compulsory, the
// insurer's name and address and the territorial scope. A PartG mbB must be
// insured to limit its liability (§ 8 (4) PartGG).
bool insuranceCompulsory(const CompanyDetailTexts& details) {
  const LegalFormEntry* form = findLegalForm(details[LegalForm]);
  if (form && form->stored == "PartG mbB") return true;
  return !details[ProfessionTitle].empty() &&
         professionOf(details[ProfessionTitle]).compulsoryInsurance;
}

std::vector<Duty> dutiesOf(const FieldTexts& fields, const CompanyDetailTexts& details) {
  std::vector<Duty> duties{providerDuty(fields, details)};
  if (!details[ProfessionTitle].empty()) duties.push_back(professionDuty(details));
  if (insuranceCompulsory(details))
    duties.push_back({"die Berufshaftpflichtversicherung",
                      "the liability insurance",
                      {{}, {Insurer, InsuranceScope}}});
  // § 36 (1) Nr. 2 VSBG: the board a provider takes part before.
  if (details[Disputes] == kDisputesBoard)
    duties.push_back({"die Verbraucherschlichtung", "consumer arbitration", {{}, {DisputeBoard}}});
  return duties;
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
  for (const Duty& duty : dutiesOf(fields, details)) {
    MissingItems items{std::string(german ? duty.german : duty.english), {}};
    for (Field field : duty.required.fields)
      if (fields[field].empty()) items.labels.push_back(fieldLabel(field, code));
    for (CompanyDetail detail : duty.required.details)
      if (details[detail].empty()) items.labels.push_back(detailLabel(detail, code));
    if (!items.labels.empty()) missing.push_back(std::move(items));
  }
  return missing;
}

std::string missingSentence(const std::vector<MissingItems>& missing, std::string_view code) {
  std::string sentence;
  for (const auto& items : missing) {
    if (!sentence.empty()) sentence += "; ";
    const std::string pattern =
        sentence.empty() ? Language::langStillMissingFor(code) : Language::langAlsoMissingFor(code);
    const auto braces = pattern.find("{}");
    sentence += braces == std::string::npos
                    ? pattern + items.provider + ": "
                    : pattern.substr(0, braces) + items.provider + pattern.substr(braces + 2);
    for (std::size_t i = 0; i < items.labels.size(); ++i)
      sentence += (i > 0 ? ", " : "") + items.labels[i];
  }
  return sentence;
}

std::vector<Field> requiredFields(const FieldTexts& fields, const CompanyDetailTexts& details) {
  std::vector<Field> required;
  for (const Duty& duty : dutiesOf(fields, details))
    for (Field field : duty.required.fields)
      if (std::find(required.begin(), required.end(), field) == required.end())
        required.push_back(field);
  std::sort(required.begin(), required.end());
  return required;
}

}  // namespace imprint
