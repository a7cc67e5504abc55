// The regulated professions: which a typed title names, and what each asks.
#include "imprint/Professions.h"

#include <gtest/gtest.h>

namespace {

// Matching ignores letter case and finds a profession inside longer or feminine titles.
// "Fachanwalt für Steuerrecht" gives lawyer, "Innenarchitekt" gives architect and "Zahnarzt" gives
// dentist rather than doctor. A plain "Diplom-Ingenieur" or an empty title falls to "other".
TEST(Professions, ATypedTitleNamesItsProfession) {
  const std::pair<const char*, const char*> cases[] = {
      {"Rechtsanwältin", "lawyer"},
      {"RECHTSANWALT", "lawyer"},
      {"Fachanwalt für Steuerrecht", "lawyer"},
      {"Lawyer", "lawyer"},
      {"Steuerberaterin", "tax adviser"},
      {"Wirtschaftsprüfer", "auditor"},
      {"vereidigte Buchprüferin", "auditor"},
      {"Patentanwältin", "patent attorney"},
      {"Notarin", "notary"},
      {"Zahnarzt", "dentist"},
      {"Fachärztin für Allgemeinmedizin", "doctor"},
      {"Arzt", "doctor"},
      {"Apothekerin", "pharmacist"},
      {"Psychologische Psychotherapeutin", "psychotherapist"},
      {"Heilpraktiker für Psychotherapie", "alternative practitioner"},
      {"Architektin", "architect"},
      {"Innenarchitekt", "architect"},
      {"Beratende Ingenieurin", "engineer with a chamber"},
      {"Beratender Ingenieur", "engineer with a chamber"},
      {"Diplom-Ingenieur", "other"},
      {"Lebensmittelchemiker", "other"},
      {"", "other"},
  };
  for (const auto& [title, profession] : cases)
    EXPECT_EQ(imprint::professionOf(title).name, profession) << title;
}

// Every profession except "other" and "alternative practitioner" has both a chamber and compulsory
// insurance.
TEST(Professions, ChamberAndCompulsoryInsuranceFollowTheProfession) {
  for (const imprint::Profession& profession : imprint::professions()) {
    const bool listedWithout =
        profession.name == "other" || profession.name == "alternative practitioner";
    EXPECT_EQ(profession.hasChamber, !listedWithout) << profession.name;
    EXPECT_EQ(profession.compulsoryInsurance, !listedWithout) << profession.name;
  }
  // "other" must be the last entry, and the list must hold at least 13 professions.
  EXPECT_EQ(imprint::professions().back().name, "other");
  EXPECT_GE(imprint::professions().size(), 13u);
}

// Several spellings of Germany, trimmed and with any letter case, give the formal name with its
// article, in German for true and in English for false. Any other state comes back as typed, and
// empty stays empty.
TEST(Professions, GermanyIsWrittenAsTheFederalRepublic) {
  for (const char* typed : {"Deutschland", "deutschland ", "Bundesrepublik Deutschland",
                            "der Bundesrepublik Deutschland", "BRD", "Germany"}) {
    EXPECT_EQ(imprint::conferringState(typed, true), "der Bundesrepublik Deutschland") << typed;
    EXPECT_EQ(imprint::conferringState(typed, false), "the Federal Republic of Germany") << typed;
  }
  EXPECT_EQ(imprint::conferringState("Österreich", true), "Österreich");
  EXPECT_EQ(imprint::conferringState("", false), "");
}

}  // namespace
