// The Company details tab's values: read and written as they are stored,
// rendered and saved as they change, the ID hints, and the list of what the
// provider's kind still lacks.
#include <stdexcept>
#include <utility>

#include "i18n/Language.h"
#include "imprint/BusinessId.h"
#include "imprint/Labels.h"
#include "imprint/LegalForms.h"
#include "imprint/ProviderRules.h"
#include "imprint/VatId.h"
#include "ui/controls/Announce.h"
#include "ui/tabs/CompanyDetailsTab.h"

using imprint::CompanyDetail;

Gtk::Entry& CompanyDetailsTab::detailField(CompanyDetail detail) {
  Gtk::Entry* field = detailFields_.at(detail);
  if (!field) throw std::invalid_argument("a choice has no text field");
  return *field;
}

Gtk::Widget& CompanyDetailsTab::detailControl(CompanyDetail detail) {
  switch (detail) {
    case imprint::LegalForm:
      return cbLegalForm;
    case imprint::InLiquidation:
      return cbInLiquidation;
    case imprint::RegisterType:
      return cbRegisterType;
    case imprint::Disputes:
      return cbDisputes;
    case imprint::ContributionsPaidIn:
      return cbContributionsPaidIn;
    default:
      return detailField(detail);
  }
}

imprint::CompanyDetailTexts CompanyDetailsTab::detailTexts() const {
  imprint::CompanyDetailTexts texts;
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i)
    if (const Gtk::Entry* field = detailFields_[i]) texts[i] = field->get_text();
  texts[imprint::InLiquidation] =
      cbInLiquidation.get_active() ? std::string(imprint::kTicked) : std::string();
  texts[imprint::RegisterType] = cbRegisterType.get_active_id();
  texts[imprint::Disputes] = cbDisputes.get_active_id();
  texts[imprint::ContributionsPaidIn] = cbContributionsPaidIn.get_active_id();
  return texts;
}

namespace {

// Chooses the item stored as `id`; one the list does not know (written by a
// later version, say) is added, so that saving gives back what was read.
void chooseStored(Gtk::ComboBoxText& choice, const std::string& id) {
  if (!choice.set_active_id(id)) {
    choice.append(id, id);
    choice.set_active_id(id);
  }
}

}  // namespace

void CompanyDetailsTab::setDetailTexts(const imprint::CompanyDetailTexts& stored) {
  // Filling the controls is no edit: their handlers render but save nothing
  // until all hold their values (a copy, since a save rewrites the stored ones).
  const imprint::CompanyDetailTexts texts = stored;
  const bool wasFilling = std::exchange(filling_, true);
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i)
    if (Gtk::Entry* field = detailFields_[i]) field->set_text(texts[i]);
  cbInLiquidation.set_active(texts[imprint::InLiquidation] == imprint::kTicked);
  chooseStored(cbRegisterType, texts[imprint::RegisterType]);
  chooseStored(cbDisputes, texts[imprint::Disputes]);
  chooseStored(cbContributionsPaidIn, texts[imprint::ContributionsPaidIn]);
  followTheRules();
  filling_ = wasFilling;
}

void CompanyDetailsTab::connectHandlers() {
  for (Gtk::Entry* field : detailFields_) {
    if (!field) continue;
    field->signal_changed().connect([this] { detailChanged(false); });
    // Leaving a detail saves everything, as leaving a contact field does.
    field->signal_focus_out_event().connect([this](GdkEventFocus*) {
      fieldLeft_.emit();
      return false;
    });
  }
  // A choice is made at once, so it is saved at once; so is a legal form
  // picked from the list (typing one is saved when the field is left).
  cbLegalForm.signal_changed().connect([this] {
    legalFormChanged();
    if (cbLegalForm.get_active_row_number() >= 0) detailChanged(true);
  });
  // A form typed in another case or spacing ("gmbh") becomes the list's
  // entry when the field is left, before the field saves.
  cbLegalForm.get_entry()->signal_focus_out_event().connect(
      [this](GdkEventFocus*) {
        const std::string typed = cbLegalForm.get_entry()->get_text();
        const imprint::LegalFormEntry* form = imprint::findLegalForm(typed);
        if (form && typed != form->stored) cbLegalForm.get_entry()->set_text(std::string(form->stored));
        // A form the program does not know (names typed into it by mistake)
        // is said once the field is left, and kept as typed.
        if (!form && !typed.empty() && focusMovesWithinProgram())
          Glib::signal_idle().connect_once(sigc::track_obj(
              [this] { hint_.emit(Language::langLegalFormUnknown()); }, *this));
        return false;
      },
      false);
  cbInLiquidation.signal_toggled().connect([this] { detailChanged(true); });
  cbRegisterType.signal_changed().connect([this] { detailChanged(true); });
  cbDisputes.signal_changed().connect([this] { detailChanged(true); });
  cbContributionsPaidIn.signal_changed().connect([this] { detailChanged(true); });
  showIdHintOnLeaving(tfVatId, imprint::looksLikeVatId, Language::langVatIdUnusual);
  showIdHintOnLeaving(tfBusinessId, imprint::looksLikeBusinessId, Language::langBusinessIdUnusual);
}

void CompanyDetailsTab::detailChanged(bool save) {
  followTheRules();
  // Rendering also brings the list of what is missing up to date.
  changed_.emit(save && !filling_);
}

void CompanyDetailsTab::legalFormChanged() {
  const std::string typed = cbLegalForm.get_entry()->get_text();
  const imprint::LegalFormEntry* form = imprint::findLegalForm(typed);
  // A form that implies its register chooses it when the user picks or
  // types the form; stored details are shown as they were saved.
  const bool formChanged = std::exchange(shownLegalForm_, form) != form;
  if (formChanged && form && !form->registerName.empty() && !filling_)
    cbRegisterType.set_active_id(std::string(form->registerName));
}

void CompanyDetailsTab::followTheRules() {
  const imprint::CompanyDetailTexts texts = detailTexts();
  for (std::size_t i = 0; i < imprint::kCompanyDetailCount; ++i) {
    const auto detail = imprint::CompanyDetail(i);
    // Shut, not emptied: what was typed comes back with a form that has it.
    detailControl(detail).set_sensitive(imprint::detailApplies(detail, texts));
    showHelp(detail, imprint::detailHelpFor(detail, texts));
  }
}

void CompanyDetailsTab::showMissingDetails(const imprint::FieldTexts& contact) {
  const imprint::CompanyDetailTexts texts = detailTexts();
  std::string sentence = imprint::mandatoryStatusSentence(contact, texts);
  // Once nothing mandatory is missing, what is recommended follows: the
  // list names what is due first.
  if (imprint::missingItems(contact, texts).empty())
    if (const std::string recommended = imprint::recommendation(texts); !recommended.empty())
      sentence += " " + recommended;
  // Cut after three lines, it is whole in the tooltip; a screen reader has
  // it whole anyway.
  ui::showListAnew(lbMissingDetails, sentence);
}

void CompanyDetailsTab::showIdHintOnLeaving(Gtk::Entry& field,
                                            bool (*looksRight)(std::string_view),
                                            std::string (*hint)(std::string_view)) {
  field.signal_focus_out_event().connect([this, &field, looksRight, hint](GdkEventFocus*) {
    const std::string typed = field.get_text();
    if (typed.empty() || !focusMovesWithinProgram() || looksRight(typed)) return false;
    // Said once the focus change is done: leaving the tab for the Imprint tab
    // copies the imprint and says so, and the hint must not drown in that.
    // Bound to the tab, so the callback goes with it if the window closes first.
    Glib::signal_idle().connect_once(sigc::track_obj([this, hint] { hint_.emit(hint({})); }, *this));
    return false;
  });
}

bool CompanyDetailsTab::focusMovesWithinProgram() {
  // GTK also takes the focus from a field when the whole window is
  // deactivated (another program comes to the front); then the window is no
  // longer active.
  auto* window = dynamic_cast<Gtk::Window*>(get_toplevel());
  return window && window->is_active();
}
