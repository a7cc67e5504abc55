// What the law asks of each kind of provider, and no more: for each typical
// provider with its details complete, the status names the provider, each
// mandatory item left out alone is named alone, the heading cites the law
// that applies, and the copied imprint publishes what applies to the form and
// nothing that does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "imprint/CopyMessage.h"
#include "imprint/Labels.h"
#include "imprint/ProviderRules.h"
#include "imprint/Rendering.h"
#include "imprint/TypicalRecord.h"

using imprint::CompanyDetailTexts;
using imprint::FieldTexts;
using testing_imprint::company;
using testing_imprint::person;
using testing_imprint::with;

namespace {

// Takes the fields by value, overwrites the listed ones and returns the copy, so the shared record
// is left untouched.
FieldTexts plusFields(FieldTexts fields,
                      std::initializer_list<std::pair<imprint::Field, std::string>> more) {
  for (const auto& [field, text] : more) fields[field] = text;
  return fields;
}

// The English labels a natural person is asked for when all of them are left empty. A company
// gives its company name in place of a first and last name.
const std::vector<std::string> kPersonAsked = {"First name", "Last name", "Street",
                                               "ZIP",        "City",      "Contact e-mail"};
const std::vector<std::string> kCompanyAsked = {"Company", "Street", "ZIP", "City",
                                                "Contact e-mail"};
// Forms with a register are asked for all three register items together.
const std::vector<std::string> kRegister = {"Register", "Register court", "Register number"};

// Concatenates the lists in order. The order does not matter because the test sorts both sides
// before comparing them.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// What a regulated profession is asked for besides its title.
const std::vector<std::string> kProfession = {"Conferred in (state)", "Chamber",
                                              "Professional rules", "Where the rules can be read"};

// One typical provider, with its expected status, its mandatory items and its German copy.
struct GuidanceCase {
  const char* name;
  FieldTexts fields;
  CompanyDetailTexts details;  // complete, and with some that do not apply
  std::string english, german;  // the provider as the list names it
  std::vector<std::string> asked;  // exactly what the law asks of it (English labels)
  // Chooses the legal basis the heading must cite.
  bool privateSite;
  std::vector<std::string> published;    // in the German copy
  std::vector<std::string> unpublished;  // never in it
};

// Some details here do not apply, such as a capital for a sole trader or an e. V., and must be
// neither asked nor published. The "e. K." line shows the form after the company name and an owner
// line. The private blog has no e-mail and must not ask for one. The doctor is offered an insurer
// but not asked for one, while the alternative practitioner is asked for no chamber. The AG in
// liquidation adds "in Abwicklung" after the name.
const GuidanceCase kGuidanceCases[] = {
    {"sole trader with a trading name and no form, insured of its own accord",
     plusFields(person(), {{imprint::Company, "Muster Webdesign"}}),
     with({{imprint::Insurer, "Muster Versicherung AG, Musterstadt"},
           {imprint::InsuranceScope, "Deutschland"}}),
     "a sole trader", "ein Einzelunternehmen",
     joined({kPersonAsked, {"Professional liability insurer", "Territorial scope of the insurance"}}),
     false,
     {"<br>Muster Webdesign<br>Erika Mustermann<br>",
      "Berufshaftpflichtversicherung: Muster Versicherung AG, Musterstadt",
      "Räumlicher Geltungsbereich der Versicherung: Deutschland"},
     {}},
    {"sole trader who chose the form and typed a capital", person(),
     with({{imprint::LegalForm, "Einzelunternehmen"},
           {imprint::ShareCapital, "5.000 EUR"},
           {imprint::OutstandingContributions, "1.000 EUR"}}),
     "a sole trader", "ein Einzelunternehmen", kPersonAsked, false, {"<br>Erika Mustermann<br>"},
     {"Kapital", "5.000 EUR", "Einlagen", "1.000 EUR", "Einzelunternehmen"}},
    {"freelancer", person(),
     with({{imprint::LegalForm, "Freier Beruf"}, {imprint::ShareCapital, "1 EUR"}}),
     "a freelancer", "einen freien Beruf", kPersonAsked, false, {"<br>Erika Mustermann<br>"},
     {"Kapital", "Freier Beruf"}},
    {"e. K.", plusFields(company("Muster Shop"), {{imprint::FirstName, "Erika"}, {imprint::LastName, "Mustermann"}}),
     with({{imprint::LegalForm, "e. K."},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "HRA 1"},
           {imprint::ShareCapital, "10.000 EUR"}}),
     "a registered merchant", "einen eingetragenen Kaufmann",
     joined({{"Company", "First name", "Last name", "Street", "ZIP", "City", "Contact e-mail"},
             kRegister}),
     false,
     {"<br>Muster Shop e. K.<br>Inhaber/in: Erika Mustermann<br>",
      "Handelsregister: Amtsgericht Musterstadt, HRA 1"},
     {"Kapital", "10.000 EUR"}},
    {"GmbH stating its capital, all paid in", company("Muster"),
     with({{imprint::LegalForm, "GmbH"},
           {imprint::Representatives, "Erika Mustermann"},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "HRB 1"},
           {imprint::ShareCapital, "25.000 EUR"},
           {imprint::ContributionsPaidIn, "all"}}),
     "a GmbH", "eine GmbH",
     joined({kCompanyAsked, {"Represented by"}, kRegister, {"Every cash contribution paid in?"}}),
     false, {"<br>Muster GmbH<br>", "<br>Stammkapital: 25.000 EUR<br>"}, {"Einlagen"}},
    {"UG with contributions outstanding", company("Muster UG (haftungsbeschränkt)"),
     with({{imprint::LegalForm, "UG (haftungsbeschränkt)"},
           {imprint::Representatives, "Erika Mustermann"},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "HRB 2"},
           {imprint::ShareCapital, "1.000 EUR"},
           {imprint::ContributionsPaidIn, "outstanding"},
           {imprint::OutstandingContributions, "500 EUR"}}),
     "a UG (haftungsbeschränkt)", "eine UG (haftungsbeschränkt)",
     // The total answers whether all is paid in: only the total is asked.
     joined({kCompanyAsked, {"Represented by"}, kRegister, {"Contributions not yet paid in (total)"}}),
     false,
     {"<br>Stammkapital: 1.000 EUR<br>Gesamtbetrag der ausstehenden Einlagen: 500 EUR<br>"}, {}},
    {"e. V.", company("Sportverein Musterstadt e. V."),
     with({{imprint::LegalForm, "e. V."},
           {imprint::Representatives, "Vorstand: Erika Mustermann"},
           {imprint::RegisterType, "Vereinsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "VR 3"},
           {imprint::ShareCapital, "100 EUR"}}),
     "a registered association", "einen eingetragenen Verein",
     joined({kCompanyAsked, {"Represented by"}, kRegister}), false,
     {"<br>Sportverein Musterstadt e. V.<br>", "Vereinsregister: Amtsgericht Musterstadt, VR 3"},
     {"Kapital"}},
    {"PartG mbB of lawyers", company("Muster und Partner Rechtsanwälte"),
     with({{imprint::LegalForm, "PartG mbB"},
           {imprint::Representatives, "Erika Mustermann, Max Muster"},
           {imprint::RegisterType, "Partnerschaftsregister"},
           {imprint::RegisterCourt, "Amtsgericht Essen"},
           {imprint::RegisterNumber, "PR 4"},
           {imprint::ProfessionTitle, "Rechtsanwältin"},
           {imprint::ProfessionState, "Deutschland"},
           {imprint::Chamber, "Rechtsanwaltskammer Hamm"},
           {imprint::ProfessionRules, "BRAO, BORA"},
           {imprint::ProfessionRulesUrl, "https://www.brak.de"},
           {imprint::Insurer, "Muster Versicherung AG, Musterstadt"},
           {imprint::InsuranceScope, "Europäische Union"}}),
     "a PartG mbB", "eine PartG mbB",
     joined({kCompanyAsked, {"Represented by"}, kRegister, kProfession,
             {"Professional liability insurer", "Territorial scope of the insurance"}}),
     false,
     {"<br>Muster und Partner Rechtsanwälte PartG mbB<br>",
      "Räumlicher Geltungsbereich der Versicherung: Europäische Union"},
     {"Aufsichtsbehörde"}},
    {"GbR", company("Muster GbR"),
     with({{imprint::LegalForm, "GbR"},
           {imprint::Representatives, "Erika Mustermann, Max Muster"},
           {imprint::ShareCapital, "2.000 EUR"}}),
     "a civil-law partnership", "eine GbR", joined({kCompanyAsked, {"Represented by"}}), false,
     {"<br>Muster GbR<br>", "Vertreten durch: Erika Mustermann, Max Muster"},
     {"Kapital", "Register"}},
    {"private blog", plusFields(person(), {{imprint::Email, ""}}),
     with({{imprint::LegalForm, "Privatperson"}}), "a private person", "eine Privatperson",
     {"First name", "Last name", "Street", "ZIP", "City"}, true,
     {"<br>Erika Mustermann<br>Musterweg 1\t<br>12345 Musterstadt<br>"},
     {"§ 5 DDG", "Privatperson", "Email:"}},
    {"doctor's practice", person(),
     with({{imprint::LegalForm, "Freier Beruf"},
           {imprint::ProfessionTitle, "Fachärztin für Allgemeinmedizin"},
           {imprint::ProfessionState, "Deutschland"},
           {imprint::Chamber, "Ärztekammer Berlin"},
           {imprint::ProfessionRules, "Berufsordnung der Ärztekammer Berlin"},
           {imprint::ProfessionRulesUrl, "https://www.aekb.de"},
           {imprint::SupervisoryAuthority, "Kassenärztliche Vereinigung Berlin"}}),
     "a freelancer", "einen freien Beruf",
     // Insurer and scope are offered, not asked: health care is outside the DL-InfoV.
     joined({kPersonAsked, kProfession, {"Supervisory authority"}}), false,
     {"Zuständige Aufsichtsbehörde: Kassenärztliche Vereinigung Berlin",
      "Berufsbezeichnung: Fachärztin für Allgemeinmedizin (verliehen in der Bundesrepublik "
      "Deutschland)"},
     {"Berufshaftpflicht"}},
    {"alternative practitioner", person(),
     with({{imprint::LegalForm, "Freier Beruf"},
           {imprint::ProfessionTitle, "Heilpraktikerin"},
           {imprint::ProfessionState, "Deutschland"},
           {imprint::ProfessionRules, "Heilpraktikergesetz"},
           {imprint::ProfessionRulesUrl, "https://www.gesetze-im-internet.de/heilprg/"},
           {imprint::SupervisoryAuthority, "Gesundheitsamt Musterstadt"}}),
     "a freelancer", "einen freien Beruf",
     joined({kPersonAsked,
             {"Conferred in (state)", "Professional rules", "Where the rules can be read",
              "Supervisory authority"}}),
     false, {"Zuständige Aufsichtsbehörde: Gesundheitsamt Musterstadt"}, {"Kammer"}},
    {"AG in liquidation", company("Muster"),
     with({{imprint::LegalForm, "AG"},
           {imprint::InLiquidation, "1"},
           {imprint::Representatives, "Max Muster (Abwickler)"},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "HRB 5"},
           {imprint::ShareCapital, "50.000 EUR"},
           {imprint::ContributionsPaidIn, "all"}}),
     "an AG", "eine AG",
     joined({kCompanyAsked, {"Represented by"}, kRegister, {"Every cash contribution paid in?"}}),
     false, {"<br>Muster AG in Abwicklung<br>", "<br>Grundkapital: 50.000 EUR<br>"}, {}},
};

// Checks three things for each case: the messages for a complete record, what each single removal
// asks, and the heading and content of both copies.
TEST(ProviderGuidance, EachProviderIsAskedWhatTheLawAsksAndToldWhenItIsComplete) {
  for (const GuidanceCase& c : kGuidanceCases) {
    SCOPED_TRACE(c.name);
    // Complete: the status names the provider, in both languages.
    EXPECT_EQ(imprint::copiedMessage(c.fields, c.details, "en"),
              "HTML copied; for " + c.english + ", every mandatory detail is given");
    EXPECT_EQ(imprint::copiedMessage(c.fields, c.details, "de"),
              "HTML kopiert; für " + c.german + " sind alle Pflichtangaben vorhanden");
    EXPECT_EQ(imprint::mandatoryStatusSentence(c.fields, c.details, "de"),
              "Für " + c.german + " sind alle Pflichtangaben vorhanden.");

    // Each item left out alone is named alone; no other empty item is asked.
    std::vector<std::string> asked;
    // Clears one non-empty field at a time and gathers every label missingItems reports for that
    // removal.
    for (std::size_t f = 0; f < imprint::kFieldCount; ++f) {
      FieldTexts fields = c.fields;
      // A field the case leaves empty is skipped, so an empty field can never appear among the
      // asked labels.
      if (fields[f].empty()) continue;
      fields[f].clear();
      for (const auto& items : imprint::missingItems(fields, c.details, "en"))
        asked.insert(asked.end(), items.labels.begin(), items.labels.end());
    }
    for (std::size_t d = 0; d < imprint::kCompanyDetailCount; ++d) {
      CompanyDetailTexts details = c.details;
      // The form and the profession decide what is asked; emptied they are
      // another provider.
      if (details[d].empty() || d == imprint::LegalForm || d == imprint::ProfessionTitle) continue;
      // Removal works the same way for details. asked is a list rather than a set, so a label
      // reported for two different removals appears twice and fails the comparison.
      details[d].clear();
      const auto missing = imprint::missingItems(c.fields, details, "en");
      for (const auto& items : missing)
        asked.insert(asked.end(), items.labels.begin(), items.labels.end());
      // Each single removal may produce at most one group of missing items. For the UG, clearing
      // the outstanding total asks for that total, and clearing the paid-in answer asks for
      // nothing because the total already answers it.
      ASSERT_LE(missing.size(), 1u) << imprint::detailLabel(imprint::CompanyDetail(d), "en");
    }
    // Both lists are sorted, so the order of removal does not matter, but the counts do.
    std::vector<std::string> expected = c.asked;
    std::sort(expected.begin(), expected.end());
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, expected);

    // The heading cites the law that applies, and the copy publishes what
    // applies to the form.
    const std::string german =
        imprint::renderImprint(imprint::ImprintLanguage::German, c.fields, c.details,
                               imprint::RenderMode::Copy);
    const std::string english =
        imprint::renderImprint(imprint::ImprintLanguage::English, c.fields, c.details,
                               imprint::RenderMode::Copy);
    // Each copy must start with the title, a blank line, and the legal basis that matches
    // privateSite, in that language.
    EXPECT_TRUE(german.starts_with(c.privateSite ? "Impressum<br><br>Angaben gemäß § 18 Abs. 1 MStV<br>"
                                                 : "Impressum<br><br>Angaben gemäß § 5 DDG<br>"))
        << german;
    EXPECT_TRUE(english.starts_with(c.privateSite ? "Imprint<br><br>According to § 18 (1) MStV<br>"
                                                  : "Imprint<br><br>According to § 5 DDG<br>"))
        << english;
    // Substring checks run on the German copy only. "Kapital" among the unpublished texts rules
    // out every capital line at once.
    for (const std::string& text : c.published) EXPECT_NE(german.find(text), std::string::npos) << text << " in " << german;
    for (const std::string& text : c.unpublished) EXPECT_EQ(german.find(text), std::string::npos) << text << " in " << german;
  }
}

// The paid-in question is only asked once a capital is stated.
TEST(ProviderGuidance, AStatedCapitalAsksWhetherEveryCashContributionIsPaidIn) {
  FieldTexts fields = company("Muster");
  auto gmbh = with({{imprint::LegalForm, "GmbH"},
                    {imprint::Representatives, "Erika Mustermann"},
                    {imprint::RegisterType, "Handelsregister"},
                    {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
                    {imprint::RegisterNumber, "HRB 1"}});
  struct Case {
    const char* capital;
    const char* paidIn;
    const char* outstanding;
    const char* status;
  };
  // With no capital nothing is asked. A capital with no answer asks whether everything is paid in.
  // "outstanding" without a total asks for the total. A total alone, with no answer, counts as the
  // answer.
  const Case cases[] = {
      {"", "", "", "for a GmbH, every mandatory detail is given"},
      {"25.000 EUR", "", "", "still missing for a GmbH: Every cash contribution paid in?"},
      {"25.000 EUR", "all", "", "for a GmbH, every mandatory detail is given"},
      {"25.000 EUR", "outstanding", "",
       "still missing for a GmbH: Contributions not yet paid in (total)"},
      {"25.000 EUR", "outstanding", "12.500 EUR", "for a GmbH, every mandatory detail is given"},
      // A total stated without the answer (as earlier versions stored it) answers it.
      {"25.000 EUR", "", "12.500 EUR", "for a GmbH, every mandatory detail is given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.capital) + " / " + c.paidIn + " / " + c.outstanding);
    // All three details are set on every pass, so no value from one case carries over into the
    // next.
    gmbh[imprint::ShareCapital] = c.capital;
    gmbh[imprint::ContributionsPaidIn] = c.paidIn;
    gmbh[imprint::OutstandingContributions] = c.outstanding;
    EXPECT_EQ(imprint::mandatoryStatus(fields, gmbh, "en"), c.status);
  }
  // Once every contribution is paid in, a total left from before is not published.
  gmbh[imprint::ContributionsPaidIn] = "all";
  // After "all", the total of 12.500 EUR left over from the last case must not be published.
  EXPECT_EQ(imprint::renderImprint(imprint::ImprintLanguage::German, fields, gmbh,
                                   imprint::RenderMode::Copy)
                .find("12.500 EUR"),
            std::string::npos);
  // The capital of 25.000 EUR from the last case stays in place. With the answer and the total
  // both cleared, the German status asks whether all cash contributions are paid in.
  gmbh[imprint::ContributionsPaidIn] = "";
  gmbh[imprint::OutstandingContributions] = "";
  EXPECT_EQ(imprint::mandatoryStatus(fields, gmbh, "de"),
            "für eine GmbH fehlt noch: Alle Bareinlagen eingezahlt?");
}

// Insurer and scope are asked together wherever the insurance rules reach the provider.
TEST(ProviderGuidance, AnInsurerIsAskedWithItsScopeWhereTheDlInfoVReachesIt) {
  struct Case {
    const char* name;
    CompanyDetailTexts details;
    const char* status;
  };
  // A sole trader naming only one of insurer and scope is asked for the other. A tax adviser has
  // compulsory insurance and is asked for both. A dentist and a notary are complete without them.
  // A private person stays complete even after naming an insurer. Without a chosen form, the
  // status speaks of "the provider".
  const Case cases[] = {
      {"sole trader naming an insurer",
       with({{imprint::LegalForm, "Einzelunternehmen"}, {imprint::Insurer, "Muster AG"}}),
       "still missing for the liability insurance: Territorial scope of the insurance"},
      {"sole trader naming a scope",
       with({{imprint::LegalForm, "Einzelunternehmen"}, {imprint::InsuranceScope, "EU"}}),
       "still missing for the liability insurance: Professional liability insurer"},
      {"tax adviser, compulsory",
       with({{imprint::ProfessionTitle, "Steuerberaterin"},
             {imprint::ProfessionState, "Deutschland"},
             {imprint::Chamber, "Steuerberaterkammer"},
             {imprint::ProfessionRules, "StBerG"},
             {imprint::ProfessionRulesUrl, "https://www.bstbk.de"}}),
       "still missing for the liability insurance: Professional liability insurer, Territorial "
       "scope of the insurance"},
      {"dentist naming an insurer without scope",
       with({{imprint::ProfessionTitle, "Zahnärztin"},
             {imprint::ProfessionState, "Deutschland"},
             {imprint::Chamber, "Zahnärztekammer"},
             {imprint::ProfessionRules, "Berufsordnung"},
             {imprint::ProfessionRulesUrl, "https://www.bzaek.de"},
             {imprint::SupervisoryAuthority, "KZV Berlin"},
             {imprint::Insurer, "Muster AG"}}),
       "for the provider, every mandatory detail is given"},
      {"notary without insurer",
       with({{imprint::ProfessionTitle, "Notar"},
             {imprint::ProfessionState, "Deutschland"},
             {imprint::Chamber, "Notarkammer"},
             {imprint::ProfessionRules, "BNotO"},
             {imprint::ProfessionRulesUrl, "https://www.bnotk.de"},
             {imprint::SupervisoryAuthority, "Präsident des Landgerichts Musterstadt"}}),
       "for the provider, every mandatory detail is given"},
      {"private person naming an insurer",
       with({{imprint::LegalForm, "Privatperson"}, {imprint::Insurer, "Muster AG"}}),
       "for a private person, every mandatory detail is given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the same person, so only the details decide the status.
    EXPECT_EQ(imprint::mandatoryStatus(person(), c.details, "en"), c.status);
  }
}

// detailApplies decides whether a field is open at all, and detailHelpFor gives the help line for
// the current form and title.
TEST(ProviderGuidance, HelpLinesAndShutFieldsFollowTheFormAndTheProfession) {
  struct Case {
    imprint::CompanyDetail detail;
    CompanyDetailTexts details;
    bool applies;
    const char* help;  // English
  };
  // Each lambda builds details that hold only the one given entry.
  const auto form = [](const char* name) { return with({{imprint::LegalForm, name}}); };
  const auto title = [](const char* name) { return with({{imprint::ProfessionTitle, name}}); };
  // "Stiftung" matches no form and is treated like no form, so it gets the generic help. Setting
  // the paid-in answer to "all" shuts the outstanding total. A lower-case "gmbh" is still found
  // and gets its full name as help. Disputes set to "none" shuts the dispute board.
  const Case cases[] = {
      {imprint::ShareCapital, form("Einzelunternehmen"), false,
       "Does not apply to a sole trader"},
      {imprint::ContributionsPaidIn, form("e. K."), false,
       "Does not apply to a registered merchant"},
      {imprint::OutstandingContributions, form("GbR"), false,
       "Does not apply to a civil-law partnership"},
      {imprint::ShareCapital, form("Privatperson"), false, "Does not apply to a private person"},
      {imprint::ShareCapital, form("GmbH"), true,
       "Optional; for a GmbH, UG or AG as in its articles"},
      {imprint::ShareCapital, form("Stiftung"), true,
       "Optional; for a GmbH, UG or AG as in its articles"},
      {imprint::ShareCapital, {}, true, "Optional; for a GmbH, UG or AG as in its articles"},
      {imprint::OutstandingContributions,
       with({{imprint::LegalForm, "AG"}, {imprint::ContributionsPaidIn, "all"}}), false,
       "Mandatory if some cash contributions are unpaid"},
      {imprint::OutstandingContributions, form("AG"), true,
       "Mandatory if some cash contributions are unpaid"},
      {imprint::SupervisoryAuthority, {}, true, "Only if your activity needs an official licence"},
      {imprint::SupervisoryAuthority, title("Arzt"), true,
       "KV (contract doctors) or licensing authority"},
      {imprint::SupervisoryAuthority, title("Heilpraktiker"), true,
       "The health office that granted your permit"},
      {imprint::SupervisoryAuthority, title("Rechtsanwalt"), true,
       "Only if your activity needs an official licence"},
      {imprint::Insurer, title("Apothekerin"), true, "Optional for health professions and notaries"},
      {imprint::InsuranceScope, title("Notarin"), true,
       "Optional for health professions and notaries"},
      {imprint::Insurer, title("Architekt"), true, "Name and address of your liability insurer"},
      {imprint::LegalForm, form("gmbh"), true, "Limited liability company"},
      {imprint::RegisterType, form("e.V."), true, "Preset by the legal form"},
      {imprint::RegisterNumber, form("Freier Beruf"), true,
       "Optional: only if you are entered in a register"},
      {imprint::PrivacyUrl, {}, true, "Recommended: the page with your privacy notice"},
      {imprint::DisputeBoard, with({{imprint::Disputes, "none"}}), false,
       "Only if you take part before a board"},
  };
  for (const Case& c : cases) {
    // The trace names the detail and its expected help line, so a failure shows which row broke.
    SCOPED_TRACE(imprint::detailLabel(c.detail, "en") + ": " + c.help);
    EXPECT_EQ(imprint::detailApplies(c.detail, c.details), c.applies);
    EXPECT_EQ(imprint::detailHelpFor(c.detail, c.details, "en"), c.help);
  }
  // German help texts for a shut field and for a profession-specific field.
  EXPECT_EQ(imprint::detailHelpFor(imprint::ShareCapital, form("Einzelunternehmen"), "de"),
            "Entfällt für ein Einzelunternehmen");
  EXPECT_EQ(imprint::detailHelpFor(imprint::SupervisoryAuthority, title("Heilpraktikerin"), "de"),
            "Das Gesundheitsamt, das die Erlaubnis erteilt hat");
}

TEST(ProviderGuidance, ThePrivacyNoticeIsRecommendedUntilItsAddressIsGiven) {
  // Empty details recommend a privacy notice address in each language. Once an address is given,
  // the recommendation is an empty string.
  EXPECT_EQ(imprint::recommendation({}, "en"), "Recommended: Privacy notice address.");
  EXPECT_EQ(imprint::recommendation({}, "de"), "Empfohlen: Adresse der Datenschutzerklärung.");
  EXPECT_EQ(imprint::recommendation(with({{imprint::PrivacyUrl, "https://example.com/p"}}), "en"),
            "");
  // Recommended, not demanded: the status stays complete.
  EXPECT_EQ(imprint::mandatoryStatus(person(), {}, "en"),
            "for the provider, every mandatory detail is given");
}

}  // namespace
