// What the law asks of each kind of provider: the missing list and the copy
// message for typical providers, every legal form and duty with each of its
// mandatory items left out, and the wording in both languages.
#include "imprint/ProviderRules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "imprint/BusinessId.h"
#include "imprint/CopyMessage.h"
#include "imprint/Labels.h"
#include "imprint/TypicalRecord.h"

using imprint::CompanyDetailTexts;
using imprint::FieldTexts;
using testing_imprint::company;
using testing_imprint::person;
using testing_imprint::with;

namespace {

// Builds the details of a registered provider with the given legal form and register type, plus
// sample representatives, register court and number. The first test expects this set alone to
// leave nothing missing for a GmbH or an e. V.
CompanyDetailTexts registered(const char* form, const char* registerName) {
  return with({{imprint::LegalForm, form},
               {imprint::Representatives, "Erika Mustermann"},
               {imprint::RegisterType, registerName},
               {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
               {imprint::RegisterNumber, "12345"}});
}

// Takes the details by value and overwrites each listed detail with its text, so a later entry
// wins over an earlier one. An empty text, as in the GmbH row below, clears a detail that
// registered filled in.
CompanyDetailTexts plus(
    CompanyDetailTexts details,
    std::initializer_list<std::pair<imprint::CompanyDetail, std::string>> more) {
  for (const auto& [detail, text] : more) details[detail] = text;
  return details;
}

// One row of the sentence table: a label for the failure trace, the fields and details passed to
// missingItems, and the English sentence expected for them.
struct Provider {
  const char* name;
  FieldTexts fields;
  CompanyDetailTexts details;
  std::string missing;  // what the tab's list says, in English; empty when complete
};

// An empty expected sentence marks a provider with nothing missing. The first test then expects
// the copy message to report that every mandatory detail is given.
const std::string kComplete;

// Rows cover each kind of provider the sentence can name. Some rows give no legal form: a person's
// name alone is complete, a bare trading name is treated as a sole trader's, and a name ending in
// GmbH is treated as a GmbH. Representatives plus a register ask for the legal form itself. A form
// that is not on the list asks nothing. Several open duties are joined with "; ", each group
// naming its own provider, as in the architect row.
const Provider kRuleProviders[] = {
    {"sole trader with nothing but a name and a phone",
     with({{imprint::FirstName, "Erika"},
           {imprint::LastName, "Mustermann"},
           {imprint::Phone, "+49 30 1"}}),
     with({{imprint::LegalForm, "Einzelunternehmen"}}),
     "still missing for a sole trader: Street, ZIP, City, Contact e-mail"},
    {"sole trader complete, phone and country left out", person(),
     with({{imprint::LegalForm, "Einzelunternehmen"}}), kComplete},
    {"sole trader who names a register", person(),
     with({{imprint::LegalForm, "Einzelunternehmen"}, {imprint::RegisterCourt, "AG Musterstadt"}}),
     "still missing for a sole trader: Register, Register number"},
    {"freelancer", person(), with({{imprint::LegalForm, "Freier Beruf"}}), kComplete},
    {"freelancer without a last name",
     with({{imprint::FirstName, "Erika"},
           {imprint::Street, "Musterweg 1"},
           {imprint::ZIP, "12345"},
           {imprint::City, "Musterstadt"},
           {imprint::Email, "erika@example.com"}}),
     with({{imprint::LegalForm, "Freier Beruf"}}), "still missing for a freelancer: Last name"},
    {"private person with nothing",
     {},
     with({{imprint::LegalForm, "Privatperson"}}),
     "still missing for a private person: First name, Last name, Street, ZIP, City"},
    {"private person complete", person(), with({{imprint::LegalForm, "Privatperson"}}), kComplete},
    {"e. K. without its owner and register", company("Muster Shop"),
     with({{imprint::LegalForm, "e.K."}}),
     "still missing for a registered merchant: First name, Last name, Register, Register court, "
     "Register number"},
    {"GmbH complete with the optional fields empty", company("Muster"),
     registered("GmbH", "Handelsregister"), kComplete},
    {"GmbH without address, e-mail and representatives", with({{imprint::Company, "Muster"}}),
     plus(registered("GmbH", "Handelsregister"), {{imprint::Representatives, ""}}),
     "still missing for a GmbH: Street, ZIP, City, Contact e-mail, Represented by"},
    {"e. V. whose name ends in e.V.", company("Sportverein Musterstadt e.V."),
     registered("e. V.", "Vereinsregister"), kComplete},
    {"PartG mbB of lawyers without an insurer", company("Muster & Partner Rechtsanwälte"),
     plus(registered("PartG mbB", "Partnerschaftsregister"),
          {{imprint::ProfessionTitle, "Rechtsanwältin"},
           {imprint::ProfessionState, "Deutschland"},
           {imprint::Chamber, "Rechtsanwaltskammer Musterstadt"},
           {imprint::ProfessionRules, "BRAO, BORA"},
           {imprint::ProfessionRulesUrl, "https://www.brak.de"}}),
     "still missing for the liability insurance: Professional liability insurer, Territorial "
     "scope of the insurance"},
    {"architect with title alone", person(),
     with({{imprint::LegalForm, "Freier Beruf"}, {imprint::ProfessionTitle, "Architektin"}}),
     "still missing for a regulated profession: Conferred in (state), Chamber, Professional "
     "rules, Where the rules can be read; for the liability insurance: Professional liability "
     "insurer, Territorial scope of the insurance"},
    {"other profession: no chamber, no insurer", person(),
     with({{imprint::LegalForm, "Freier Beruf"},
           {imprint::ProfessionTitle, "Lebensmittelchemikerin"},
           {imprint::ProfessionState, "Deutschland"}}),
     "still missing for a regulated profession: Professional rules, Where the rules can be read"},
    {"no form, a person's name", person(), {}, kComplete},
    {"no form and nothing given",
     {},
     {},
     "still missing for the provider: First name, Last name, Street, ZIP, City, Contact e-mail"},
    {"no form, a trading name that says none: a sole trader's",
     company("Muster Webdesign"),
     {},
     "still missing for a sole trader: First name, Last name"},
    {"no form, a trading name with representatives and a register: a company's",
     company("Muster Webdesign"),
     with({{imprint::Representatives, "Erika Mustermann"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"}}),
     "still missing for the provider: Legal form, Register, Register number"},
    {"no form, a company name ending in GmbH",
     company("Muster GmbH"),
     {},
     "still missing for a GmbH: Represented by, Register, Register court, Register number"},
    {"a form the list does not know", company("Muster Stiftung"),
     with({{imprint::LegalForm, "Stiftung"}}), kComplete},
    {"board chosen but not named", person(),
     with({{imprint::LegalForm, "Einzelunternehmen"}, {imprint::Disputes, "board"}}),
     "still missing for consumer arbitration: Arbitration board: name, address, website"},
};

// For every row the missing sentence must match. The copy message must be "HTML copied; " followed
// by that same sentence, or by "for <providerName>, every mandatory detail is given" when the row
// expects an empty sentence.
TEST(ProviderRules, EachProviderIsToldWhatTheLawStillAsksOrThatNothingIsMissing) {
  for (const Provider& provider : kRuleProviders) {
    // The loop runs every row inside one test, so the trace names the row behind each failure.
    SCOPED_TRACE(provider.name);
    const auto missing = imprint::missingItems(provider.fields, provider.details, "en");
    EXPECT_EQ(imprint::missingSentence(missing, "en"), provider.missing);
    const std::string complete =
        "for " + imprint::providerName(provider.fields, provider.details, "en") +
        ", every mandatory detail is given";
    EXPECT_EQ(imprint::copiedMessage(provider.fields, provider.details, "en"),
              "HTML copied; " + (provider.missing.empty() ? complete : provider.missing));
  }
}

// The third argument selects the language of the message. A complete GmbH is named "eine GmbH",
// and the empty record is named "den Anbieter", mirroring the English rows.
TEST(ProviderRules, TheCopyMessageSpeaksTheProgramLanguage) {
  const auto gmbh = registered("GmbH", "Handelsregister");
  EXPECT_EQ(imprint::copiedMessage(company("Muster"), gmbh, "de"),
            "HTML kopiert; für eine GmbH sind alle Pflichtangaben vorhanden");
  EXPECT_EQ(imprint::copiedMessage(with({{imprint::Company, "Muster"}}), gmbh, "de"),
            "HTML kopiert; für eine GmbH fehlt noch: Straße, PLZ, Ort, Kontakt-E-Mail");
  EXPECT_EQ(imprint::copiedMessage({}, {}, "de"),
            "HTML kopiert; für den Anbieter fehlt noch: Vorname, Nachname, Straße, PLZ, Ort, "
            "Kontakt-E-Mail");
}

// One duty, checked three ways by the test below: with only the triggering details, with
// everything filled in, and with each mandatory item removed in turn.
struct RuleCase {
  std::string provider;                // as the missing list names it
  FieldTexts fields;                   // what the other duties need
  CompanyDetailTexts given;            // what makes the duty apply
  std::vector<std::string> mandatory;  // the labels missing when nothing else is given
};

// A details set holding only the legal form, so each form-based rule starts with every field
// empty.
CompanyDetailTexts legalForm(const char* form) { return with({{imprint::LegalForm, form}}); }

// Postal address and contact e-mail, expected for every form row except the private person, whose
// list below has no e-mail.
const std::vector<std::string> kAddress = {"Street", "ZIP", "City", "Contact e-mail"};

// Appends more to a copy of names. The order matters because the tests compare label vectors
// element by element.
std::vector<std::string> labels(std::vector<std::string> names,
                                const std::vector<std::string>& more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// Company, address, e-mail, Represented by, and the register triple: the full list for most legal
// forms. The e. K. row swaps Represented by for the owner's first and last name, and the GbR row
// drops the register.
const auto kRegistered =
    labels(labels({"Company"}, kAddress),
           {"Represented by", "Register", "Register court", "Register number"});
const auto kPerson = labels({"First name", "Last name"}, kAddress);
const std::vector<std::string> kPrivatePerson = {"First name", "Last name", "Street", "ZIP",
                                                 "City"};

// The rows that give a legal form must appear in the order and number of legalFormNames(), because
// the duty test collects their forms in table order and compares the two lists. Rows without a
// form start from person(), so only the profession, insurance or arbitration duty is left open.
const RuleCase kRules[] = {
    {"a GmbH", {}, legalForm("GmbH"), kRegistered},
    {"a UG (haftungsbeschränkt)", {}, legalForm("UG (haftungsbeschränkt)"), kRegistered},
    {"an AG", {}, legalForm("AG"), kRegistered},
    {"a GmbH & Co. KG", {}, legalForm("GmbH & Co. KG"), kRegistered},
    {"a KG", {}, legalForm("KG"), kRegistered},
    {"an OHG", {}, legalForm("OHG"), kRegistered},
    {"a registered merchant",
     {},
     legalForm("e. K."),
     labels(labels({"Company", "First name", "Last name"}, kAddress),
            {"Register", "Register court", "Register number"})},
    {"a registered cooperative", {}, legalForm("eG"), kRegistered},
    {"a registered association", {}, legalForm("e. V."), kRegistered},
    {"a partnership company", {}, legalForm("PartG"), kRegistered},
    {"a PartG mbB", {}, legalForm("PartG mbB"), kRegistered},
    {"a registered civil-law partnership", {}, legalForm("eGbR"), kRegistered},
    {"a civil-law partnership",
     {},
     legalForm("GbR"),
     labels(labels({"Company"}, kAddress), {"Represented by"})},
    {"a sole trader", {}, legalForm("Einzelunternehmen"), kPerson},
    {"a freelancer", {}, legalForm("Freier Beruf"), kPerson},
    {"a private person", {}, legalForm("Privatperson"), kPrivatePerson},
    {"a regulated profession",
     person(),
     with({{imprint::ProfessionTitle, "Steuerberater"}}),
     {"Conferred in (state)", "Chamber", "Professional rules", "Where the rules can be read"}},
    {"a regulated profession",
     person(),
     with({{imprint::ProfessionTitle, "Zahnärztin"}}),
     {"Conferred in (state)", "Chamber", "Professional rules", "Where the rules can be read",
      "Supervisory authority"}},
    {"a regulated profession",
     person(),
     with({{imprint::ProfessionTitle, "Heilpraktiker"}}),
     {"Conferred in (state)", "Professional rules", "Where the rules can be read",
      "Supervisory authority"}},
    {"the liability insurance",
     person(),
     with({{imprint::ProfessionTitle, "Architektin"}}),
     {"Professional liability insurer", "Territorial scope of the insurance"}},
    {"the liability insurance",
     person(),
     with({{imprint::Insurer, "Muster Versicherung AG"}}),
     {"Territorial scope of the insurance"}},
    {"consumer arbitration",
     person(),
     with({{imprint::Disputes, "board"}}),
     {"Arbitration board: name, address, website"}},
};

// The items named for one provider, none when it lacks nothing.
std::vector<std::string> namedFor(const std::string& provider, const FieldTexts& fields,
                                  const CompanyDetailTexts& details) {
  // Returns the labels of the first group whose provider text matches exactly, such as "a GmbH".
  // Matching is by the English article-plus-name, so the rule table must spell providers as
  // missingItems does.
  for (const auto& items : imprint::missingItems(fields, details, "en"))
    if (items.provider == provider) return items.labels;
  return {};
}

// The forms vector gathers the legal forms of kRules in table order for the final comparison.
TEST(ProviderRules, EachDutyListsItsMandatoryItemsUntilTheyAreGiven) {
  std::vector<std::string> forms;
  for (const auto& rule : kRules) {
    SCOPED_TRACE(rule.provider);
    // With nothing but the triggering details, the group for this provider must list exactly the
    // mandatory labels, in order.
    EXPECT_EQ(namedFor(rule.provider, rule.fields, rule.given), rule.mandatory);

    // Everything given: nothing is missing for anyone.
    FieldTexts fields = rule.fields;
    // Every empty field and detail becomes "x", including the legal form when the rule gives none.
    // With everything given, missingItems must return no group for any provider.
    CompanyDetailTexts details = rule.given;
    for (auto& text : fields)
      if (text.empty()) text = "x";
    for (auto& text : details)
      if (text.empty()) text = "x";
    EXPECT_TRUE(imprint::missingItems(fields, details, "en").empty());

    // One item short: that one alone is named.
    for (const std::string& label : rule.mandatory) {
      FieldTexts shortFields = fields;
      CompanyDetailTexts shortDetails = details;
      for (std::size_t f = 0; f < imprint::kFieldCount; ++f)
        if (imprint::fieldLabel(imprint::Field(f), "en") == label) shortFields[f].clear();
      for (std::size_t d = 0; d < imprint::kCompanyDetailCount; ++d)
        if (imprint::detailLabel(imprint::CompanyDetail(d), "en") == label) shortDetails[d].clear();
      const auto oneShort = imprint::missingItems(shortFields, shortDetails, "en");
      // ASSERT rather than EXPECT because the next line reads oneShort[0]. A failure here ends the
      // whole test, not just this rule.
      ASSERT_EQ(oneShort.size(), 1u) << label;
      EXPECT_EQ(oneShort[0].labels, std::vector<std::string>{label});
    }
    // Only rows that give a legal form add to forms, so profession, insurance and arbitration rows
    // do not take part in the list comparison.
    if (rule.given[imprint::LegalForm].size()) forms.push_back(rule.given[imprint::LegalForm]);
  }
  // The tab offers exactly the forms the rules know.
  EXPECT_EQ(
      std::vector<std::string>(imprint::legalFormNames().begin(), imprint::legalFormNames().end()),
      forms);
}

// A GmbH with company() fields and only the register details filled asks for nothing more.
TEST(ProviderRules, OptionalFieldsAreNeverNamed) {
  // Phone, country, consulting, hosting and every optional detail empty.
  const auto missing =
      imprint::missingItems(company("Muster"), registered("GmbH", "Handelsregister"), "en");
  EXPECT_TRUE(missing.empty());
  // A doctor's insurance is offered, not asked; a statement on consumer
  // disputes asks nothing more.
  EXPECT_TRUE(imprint::missingItems(person(),
                                    with({{imprint::ProfessionTitle, "Arzt"},
                                          {imprint::ProfessionState, "Deutschland"},
                                          {imprint::Chamber, "Ärztekammer"},
                                          {imprint::ProfessionRules, "BO"},
                                          {imprint::ProfessionRulesUrl, "https://example.com"},
                                          {imprint::SupervisoryAuthority, "KV"},
                                          {imprint::Disputes, "none"}}),
                                    "en")
                  .empty());
}

// A GmbH that is also a tax adviser has two open duties. The expected sentence lists the GmbH
// group before the regulated-profession group. missingItems is called with the same language as
// missingSentence, so the labels come out in that language as well.
TEST(ProviderRules, TheMissingSentenceNamesEachProviderInTheProgramLanguage) {
  const FieldTexts fields = company("Muster");
  const CompanyDetailTexts details = with({{imprint::LegalForm, "GmbH"},
                                           {imprint::ProfessionTitle, "Steuerberater"},
                                           {imprint::Representatives, "A"},
                                           {imprint::RegisterType, "Handelsregister"},
                                           {imprint::RegisterCourt, "B"},
                                           {imprint::ProfessionState, "Deutschland"},
                                           {imprint::Chamber, "C"},
                                           {imprint::ProfessionRules, "D"},
                                           {imprint::Insurer, "E"},
                                           {imprint::InsuranceScope, "F"}});
  EXPECT_EQ(imprint::missingSentence(imprint::missingItems(fields, details, "en"), "en"),
            "still missing for a GmbH: Register number; for a regulated profession: Where the "
            "rules can be read");
  EXPECT_EQ(imprint::missingSentence(imprint::missingItems(fields, details, "de"), "de"),
            "für eine GmbH fehlt noch: Registernummer; für einen reglementierten Beruf: "
            "Regelungen einsehbar unter");
  // An empty list yields an empty sentence, which is what the kComplete rows of the first table
  // rely on.
  EXPECT_EQ(imprint::missingSentence({}, "en"), "");
}

// From the cases: "DE", in either case, then nine digits, a hyphen that may have spaces around it,
// and five digits. Any other country prefix, a missing or extra digit, a letter among the digits,
// an underscore instead of the hyphen, or an empty text fails.
TEST(ProviderRules, BusinessIdsLookLikeDENineDigitsHyphenFiveDigits) {
  const std::pair<const char*, bool> cases[] = {
      {"DE123456789-00001", true},  {"de123456789-00001", true},  {"DE123456789 - 00001", true},
      {"DE123456789", false},       {"DE12345678-00001", false},  {"DE123456789-0001", false},
      {"AT123456789-00001", false}, {"DE123456789_00001", false}, {"", false},
      {"DE12345678X-00001", false},
  };
  for (const auto& [text, looksRight] : cases)
    EXPECT_EQ(imprint::looksLikeBusinessId(text), looksRight) << text;
}

// Known German register names map to English ones, and an unknown name is returned unchanged. Five
// register names are known.
TEST(ProviderRules, RegistersAreStoredByTheirGermanNames) {
  EXPECT_EQ(imprint::englishRegisterName("Handelsregister"), "Commercial register");
  EXPECT_EQ(imprint::englishRegisterName("Vereinsregister"), "Register of associations");
  EXPECT_EQ(imprint::englishRegisterName("Musterregister"), "Musterregister");
  EXPECT_EQ(imprint::registerNames().size(), 5u);
}

}  // namespace

namespace {

// The fields the Imprint tab marks are those the missing list names when
// they are empty, and they stay marked once filled in.
TEST(ProviderRules, TheRequiredFieldsAreThoseTheMissingListNamesWhenEmpty) {
  for (const auto& rule : kRules) {
    if (rule.given[imprint::LegalForm].empty()) continue;  // the form decides the holder
    SCOPED_TRACE(rule.provider);
    // Every empty field is filled with "x". requiredFields must give the same list for the filled
    // and the unfilled record, so a field's mark does not depend on its own text.
    FieldTexts filled = rule.fields;
    for (auto& text : filled)
      if (text.empty()) text = "x";
    const std::vector<imprint::Field> required = imprint::requiredFields(filled, rule.given);
    EXPECT_EQ(imprint::requiredFields(rule.fields, rule.given), required);
    // Clears one field at a time. That field must be in the required list exactly when its English
    // label appears in some group of missingItems.
    for (std::size_t f = 0; f < imprint::kFieldCount; ++f) {
      FieldTexts oneEmpty = filled;
      oneEmpty[f].clear();
      bool named = false;
      for (const auto& items : imprint::missingItems(oneEmpty, rule.given, "en"))
        for (const std::string& label : items.labels)
          named = named || label == imprint::fieldLabel(imprint::Field(f), "en");
      EXPECT_EQ(std::ranges::find(required, imprint::Field(f)) != required.end(), named)
          << imprint::fieldLabel(imprint::Field(f), "en");
    }
  }
  // Without a company name or form, a person: first and last name.
  const auto person = imprint::requiredFields({}, {});
  EXPECT_EQ(person, (std::vector<imprint::Field>{imprint::FirstName, imprint::LastName,
                                                 imprint::Street, imprint::ZIP, imprint::City,
                                                 imprint::Email}));
}

}  // namespace
