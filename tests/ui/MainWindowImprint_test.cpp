#include <fcntl.h>
#include <atk/atk.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include <algorithm>
#include <string>
#include <vector>

#include "i18n/Language.h"
#include "imprint/Templates.h"
#include "testing/MainLoop.h"
#include "testing/WindowFixture.h"
#include "ui/windows/MainWindow.h"

using testing_env::MainWindowTest;
using testing_env::waitUntil;
using testing_env::pumpFor;

namespace {

// What another program reads from the clipboard: xclip's output for a
// target, read while this process's main loop answers the request.
std::string readWithXclip(const std::string& target) {
  const char* argv[] = {"timeout",   "20", "xclip",        "-o",   "-selection",
                        "clipboard", "-t", target.c_str(), nullptr};
  GPid child = 0;
  int out = -1;
  GError* error = nullptr;
  if (!g_spawn_async_with_pipes(
          nullptr, const_cast<char**>(argv), nullptr,
          GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDERR_TO_DEV_NULL),
          nullptr, nullptr, &child, nullptr, &out, nullptr, &error)) {
    ADD_FAILURE() << "xclip: " << error->message;
    g_error_free(error);
    return {};
  }
  fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
  bool exited = false;
  const guint watch = g_child_watch_add(
      child,
      [](GPid pid, gint, gpointer done) {
        g_spawn_close_pid(pid);
        *static_cast<bool*>(done) = true;
      },
      &exited);
  std::string text;
  const auto drain = [&] {
    char buffer[4096];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  };
  const bool done = waitUntil(
      [&] {
        drain();
        return exited;
      },
      30000);
  drain();
  close(out);
  if (!done) {
    g_source_remove(watch);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ADD_FAILURE() << "xclip did not end";
  }
  return text;
}

TEST_F(MainWindowTest, OpensWithTheEnglishTemplateRenderedOnAnEnglishDesktop) {
  EXPECT_EQ(window->languageSwitch.selected(), 1);
  EXPECT_EQ(window->ImprintReplace.language, imprint::ImprintLanguage::English);
  // Rendered from the (empty) fields: the placeholders stay, but for the
  // e-mail line's, which the preview always replaces.
  std::string rendered = imprint::englishTemplate();
  rendered.erase(rendered.find("#CONTACT_EMAIL#"), std::string("#CONTACT_EMAIL#").size());
  EXPECT_EQ(previewText(), rendered);
  EXPECT_EQ(window->get_title(), "Kalvento");
  EXPECT_EQ(window->infoLine.text.get_text(), "");
}

TEST_F(MainWindowTest, TypingInAContactFieldRendersThePreviewAtEachChange) {
  window->tfCity.set_text("K");
  EXPECT_NE(previewText().find("\n#ZIP# K\n"), std::string::npos);
  int position = 1;
  window->tfCity.insert_text("öln", -1, position);
  EXPECT_NE(previewText().find("\n#ZIP# Köln\n"), std::string::npos);
  window->tfZIP.set_text("50667");
  EXPECT_NE(previewText().find("\n50667 Köln\n"), std::string::npos);
  // A screen reader starts reading the refreshed preview at its start.
  EXPECT_EQ(window->taPreview.get_buffer()->get_insert()->get_iter().get_offset(), 0);
  // The ZIP code as tooltip only while the narrow field cannot show it whole:
  // a tooltip repeating the text would be spoken after every key.
  EXPECT_FALSE(window->tfZIP.get_has_tooltip());
  const std::string cut = "D-50667 Köln-Innenstadt, Postfach 1234";
  window->tfZIP.set_text(cut);
  EXPECT_EQ(window->tfZIP.get_tooltip_text(), cut);
  window->tfZIP.set_text("50667");
  EXPECT_FALSE(window->tfZIP.get_has_tooltip());
}

TEST_F(MainWindowTest, TypingInTheMailFieldDoesNotRender) {
  const std::string before = previewText();
  window->tfEmail.set_text("max@example.org");
  EXPECT_EQ(previewText(), before);
  // The next rendering takes the address along.
  window->tfPhone.set_text("1");
  EXPECT_NE(previewText().find("Mail: max@example.org\n"), std::string::npos);
}

// A new user types their company name first.
TEST_F(MainWindowTest, OpensWithTheFocusInTheFirstContactField) {
  EXPECT_EQ(window->get_focus(), &window->tfCompany);
}

// Every name and description under the object, the object's own included.
void collectAccessibleTexts(AtkObject* object, std::vector<std::string>& texts) {
  if (const char* name = atk_object_get_name(object)) texts.emplace_back(name);
  if (const char* description = atk_object_get_description(object)) texts.emplace_back(description);
  for (int i = 0; i < atk_object_get_n_accessible_children(object); ++i) {
    AtkObject* child = atk_object_ref_accessible_child(object, i);
    if (!child) continue;
    collectAccessibleTexts(child, texts);
    g_object_unref(child);
  }
}

// A message too long for one line is read in full; the next one replaces it
// wherever a screen reader could find it.
TEST_F(MainWindowTest, ANewMessageLeavesNothingOfTheOldOne) {
  std::string older = "First message:";
  for (int word = 0; word < 40; ++word) older += " field" + std::to_string(word);
  ui::showInfoLine(older);
  pumpFor(100);
  EXPECT_FALSE(pango_layout_is_ellipsized(window->infoLine.text.get_layout()->gobj()));
  int width = 0, height = 0;
  window->infoLine.text.get_layout()->get_pixel_size(width, height);
  EXPECT_LE(height, window->infoLine.text.get_allocated_height()) << "the long message is cut";
  EXPECT_LE(width, window->infoLine.text.get_allocated_width()) << "the long message is cut";
  EXPECT_GE(window->rectOf(window->infoLine.text).y, window->rectOf(window->tabs).bottom())
      << "the tabs make room for it";

  ui::showInfoLine(Language::langHTMLClipboard());
  pumpFor(100);
  std::vector<std::string> texts;
  collectAccessibleTexts(window->get_accessible()->gobj(), texts);
  for (const std::string& text : texts)
    EXPECT_EQ(text.find("First message"), std::string::npos) << "still held: " << text;
  EXPECT_EQ(window->infoLine.text.get_tooltip_text(), "");
  EXPECT_NE(std::find(texts.begin(), texts.end(), Language::langHTMLClipboard()), texts.end());
  // One line again: the tabs take their room back.
  EXPECT_EQ(window->designRectOf(window->infoLine.text), (ui::Rect{5, 856, 664, 20}));
  EXPECT_EQ(window->designRectOf(window->tabs), (ui::Rect{20, 0, 640, 842}));
}

TEST_F(MainWindowTest, LanguageSwitchCopiesTheHtmlAndTheTimerTickClearsTheMessage) {
  window->tfCompany.set_text("Acme");
  window->tfEmail.set_text("ab");
  window->languageSwitch.segment(0).clicked();
  EXPECT_EQ(window->ImprintReplace.language, imprint::ImprintLanguage::German);
  const std::string html = clipboardText();
  EXPECT_EQ(html, window->HTMLString);
  EXPECT_TRUE(html.starts_with("Impressum<br><br>Angaben gemäß § 5 DDG<br>")) << html;
  EXPECT_NE(html.find("<br>Acme<br>"), std::string::npos);
  EXPECT_NE(html.find("Email: &#97;&#98;<br>"), std::string::npos);
  EXPECT_EQ(html.find('\n'), std::string::npos);
  // The preview shows the language the clipboard got, with every field.
  EXPECT_TRUE(previewText().starts_with("Impressum\n\nAngaben gemäß § 5 DDG\n")) << previewText();
  EXPECT_NE(previewText().find("\nAcme\n"), std::string::npos);
  EXPECT_NE(previewText().find("\nEmail: ab\n"), std::string::npos);
  // Only what the law asks for is named: a trading name without a form is a
  // sole trader's, who states the person's name and no form; never the phone.
  EXPECT_EQ(window->infoLine.text.get_text(),
            "HTML copied; still missing for a sole trader: First name, Last name, Street, ZIP, "
            "City");
  EXPECT_TRUE(window->infoLine.timer.running());

  window->infoLine.timerTick();
  EXPECT_EQ(window->infoLine.text.get_text(), "");
  EXPECT_TRUE(window->infoLine.timer.running());

  window->languageSwitch.segment(1).clicked();
  EXPECT_TRUE(clipboardText().starts_with("Imprint<br>"));
  EXPECT_TRUE(previewText().starts_with("Imprint\n")) << previewText();
  EXPECT_NE(previewText().find("\nMail: ab\n"), std::string::npos);
}

TEST_F(MainWindowTest, ReturningToTheImprintTabCopiesEachTime) {
  Gtk::Clipboard::get()->set_text("something else");
  window->tabs.set_current_page(1);
  EXPECT_EQ(clipboardText(), "something else");
  EXPECT_EQ(window->infoLine.text.get_text(), "");
  for (int round = 0; round < 2; ++round) {
    Gtk::Clipboard::get()->set_text("something else");
    window->tabs.set_current_page(0);
    EXPECT_TRUE(clipboardText().starts_with("Imprint<br>")) << round;
    EXPECT_TRUE(std::string(window->infoLine.text.get_text()).starts_with("HTML copied;")) << round;
    window->tabs.set_current_page(1);
  }
}

TEST_F(MainWindowTest, ContactFieldsAreRestackedAfterOpening) {
  struct Expect {
    const char* name;
    const Gtk::Widget& control;
    ui::Rect rect;
  };
  MainWindow& w = *window;
  const Expect expected[] = {
      {"tfCompany", w.tfCompany, {40, 106, 598, 35}},
      {"lbFirstname", w.lbFirstname, {40, 146, 138, 20}},
      {"lbLastname", w.lbLastname, {190, 146, 138, 20}},
      {"lbPhone", w.lbPhone, {350, 146, 288, 20}},
      {"tfFirstName", w.tfFirstName, {40, 166, 138, 35}},
      {"tfLastName", w.tfLastName, {190, 166, 138, 35}},
      {"tfPhone", w.tfPhone, {350, 166, 288, 35}},
      {"lbNamesHelp", w.lbNamesHelp, {40, 203, 288, 16}},
      {"lbStreet", w.lbStreet, {40, 224, 288, 20}},
      {"lbEmail", w.lbEmail, {350, 224, 288, 20}},
      {"tfStreet", w.tfStreet, {40, 244, 288, 35}},
      {"tfEmail", w.tfEmail, {350, 244, 288, 35}},
      {"lbEmailHelp", w.lbEmailHelp, {350, 281, 288, 32}},
      {"lbZip", w.lbZip, {40, 318, 84, 20}},
      {"lbCity", w.lbCity, {136, 318, 192, 20}},
      {"lbConsulting", w.lbConsulting, {350, 318, 288, 20}},
      {"tfZIP", w.tfZIP, {40, 338, 84, 35}},
      {"tfCity", w.tfCity, {136, 338, 192, 35}},
      {"tfConsulting", w.tfConsulting, {350, 338, 288, 35}},
      {"lbConsultingHelp", w.lbConsultingHelp, {350, 375, 288, 16}},
      {"lbCountry", w.lbCountry, {40, 396, 288, 20}},
      {"lbHosting", w.lbHosting, {350, 396, 288, 20}},
      {"tfCountry", w.tfCountry, {40, 416, 288, 35}},
      {"tfHosting", w.tfHosting, {350, 416, 288, 35}},
      {"lbHostingHelp", w.lbHostingHelp, {350, 453, 288, 16}},
      {"taPreview", w.taPreviewScroll, {40, 489, 600, 306}},
      {"lbCompany", w.lbCompany, {40, 86, 598, 20}},
  };
  for (const auto& e : expected) EXPECT_EQ(w.rectOf(e.control), e.rect) << e.name;
  EXPECT_EQ(w.rectOf(w.taPreviewScroll).bottom() + 10, w.rectOf(w.languageSwitch).y);

  // No field overlaps the label of the row below it, in the real allocation.
  auto realTop = [&](Gtk::Widget& control) {
    int x = 0, y = 0;
    control.translate_coordinates(w, 0, 0, x, y);
    return y;
  };
  EXPECT_LE(realTop(w.tfFirstName) + w.tfFirstName.get_allocated_height(), realTop(w.lbStreet));
  EXPECT_LE(realTop(w.tfCountry) + w.tfCountry.get_allocated_height(), realTop(w.taPreviewScroll));
  EXPECT_LE(realTop(w.lbHostingHelp) + w.lbHostingHelp.get_allocated_height(),
            realTop(w.taPreviewScroll));
  // The missing list stands above the company field's label.
  EXPECT_LE(realTop(w.lbImprintMissing) + w.lbImprintMissing.get_allocated_height(),
            realTop(w.lbCompany));
  EXPECT_EQ(w.tfCompany.get_allocated_height(), 35);
  EXPECT_EQ(w.taPreviewScroll.get_allocated_width(), 600);
}

TEST_F(MainWindowTest, ResizingMovesAndStretchesControlsByTheirAnchors) {
  MainWindow& w = *window;
  const ui::Rect company = w.rectOf(w.tfCompany);
  const ui::Rect preview = w.rectOf(w.taPreviewScroll);
  const ui::Rect language = w.rectOf(w.languageSwitch);
  const ui::Rect info = w.rectOf(w.infoLine.text);
  const int startWidth = w.get_width(), startHeight = w.get_height();
  w.resize(startWidth + 120, startHeight + 80);
  ASSERT_TRUE(testing_env::waitUntil([&] { return w.get_width() == startWidth + 120; }));
  testing_env::pumpFor(50);

  EXPECT_EQ(w.rectOf(w.tfCompany), company);  // L T: stays
  EXPECT_EQ(w.rectOf(w.taPreviewScroll),
            (ui::Rect{preview.x, preview.y, preview.width + 120, preview.height + 80}));
  EXPECT_EQ(w.rectOf(w.languageSwitch),
            (ui::Rect{language.x, language.y + 80, language.width, language.height}));
  EXPECT_EQ(w.rectOf(w.infoLine.text), (ui::Rect{info.x, info.y + 80, info.width + 120, info.height}));
  EXPECT_EQ(w.taPreviewScroll.get_allocated_width(), 720);
}

TEST_F(MainWindowTest, TheCopyOffersTheImprintAsHtmlAndItsSourceAsText) {
  window->tabs.set_current_page(2);  // the company details are laid out when first shown
  testing_env::pumpFor(30);
  window->tfCompany.set_text("Sportverein Musterstadt e.V.");
  window->tfEmail.set_text("info@verein.de");
  window->companyTab.cbLegalForm.get_entry()->set_text("e. V.");
  window->companyTab.tfPrivacyUrl.set_text("https://verein.de/datenschutz?a=1&b=2");
  window->tabs.set_current_page(0);  // copies in the language in force
  const std::string html = window->HTMLString;
  ASSERT_NE(html.find("<a href="), std::string::npos) << html;

  const std::string targets = readWithXclip("TARGETS");
  for (const char* target : {"text/html", "text/plain", "UTF8_STRING", "STRING", "TEXT"})
    EXPECT_NE(targets.find(std::string(target) + "\n"), std::string::npos)
        << target << " not among\n"
        << targets;
  ASSERT_NE(html.find("§"), std::string::npos);  // in UTF-8 for every text target
  for (const char* target : {"text/plain", "text/plain;charset=utf-8", "UTF8_STRING"})
    EXPECT_EQ(readWithXclip(target), html) << target;
  // A rich editor gets the same HTML, declared as UTF-8.
  const std::string rich = readWithXclip("text/html");
  EXPECT_TRUE(rich.ends_with(html)) << rich;
  EXPECT_NE(rich.find("charset=utf-8"), std::string::npos) << rich;

  // Every reference ends in ";", the privacy address is a link, and the
  // legal form the name ends in is not written again.
  const std::regex unterminated("&#[0-9]+(?![0-9;])");
  EXPECT_FALSE(std::regex_search(html, unterminated)) << html;
  EXPECT_NE(html.find("Mail: &#105;&#110;&#102;&#111;&#64;"), std::string::npos) << html;
  EXPECT_NE(html.find("<a href=\"https://verein.de/datenschutz?a=1&amp;b=2\">"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<br>Sportverein Musterstadt e.V.<br>"), std::string::npos) << html;
  EXPECT_EQ(html.find("e.V. e. V."), std::string::npos) << html;
}

}  // namespace
