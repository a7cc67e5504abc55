#include "imprint/ProviderRules.h"

#include <algorithm>
#include <cctype>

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

constexpr std::string_view kSoleTrader = "Einzelunternehmen";
constexpr std::string_view kPrivatePerson = "Privatperson";
constexpr std::string_view kPartGmbB = "PartG mbB";

// The table's spelling of a known form, however it was typed.
std::string_view storedForm(std::string_view legalForm) {
  const LegalFormEntry* form = findLegalForm(legalForm);
  return form ? form->stored : legalForm;
}

// True when the details speak of a company or a register entry: those who
// represent it, or a register.
bool companyDetailsGiven(const CompanyDetailTexts& details) {
  for (CompanyDetail detail : {Representatives, RegisterType, RegisterCourt, RegisterNumber})
    if (!details[detail].empty()) return true;
  return false;
}

// The form the provider has: the one chosen or typed; without one, the
// company form its name ends in ("Muster GmbH"); a trading name in no form
// is a sole trader's without register entry, who has no form to state (one
// in the commercial register is an e. K.). A name without a form whose
// details speak of representatives or a register is a company's or a
// registered merchant's, which must state its form: that reading leaves no
// form unsaid. Null for a person's name alone, for such a company, or for a
// typed form the table does not know.
const LegalFormEntry* providerForm(const FieldTexts& fields, const CompanyDetailTexts& details) {
  if (!details[LegalForm].empty()) return findLegalForm(details[LegalForm]);
  if (fields[Company].empty()) return nullptr;
  if (const LegalFormEntry* ending = legalFormEndingName(fields[Company])) return ending;
  return companyDetailsGiven(details) ? nullptr : findLegalForm(kSoleTrader);
}

const Profession* professionGiven(const CompanyDetailTexts& details) {
  return details[ProfessionTitle].empty() ? nullptr : &professionOf(details[ProfessionTitle]);
}

// § 5 (1) Nr. 1, 2 and 4 DDG, for every business: the name (for a natural
// person first and last name, for a company its name and legal form, with
// those authorised to represent it), the address where it is established,
// an e-mail address, and the register with court and number where it is
// entered. A private person's site, which serves no business purpose, owes
// name and address alone (§ 18 (1) MStV). The country is left to the user:
// an address in Germany needs none.
Duty providerDuty(const FieldTexts& fields, const CompanyDetailTexts& details) {
  Duty duty{"den Anbieter", "the provider", {}};
  auto& required = duty.required;
  const LegalFormEntry* form = providerForm(fields, details);
  if (form) {
    duty.german = form->germanProvider;
    duty.english = form->englishProvider;
  }
  // A form the table does not know is a company's, since a person's forms
  // are all in it; so is a name without a form that providerForm left open.
  const bool formUnsaid = !form && details[LegalForm].empty() && !fields[Company].empty();
  const Holder holder = form                                        ? form->holder
                        : !details[LegalForm].empty() || formUnsaid ? Holder::Organisation
                                                                    : Holder::Person;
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
  required.fields.insert(required.fields.end(), {Street, ZIP, City});
  if (imprintLaw(details) == ImprintLaw::BusinessSite) required.fields.push_back(Email);
  if (formUnsaid) required.details.push_back(LegalForm);
  // Those who represent a legal person (§ 5 (1) Nr. 1 DDG). The text names
  // legal persons alone; whether a partnership (OHG, KG, GbR, PartG) must
  // name its representing partners is disputed: they are asked for, the
  // reading that leaves no room for a warning letter.
  if (form && form->holder == Holder::Organisation) required.details.push_back(Representatives);
  // Forms without a register of their own name one only where they are in one.
  const bool registered = (form && !form->registerName.empty()) || !details[RegisterType].empty() ||
                          !details[RegisterCourt].empty() || !details[RegisterNumber].empty();
  if (registered)
    required.details.insert(required.details.end(), {RegisterType, RegisterCourt, RegisterNumber});
  // § 5 (1) Nr. 1 DDG: where a capital is stated, the total of the cash
  // contributions not yet paid in, if not all are. The tab asks whether
  // they are; a total already given answers it.
  if (!details[ShareCapital].empty() && detailApplies(ShareCapital, details)) {
    if (details[ContributionsPaidIn].empty() && details[OutstandingContributions].empty())
      required.details.push_back(ContributionsPaidIn);
    else if (details[ContributionsPaidIn] == kPaidInOutstanding)
      required.details.push_back(OutstandingContributions);
  }
  return duty;
}

// § 5 (1) Nr. 5 DDG: a regulated profession's chamber (where it has one),
// its title with the state that conferred it, and its professional rules with
// where they can be read; § 5 (1) Nr. 3 DDG: the supervisory authority where
// the profession needs an official licence that its chamber does not give.
Duty professionDuty(const Profession& profession) {
  Duty duty{"einen reglementierten Beruf", "a regulated profession", {}};
  auto& wanted = duty.required.details;
  wanted.push_back(ProfessionState);
  if (profession.hasChamber) wanted.push_back(Chamber);
  wanted.insert(wanted.end(), {ProfessionRules, ProfessionRulesUrl});
  if (profession.supervisoryAuthorityHelp) wanted.push_back(SupervisoryAuthority);
  return duty;
}

// § 2 (1) Nr. 11 DL-InfoV: where a professional liability insurance exists,
// the insurer's name and address and its territorial scope; it exists where
// it is compulsory (the professions' laws; a PartG mbB must be insured to
// limit its liability, § 8 (4) PartGG) and wherever an insurer or a scope is
// given. The DL-InfoV binds service providers only (§ 1 DL-InfoV): not a
// private person, and not health care or notaries, which Art. 2 (2) f and l
// of Directive 2006/123/EC leave out; to those the insurance is offered.
bool insuranceDemanded(const CompanyDetailTexts& details) {
  if (imprintLaw(details) == ImprintLaw::PrivateSite) return false;
  const Profession* profession = professionGiven(details);
  if (profession && !profession->servicesInformation) return false;
  const bool compulsory = storedForm(details[LegalForm]) == kPartGmbB ||
                          (profession && profession->compulsoryInsurance);
  return compulsory || !details[Insurer].empty() || !details[InsuranceScope].empty();
}

std::vector<Duty> dutiesOf(const FieldTexts& fields, const CompanyDetailTexts& details) {
  std::vector<Duty> duties{providerDuty(fields, details)};
  if (const Profession* profession = professionGiven(details))
    duties.push_back(professionDuty(*profession));
  if (insuranceDemanded(details))
    duties.push_back({"die Berufshaftpflichtversicherung",
                      "the liability insurance",
                      {{}, {Insurer, InsuranceScope}}});
  // § 36 (1) Nr. 2 VSBG: the board a provider takes part before.
  if (details[Disputes] == kDisputesBoard)
    duties.push_back({"die Verbraucherschlichtung", "consumer arbitration", {{}, {DisputeBoard}}});
  return duties;
}

bool germanIn(std::string_view code) {
  return (code.empty() ? i18n::desktopLanguage() : std::string(code)) == "de";
}

// A pattern's "{}" replaced by the text.
std::string filledIn(const std::string& pattern, std::string_view text) {
  const auto braces = pattern.find("{}");
  if (braces == std::string::npos) return pattern + std::string(text);
  return pattern.substr(0, braces) + std::string(text) + pattern.substr(braces + 2);
}

std::string startingUpper(std::string sentence) {
  if (!sentence.empty())
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  return sentence;
}

}  // namespace

std::string_view germanCapitalName(std::string_view legalForm) {
  const LegalFormEntry* form = findLegalForm(legalForm);
  return form && !form->capitalName.empty() ? form->capitalName : "Kapital";
}

std::string_view liquidationSuffix(std::string_view legalForm, bool german) {
  if (!german) return "in liquidation";
  return storedForm(legalForm) == "AG" ? "in Abwicklung" : "in Liquidation";
}

ImprintLaw imprintLaw(const CompanyDetailTexts& details) {
  return storedForm(details[LegalForm]) == kPrivatePerson ? ImprintLaw::PrivateSite
                                                          : ImprintLaw::BusinessSite;
}

bool detailApplies(CompanyDetail detail, const CompanyDetailTexts& details) {
  const LegalFormEntry* form = findLegalForm(details[LegalForm]);
  const bool hasCapital = !form || !form->capitalName.empty();
  switch (detail) {
    case ShareCapital:
    case ContributionsPaidIn:
      return hasCapital;
    case OutstandingContributions:
      return hasCapital && details[ContributionsPaidIn] != kPaidInAll;
    case DisputeBoard:
      return details[Disputes] == kDisputesBoard;
    default:
      return true;
  }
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
    sentence += filledIn(
        sentence.empty() ? Language::langStillMissingFor(code) : Language::langAlsoMissingFor(code),
        items.provider);
    for (std::size_t i = 0; i < items.labels.size(); ++i)
      sentence += (i > 0 ? ", " : "") + items.labels[i];
  }
  return sentence;
}

std::string providerName(const FieldTexts& fields, const CompanyDetailTexts& details,
                         std::string_view code) {
  const Duty duty = providerDuty(fields, details);
  return std::string(germanIn(code) ? duty.german : duty.english);
}

std::string mandatoryStatus(const FieldTexts& fields, const CompanyDetailTexts& details,
                            std::string_view code) {
  const std::string missing = missingSentence(missingItems(fields, details, code), code);
  if (!missing.empty()) return missing;
  return filledIn(Language::langAllMandatoryGivenFor(code), providerName(fields, details, code));
}

std::string mandatoryStatusSentence(const FieldTexts& fields, const CompanyDetailTexts& details,
                                    std::string_view code) {
  const bool complete = missingItems(fields, details, code).empty();
  return startingUpper(mandatoryStatus(fields, details, code)) + (complete ? "." : "");
}

std::string recommendation(const CompanyDetailTexts& details, std::string_view code) {
  // The privacy notice is not part of the imprint, but every website that
  // logs access data owes one (Art. 13 GDPR), and the imprint's privacy
  // paragraph can point to it only by its address.
  if (!details[PrivacyUrl].empty()) return {};
  return filledIn(Language::langRecommended(code), detailLabel(PrivacyUrl, code));
}

std::string detailHelpFor(CompanyDetail detail, const CompanyDetailTexts& details,
                          std::string_view code) {
  const LegalFormEntry* form = findLegalForm(details[LegalForm]);
  const bool german = germanIn(code);
  const Profession* profession = professionGiven(details);
  switch (detail) {
    case LegalForm:
      if (form) return std::string(german ? form->germanName : form->englishName);
      if (!details[LegalForm].empty()) return Language::langHelpLegalFormUnknown(code);
      break;
    case ShareCapital:
    case ContributionsPaidIn:
    case OutstandingContributions:
      if (form && form->capitalName.empty())
        return filledIn(Language::langDoesNotApplyTo(code),
                        german ? form->germanProvider : form->englishProvider);
      break;
    // A form without a register leaves the register fields to those
    // entered in one anyway, and says so.
    case RegisterType:
      if (form)
        return form->registerName.empty() ? Language::langHelpRegisterOptional(code)
                                          : Language::langHelpRegisterByForm(code);
      break;
    case RegisterCourt:
    case RegisterNumber:
      if (form && form->registerName.empty()) return Language::langHelpRegisterOptional(code);
      break;
    case SupervisoryAuthority:
      if (profession && profession->supervisoryAuthorityHelp)
        return profession->supervisoryAuthorityHelp(code);
      break;
    case Insurer:
    case InsuranceScope:
      if (profession && !profession->servicesInformation)
        return Language::langHelpInsuranceOffered(code);
      break;
    default:
      break;
  }
  return detailHelp(detail, code);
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
