#include "imprint/CompanyDetailLines.h"

#include "i18n/Language.h"
#include "imprint/Professions.h"
#include "imprint/ProviderRules.h"
#include "imprint/Templates.h"
#include "imprint/VatId.h"

namespace imprint {
namespace {

// The imprint's own wording of the lines that name a law or make a
// statement, in German and English; the other lines carry their field's label.
struct Wording {
  std::string_view vatId;         // a German VAT ID, issued under § 27a UStG
  std::string_view foreignVatId;  // another state's
  std::string_view shareCapital;  // English only: the German name depends on the legal form
  std::string_view outstandingContributions;
  std::string_view businessId;
  std::string_view professionTitle;
  std::string_view conferredIn;
  std::string_view chamber;
  std::string_view rules;
  std::string_view rulesAt;       // after the rules' names
  std::string_view rulesAtAlone;  // when only the address is given
  std::string_view insurer;
  std::string_view insuranceScope;
  std::string_view noDisputes;
  std::string_view disputeBoard;
  std::string_view owner;  // before a registered merchant's name
};

constexpr Wording kGerman{
    "Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG",
    "Umsatzsteuer-Identifikationsnummer",
    {},
    "Gesamtbetrag der ausstehenden Einlagen",
    "Wirtschafts-Identifikationsnummer gemäß § 139c AO",
    "Berufsbezeichnung",
    "verliehen in",
    "Zuständige Kammer",
    "Berufsrechtliche Regelungen",
    "einsehbar unter",
    "Berufsrechtliche Regelungen einsehbar unter",
    "Berufshaftpflichtversicherung",
    "Räumlicher Geltungsbereich der Versicherung",
    "Wir sind nicht bereit und nicht verpflichtet, an Streitbeilegungsverfahren vor einer "
    "Verbraucherschlichtungsstelle teilzunehmen.",
    "Wir nehmen an Streitbeilegungsverfahren vor folgender Verbraucherschlichtungsstelle teil",
    "Inhaber/in",
};

constexpr Wording kEnglish{
    "VAT identification number according to § 27a UStG",
    "VAT identification number",
    "Share capital",
    "Total of contributions not yet paid in",
    "Business identification number according to § 139c AO",
    "Professional title",
    "conferred in",
    "Competent chamber",
    "Professional rules",
    "available at",
    "Professional rules available at",
    "Professional liability insurance",
    "Territorial scope of the insurance",
    "We are neither willing nor obliged to take part in dispute resolution proceedings before a "
    "consumer arbitration board.",
    "We take part in dispute resolution proceedings before the following consumer arbitration "
    "board",
    "Owner",
};

// Court and number share a line.
constexpr std::string_view kRegisterSeparator = " · ";

void addLine(std::string& lines, std::string_view label, const std::string& text) {
  if (text.empty()) return;
  lines.append("\n").append(label).append(": ").append(text);
}

// "Handelsregister: Amtsgericht Musterstadt, HRB 12345" when the register is
// named; without it, as before registers could be named: court and number,
// each with its label.
void addRegisterLine(std::string& lines, const CompanyDetailTexts& details, bool german,
                     std::string_view code) {
  const std::string& court = details[RegisterCourt];
  const std::string& number = details[RegisterNumber];
  if (court.empty() && number.empty()) return;
  if (!details[RegisterType].empty()) {
    const std::string_view type = details[RegisterType];
    lines.append("\n").append(german ? type : englishRegisterName(type)).append(": ");
    lines.append(court).append(!court.empty() && !number.empty() ? ", " : "").append(number);
    return;
  }
  addLine(lines, Language::langRegisterCourt(code), court);
  if (number.empty()) return;
  lines += court.empty() ? std::string_view("\n") : kRegisterSeparator;
  lines.append(Language::langRegisterNumber(code)).append(": ").append(number);
}

// "Berufsbezeichnung: Rechtsanwältin (verliehen in der Bundesrepublik
// Deutschland)", as the title is stated in practice.
void addProfessionLines(std::string& lines, const CompanyDetailTexts& details, const Wording& words,
                        bool german) {
  const std::string& title = details[ProfessionTitle];
  const std::string_view state = conferringState(details[ProfessionState], german);
  if (!title.empty()) {
    lines.append("\n").append(words.professionTitle).append(": ").append(title);
    if (!state.empty())
      lines.append(" (").append(words.conferredIn).append(" ").append(state) += ')';
  } else if (!state.empty()) {
    lines.append("\n").append(words.professionTitle).append(" ").append(words.conferredIn);
    lines.append(" ").append(state);
  }
  addLine(lines, words.chamber, details[Chamber]);
  const std::string& rules = details[ProfessionRules];
  const std::string& address = details[ProfessionRulesUrl];
  if (!rules.empty()) {
    lines.append("\n").append(words.rules).append(": ").append(rules);
    if (!address.empty()) lines.append(", ").append(words.rulesAt).append(": ").append(address);
  } else {
    addLine(lines, words.rulesAtAlone, address);
  }
}

void addDisputesLine(std::string& lines, const CompanyDetailTexts& details, const Wording& words) {
  if (details[Disputes] == kDisputesNone)
    lines.append("\n").append(words.noDisputes);
  else if (details[Disputes] == kDisputesBoard)
    addLine(lines, words.disputeBoard, details[DisputeBoard]);
}

}  // namespace

std::string companyDetailLines(const CompanyDetailTexts& details, ImprintLanguage language) {
  // The lines carry the fields' labels in the imprint's language.
  const bool german = language == ImprintLanguage::German;
  const std::string_view code = german ? "de" : "en";
  const Wording& words = german ? kGerman : kEnglish;
  std::string lines;
  addLine(lines, Language::langRepresentatives(code), details[Representatives]);
  addRegisterLine(lines, details, german, code);
  addLine(lines, isGermanVatId(details[VatId]) ? words.vatId : words.foreignVatId, details[VatId]);
  addLine(lines, Language::langSupervisoryAuthority(code), details[SupervisoryAuthority]);
  addLine(lines, Language::langResponsible(code), details[Responsible]);
  // A form without a share capital publishes none (ProviderRules), nor an
  // outstanding total once every contribution is paid in.
  if (detailApplies(ShareCapital, details))
    addLine(lines, german ? germanCapitalName(details[LegalForm]) : words.shareCapital,
            details[ShareCapital]);
  if (detailApplies(OutstandingContributions, details))
    addLine(lines, words.outstandingContributions, details[OutstandingContributions]);
  addLine(lines, words.businessId, details[BusinessId]);
  addProfessionLines(lines, details, words, german);
  addLine(lines, words.insurer, details[Insurer]);
  addLine(lines, words.insuranceScope, details[InsuranceScope]);
  addDisputesLine(lines, details, words);
  return lines;
}

std::string companyWithLegalForm(const std::string& company, const CompanyDetailTexts& details,
                                 ImprintLanguage language) {
  if (company.empty()) return company;
  std::string line = company;
  const std::string& form = details[LegalForm];
  // A person's form is not part of any name, and a name that already ends
  // in its legal form keeps it once.
  const LegalFormEntry* known = findLegalForm(form);
  const bool written = known ? known->writtenAfterName : !form.empty();
  if (written && !endsWithLegalForm(line, form)) line.append(" ").append(form);
  if (details[InLiquidation] == kTicked)
    line.append(" ").append(liquidationSuffix(form, language == ImprintLanguage::German));
  return line;
}

void nameTheOwner(FieldTexts& names, const CompanyDetailTexts& details, ImprintLanguage language) {
  const LegalFormEntry* form = findLegalForm(details[LegalForm]);
  if (!form || form->holder != Holder::Merchant) return;
  std::string& first = names[FirstName].empty() ? names[LastName] : names[FirstName];
  if (first.empty()) return;
  const Wording& words = language == ImprintLanguage::German ? kGerman : kEnglish;
  first.insert(0, std::string(words.owner) + ": ");
}

}  // namespace imprint
