// The imprints the WordPress test feeds to WordPress's own filter: a
// provider with every detail given, and a record of what users type that
// HTML would read otherwise (testing_imprint::typedTextsRecord), each in
// German and English.
//   print_imprint_html                        the copied HTML, one imprint a line
//   print_imprint_html --reads-as-preview N   exits 0 when the HTML on standard
//       input reads on a page as imprint N's preview (N counted from 0), else
//       prints both and exits 1
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "imprint/PageText.h"
#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using testing_imprint::with;

namespace {

testing_imprint::TypedRecord fullProvider() {
  imprint::FieldTexts fields = testing_imprint::typicalRecord();
  fields[imprint::Company] = "Muster & Partner Rechtsanwälte";
  fields[imprint::Email] = "kanzlei@müller-partner.de";
  const imprint::CompanyDetailTexts details =
      with({{imprint::LegalForm, "PartG mbB"},
            {imprint::Representatives, "Erika Mustermann, Max Muster"},
            {imprint::RegisterType, "Partnerschaftsregister"},
            {imprint::RegisterCourt, "Amtsgericht Musterstadt"},
            {imprint::RegisterNumber, "PR 123"},
            {imprint::VatId, "DE123456789"},
            {imprint::ShareCapital, "25.000 EUR"},
            {imprint::OutstandingContributions, "12.500 EUR"},
            {imprint::ProfessionTitle, "Rechtsanwältin"},
            {imprint::ProfessionState, "Deutschland"},
            {imprint::Chamber, "Rechtsanwaltskammer Musterstadt"},
            {imprint::ProfessionRules, "BRAO, BORA"},
            {imprint::ProfessionRulesUrl, "https://www.brak.de"},
            {imprint::Insurer, "Muster Versicherung AG, Weg 1, 12345 Musterstadt"},
            {imprint::InsuranceScope, "Europäische Union"},
            {imprint::Disputes, "none"},
            {imprint::PrivacyUrl, "https://example.com/datenschutz?lang=de&v=2"}});
  return {fields, details};
}

std::string render(std::size_t imprint, imprint::RenderMode mode) {
  const testing_imprint::TypedRecord record =
      imprint / 2 == 0 ? fullProvider() : testing_imprint::typedTextsRecord();
  const auto language =
      imprint % 2 == 0 ? imprint::ImprintLanguage::German : imprint::ImprintLanguage::English;
  return imprint::renderImprint(language, record.fields, record.details, mode);
}

constexpr std::size_t kImprints = 4;

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--reads-as-preview") {
    const std::size_t imprint = std::stoul(argv[2]);
    if (imprint >= kImprints) return 2;
    const std::string html(std::istreambuf_iterator<char>(std::cin), {});
    const std::string page = testing_imprint::asLaidOut(testing_imprint::readPage(html).text);
    const std::string preview =
        testing_imprint::asLaidOut(render(imprint, imprint::RenderMode::Preview));
    if (page == preview) return 0;
    std::cout << "The preview:\n" << preview << "\n\nThe page:\n" << page << '\n';
    return 1;
  }
  if (argc != 1) return 2;
  for (std::size_t imprint = 0; imprint < kImprints; ++imprint)
    std::cout << render(imprint, imprint::RenderMode::Copy) << '\n';
}
