// The imprint of each kind of provider: the company line with legal form and
// liquidation, the owner of a registered merchant, the register line, and the
// lines of capital, business ID, regulated profession, insurance and consumer
// disputes, in both languages.
#include <gtest/gtest.h>

#include "imprint/CompanyDetailLines.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::CompanyDetailTexts;
using imprint::RenderMode;
using testing_imprint::typicalRecord;
using testing_imprint::with;

namespace {

// One table row: the company field and detail texts fed in, and the exact company line and detail
// block expected back for each language; an empty company line means the company placeholder
// should stay unreplaced in the rendered imprint.
struct ImprintCase {
  const char* name;
  std::string company;  // the company field
  CompanyDetailTexts details;
  // The company line the provider's name becomes: in these rows it is left as typed when it
  // already ends in its form, including "Muster Gmbh" and "e.V." against "e. V.", has the form
  // appended otherwise, and gains a liquidation suffix, so "Muster" with GmbH in liquidation
  // becomes "Muster GmbH in Liquidation".
  std::string germanCompanyLine, englishCompanyLine;
  // Each detail line starts with its own "\n", so an empty string means no detail lines at all and
  // the hosting line is followed directly by the blank lines.
  std::string germanLines, englishLines;  // what follows the hosting line
  // Only the registered-merchant row ("e. K.") sets this; for every other row the test expects the
  // name straight after the company line.
  bool ownerNamed = false;                // "Inhaber/in: " before the name
};

// Rows cover forms that add nothing (sole trader, private person, freelancer), forms that are
// appended, liquidation wording per form ("in Abwicklung" for AG, "in Liquidation" for GmbH, "in
// liquidation" in English for both), capital labels per form (Stammkapital vs Grundkapital),
// register labels per register type, profession lines with and without title or rule names, the
// three dispute cases and the responsible-person line.
const ImprintCase kImprintCases[] = {
    {"no form", "", {}, "", "", "", ""},
    {"sole trader with a trading name", "Muster Webdesign",
     with({{imprint::LegalForm, "Einzelunternehmen"}}), "Muster Webdesign", "Muster Webdesign", "",
     ""},
    {"private person", "", with({{imprint::LegalForm, "privatperson"}}), "", "", "", ""},
    {"freelancer", "Grafik Muster", with({{imprint::LegalForm, "Freier Beruf"}}), "Grafik Muster",
     "Grafik Muster", "", ""},
    {"association whose name ends in its form", "Sportverein Musterstadt e.V.",
     with({{imprint::LegalForm, "e. V."}}), "Sportverein Musterstadt e.V.",
     "Sportverein Musterstadt e.V.", "", ""},
    {"form typed in another case", "Muster Gmbh", with({{imprint::LegalForm, "GmbH"}}),
     "Muster Gmbh", "Muster Gmbh", "", ""},
    {"a name ending in the form's letters inside a word", "Club Steve",
     with({{imprint::LegalForm, "e. V."}}), "Club Steve e. V.", "Club Steve e. V.", "", ""},
    {"GmbH", "Muster",
     with({{imprint::LegalForm, "GmbH"},
           {imprint::Representatives, "Erika Mustermann (Geschäftsführerin)"},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "HRB 12345"},
           {imprint::VatId, "DE123456789"},
           {imprint::BusinessId, "DE123456789-00001"}}),
     "Muster GmbH", "Muster GmbH",
     "\nVertreten durch: Erika Mustermann (Geschäftsführerin)"
     "\nHandelsregister: Amtsgericht Musterstadt, HRB 12345"
     "\nUmsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE123456789"
     "\nWirtschafts-Identifikationsnummer gemäß § 139c AO: DE123456789-00001",
     "\nRepresented by: Erika Mustermann (Geschäftsführerin)"
     "\nCommercial register: Amtsgericht Musterstadt, HRB 12345"
     "\nVAT identification number according to § 27a UStG: DE123456789"
     "\nBusiness identification number according to § 139c AO: DE123456789-00001"},
    {"GmbH in liquidation with capital",
     "Muster GmbH",  // the name already ends in its form
     with({{imprint::LegalForm, "GmbH"},
           {imprint::InLiquidation, "1"},
           {imprint::ShareCapital, "25.000 EUR"},
           {imprint::Representatives, "Max Muster (Liquidator)"},
           {imprint::RegisterType, "Handelsregister"},
           {imprint::RegisterNumber, "HRB 12345"}}),
     "Muster GmbH in Liquidation", "Muster GmbH in liquidation",
     "\nVertreten durch: Max Muster (Liquidator)\nHandelsregister: HRB 12345"
     "\nStammkapital: 25.000 EUR",
     "\nRepresented by: Max Muster (Liquidator)\nCommercial register: HRB 12345"
     "\nShare capital: 25.000 EUR"},
    {"GmbH with contributions outstanding", "Muster",
     with({{imprint::LegalForm, "GmbH"},
           {imprint::ShareCapital, "25.000 EUR"},
           {imprint::OutstandingContributions, "12.500 EUR"}}),
     "Muster GmbH", "Muster GmbH",
     "\nStammkapital: 25.000 EUR\nGesamtbetrag der ausstehenden Einlagen: 12.500 EUR",
     "\nShare capital: 25.000 EUR\nTotal of contributions not yet paid in: 12.500 EUR"},
    {"AG being wound up", "Muster",
     with({{imprint::LegalForm, "AG"},
           {imprint::InLiquidation, "1"},
           {imprint::ShareCapital, "50.000 EUR"}}),
     "Muster AG in Abwicklung", "Muster AG in liquidation", "\nGrundkapital: 50.000 EUR",
     "\nShare capital: 50.000 EUR"},
    {"eG", "Muster",
     with({{imprint::LegalForm, "eG"},
           {imprint::Representatives, "Vorstand: A, B"},
           {imprint::RegisterType, "Genossenschaftsregister"},
           {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
           {imprint::RegisterNumber, "GnR 7"}}),
     "Muster eG", "Muster eG",
     "\nVertreten durch: Vorstand: A, B\nGenossenschaftsregister: Amtsgericht Musterstadt, GnR 7",
     "\nRepresented by: Vorstand: A, B\nRegister of cooperatives: Amtsgericht Musterstadt, GnR 7"},
    {"lawyer", "Kanzlei Muster",
     with({{imprint::ProfessionTitle, "Rechtsanwältin"},
           {imprint::ProfessionState, "Deutschland"},
           {imprint::Chamber, "Rechtsanwaltskammer Berlin, Littenstraße 9, 10179 Berlin"},
           {imprint::ProfessionRules, "BRAO, BORA, FAO, RVG"},
           {imprint::ProfessionRulesUrl, "https://www.brak.de"},
           {imprint::Insurer, "Muster Versicherung AG, Weg 1, 12345 Musterstadt"},
           {imprint::InsuranceScope, "Deutschland"}}),
     "Kanzlei Muster", "Kanzlei Muster",
     "\nBerufsbezeichnung: Rechtsanwältin (verliehen in der Bundesrepublik Deutschland)"
     "\nZuständige Kammer: Rechtsanwaltskammer Berlin, Littenstraße 9, 10179 Berlin"
     "\nBerufsrechtliche Regelungen: BRAO, BORA, FAO, RVG, einsehbar unter: https://www.brak.de"
     "\nBerufshaftpflichtversicherung: Muster Versicherung AG, Weg 1, 12345 Musterstadt"
     "\nRäumlicher Geltungsbereich der Versicherung: Deutschland",
     "\nProfessional title: Rechtsanwältin (conferred in the Federal Republic of Germany)"
     "\nCompetent chamber: Rechtsanwaltskammer Berlin, Littenstraße 9, 10179 Berlin"
     "\nProfessional rules: BRAO, BORA, FAO, RVG, available at: https://www.brak.de"
     "\nProfessional liability insurance: Muster Versicherung AG, Weg 1, 12345 Musterstadt"
     "\nTerritorial scope of the insurance: Deutschland"},
    {"state without title", "", with({{imprint::ProfessionState, "Österreich"}}), "", "",
     "\nBerufsbezeichnung verliehen in Österreich", "\nProfessional title conferred in Österreich"},
    {"title conferred in another state", "",
     with({{imprint::ProfessionTitle, "Rechtsanwalt"}, {imprint::ProfessionState, "Österreich"}}),
     "", "", "\nBerufsbezeichnung: Rechtsanwalt (verliehen in Österreich)",
     "\nProfessional title: Rechtsanwalt (conferred in Österreich)"},
    {"architect, rules by address only", "",
     with({{imprint::ProfessionTitle, "Architekt"},
           {imprint::Chamber, "Architektenkammer Berlin"},
           {imprint::ProfessionRulesUrl, "https://www.ak-berlin.de"}}),
     "", "",
     "\nBerufsbezeichnung: Architekt\nZuständige Kammer: Architektenkammer Berlin"
     "\nBerufsrechtliche Regelungen einsehbar unter: https://www.ak-berlin.de",
     "\nProfessional title: Architekt\nCompetent chamber: Architektenkammer Berlin"
     "\nProfessional rules available at: https://www.ak-berlin.de"},
    {"shop with a dispute board", "Muster Shop",
     with({{imprint::LegalForm, "e. K."},
           {imprint::Disputes, "board"},
           {imprint::DisputeBoard,
            "Universalschlichtungsstelle des Bundes, Kehl, "
            "https://www.universalschlichtungsstelle.de"}}),
     "Muster Shop e. K.", "Muster Shop e. K.",
     "\nWir nehmen an Streitbeilegungsverfahren vor folgender Verbraucherschlichtungsstelle "
     "teil: Universalschlichtungsstelle des Bundes, Kehl, "
     "https://www.universalschlichtungsstelle.de",
     "\nWe take part in dispute resolution proceedings before the following consumer "
     "arbitration board: Universalschlichtungsstelle des Bundes, Kehl, "
     "https://www.universalschlichtungsstelle.de",
     true},
    {"shop neither obliged nor willing", "", with({{imprint::Disputes, "none"}}), "", "",
     "\nWir sind nicht bereit und nicht verpflichtet, an Streitbeilegungsverfahren vor einer "
     "Verbraucherschlichtungsstelle teilzunehmen.",
     "\nWe are neither willing nor obliged to take part in dispute resolution proceedings before "
     "a consumer arbitration board."},
    {"board chosen but not named: no half statement", "", with({{imprint::Disputes, "board"}}), "",
     "", "", ""},
    {"journalistic blog", "",
     with({{imprint::Responsible, "Erika Mustermann, Musterweg 1, 12345 Musterstadt"}}), "", "",
     "\nVerantwortlich für den Inhalt nach § 18 Abs. 2 MStV: Erika Mustermann, Musterweg 1, "
     "12345 Musterstadt",
     "\nResponsible for content under § 18 (2) MStV: Erika Mustermann, Musterweg 1, "
     "12345 Musterstadt"},
};

// Checks each row three ways: the detail block alone, the company line alone, and both placed
// inside a full rendered preview.
TEST(ProviderImprint, EachKindOfProviderGetsItsLinesInOrder) {
  for (const auto& c : kImprintCases) {
    // Every row is run in both languages, so a wording change in one language cannot pass
    // unnoticed by the other's expectations.
    for (const bool german : {true, false}) {
      // Names the row and language in any failure message, since one loop holds all assertions.
      SCOPED_TRACE(std::string(c.name) + (german ? ", German" : ", English"));
      const auto language =
          german ? imprint::ImprintLanguage::German : imprint::ImprintLanguage::English;
      // The detail block must match exactly, so both content and order of lines are fixed here,
      // e.g. representatives, then register, then VAT ID, then business ID in the GmbH row.
      EXPECT_EQ(imprint::companyDetailLines(c.details, language),
                german ? c.germanLines : c.englishLines);
      // The company line is derived from the company field plus the details; the empty-field rows
      // expect an empty result even when a legal form is set.
      EXPECT_EQ(imprint::companyWithLegalForm(c.company, c.details, language),
                german ? c.germanCompanyLine : c.englishCompanyLine);
      // In the rendered imprint, the company line stands where the company
      // placeholder was, and the details follow the hosting line.
      imprint::FieldTexts fields = typicalRecord();
      // Only the company field differs per row, so any change in the output comes from the company
      // and details under test.
      fields[imprint::Company] = c.company;
      const std::string text =
          imprint::renderImprint(language, fields, c.details, RenderMode::Preview);
      // The same line checked directly above is now expected in place within the rendered text.
      const std::string& line = german ? c.germanCompanyLine : c.englishCompanyLine;
      // The owner prefix is language dependent: "Inhaber/in: " in German, "Owner: " in English.
      const std::string owner = !c.ownerNamed ? "" : german ? "Inhaber/in: " : "Owner: ";
      // Expects a colon, a blank line, then the company line (or the literal "#COMPANY#" when the
      // line is empty, as Preview leaves the placeholder visible), then the optional owner prefix
      // and the name on the next line.
      EXPECT_NE(text.find(":\n\n" + (line.empty() ? "#COMPANY#" : line) + "\n" + owner +
                          "Erika Mustermann\n"),
                std::string::npos)
          << text;
      // Expects the detail block glued to the end of the hosting line and followed by "\n\n\n";
      // for a row with no details this reads "Hosting: Hosting AG\n\n\n".
      EXPECT_NE(
          text.find("Hosting: Hosting AG" + (german ? c.germanLines : c.englishLines) + "\n\n\n"),
          std::string::npos)
          << text;
    }
  }
}

// The owner line depends on the legal form and on a name being present, checked here in Copy mode,
// where line breaks come out as "<br>".
TEST(ProviderImprint, ARegisteredMerchantsOwnerIsNamedAsOwner) {
  // Written "e.K." without a space, unlike the table's "e. K.", so both spellings are exercised as
  // the merchant form.
  const auto merchant = with({{imprint::LegalForm, "e.K."}});
  // A full name gives "Inhaber/in: Erika Mustermann"; a last name alone still gives the owner
  // line, with just "Mustermann".
  const std::pair<imprint::FieldTexts, const char*> cases[] = {
      {with({{imprint::FirstName, "Erika"}, {imprint::LastName, "Mustermann"}}),
       "Inhaber/in: Erika Mustermann"},
      {with({{imprint::LastName, "Mustermann"}}), "Inhaber/in: Mustermann"},
  };
  for (const auto& [names, nameLine] : cases) {
    // German only; the record holds nothing but the names, so the owner line is the only
    // name-dependent output.
    const std::string html =
        imprint::renderImprint(imprint::ImprintLanguage::German, names, merchant, RenderMode::Copy);
    // The owner line must stand alone between two "<br>" breaks, not be merged into the company
    // line.
    EXPECT_NE(html.find("<br>" + std::string(nameLine) + "<br>"), std::string::npos) << html;
  }
  // Nobody is named owner where no name is given, or of any other form.
  EXPECT_EQ(imprint::renderImprint(imprint::ImprintLanguage::German, {}, merchant, RenderMode::Copy)
                .find("Inhaber"),
            std::string::npos);
  // The typical record has a name, so the absence of "Inhaber" here is due to the GmbH form alone.
  EXPECT_EQ(imprint::renderImprint(imprint::ImprintLanguage::German, typicalRecord(),
                                   with({{imprint::LegalForm, "GmbH"}}), RenderMode::Copy)
                .find("Inhaber"),
            std::string::npos);
}

// With none of the newer details filled, register, legal form and owner output must match the
// older format.
TEST(ProviderImprint, WithEveryNewDetailEmptyTheImprintIsAsBefore) {
  // The details that existed before the legal form, filled; the rest empty.
  const CompanyDetailTexts older = with({{imprint::Representatives, "A"},
                                         {imprint::RegisterCourt, "B"},
                                         {imprint::RegisterNumber, "C"},
                                         {imprint::VatId, "DE1"}});
  // Without a register type the register line keeps the older form: court and number joined by " ·
  // " under their own labels, not "Handelsregister: court, number".
  EXPECT_EQ(imprint::companyDetailLines(older, imprint::ImprintLanguage::German),
            "\nVertreten durch: A\nRegistergericht: B · Registernummer: C"
            "\nUmsatzsteuer-Identifikationsnummer gemäß § 27a UStG: DE1");
  // No legal form is set, so the name is returned exactly as typed, with no suffix or change of
  // case.
  EXPECT_EQ(imprint::companyWithLegalForm("Muster GmbH", older, imprint::ImprintLanguage::German),
            "Muster GmbH");
  // A legal form typed into the name's end is not written twice, but a form
  // that only ends a longer word is.
  const auto gmbh = with({{imprint::LegalForm, "AG"}});
  // "Muster AG" already ends in the form as a separate word, so nothing is added.
  EXPECT_EQ(imprint::companyWithLegalForm("Muster AG", gmbh, imprint::ImprintLanguage::English),
            "Muster AG");
  // "MusterAG" ends in the same letters but with no word break before them, so the form is
  // appended, giving "MusterAG AG".
  EXPECT_EQ(imprint::companyWithLegalForm("MusterAG", gmbh, imprint::ImprintLanguage::English),
            "MusterAG AG");
}

}  // namespace
