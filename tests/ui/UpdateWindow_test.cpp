#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "i18n/ScopedDesktopLanguage.h"
#include "i18n/UpdateLanguage.h"
#include "testing/MainLoop.h"
#include "testing/ProgramState.h"
#include "testing/RecordingOpener.h"
#include "testing/ShownNotifications.h"
#include "testing/WindowFixture.h"
#include "ui/controls/Pictures.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/windows/UpdateWindow.h"
#include "update/LocalHttp.h"
#include "update/UpdateSettings.h"
#include "update/ReleaseDate.h"

namespace {

using namespace UpdateLanguage;
using testing_env::pumpFor;
using testing_env::waitUntil;

struct Release {
  std::string version = "9.0.0";
  std::string date = "2026-11-30";
  std::string notesEN = "\u2022 Faster start\u2022 New badges";
  std::string notesDE = "\u2022 Schneller Start\u2022 Neue Plaketten";
  std::string pageDE = "https://www.orvik.example/de/kalvento";
  std::string pageEN = "https://www.orvik.example/en/kalvento";
  std::string downloadLinux = "https://www.orvik.example/download/kalvento.tar.gz";
};

std::string manifest(const Release& r) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist><productData bundleid=\"x\" "
         "pVersion=\"" +
         r.version + "\" pReleaseDateString=\"" + r.date + "\" pReleaseNotesEN=\"" + r.notesEN +
         "\" pReleaseNotesDE=\"" + r.notesDE + "\" productPageURLde=\"" + r.pageDE +
         "\" productPageURLen=\"" + r.pageEN + "\" productDownloadURLlinux=\"" + r.downloadLinux +
         "\"/></plist>";
}

using Rgb16 = std::array<guint16, 3>;
// The light appearance's red of what is wrong or due; no colour of its own
// (nullopt) is the theme's text colour.
constexpr Rgb16 kRed{0xC0 * 257, 0, 0};

// The text colour the label draws with, when it sets one.
std::optional<Rgb16> foregroundOf(Gtk::Label& label) {
  PangoAttrList* list = gtk_label_get_attributes(label.gobj());
  if (list == nullptr) return std::nullopt;
  std::optional<Rgb16> colour;
  GSList* attributes = pango_attr_list_get_attributes(list);
  for (GSList* item = attributes; item != nullptr; item = item->next) {
    auto* attribute = static_cast<PangoAttribute*>(item->data);
    if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
    const PangoColor& c = reinterpret_cast<PangoAttrColor*>(attribute)->color;
    colour = Rgb16{c.red, c.green, c.blue};
  }
  g_slist_free_full(attributes, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
  return colour;
}

// A press of the primary mouse button (or the extra event of a double
// click), or the pointer entering or leaving, delivered to the widget as GTK would.
void pointerEventOn(Gtk::Widget& widget, GdkEventType type) {
  GdkEvent* event = gdk_event_new(type);
  GdkWindow* window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  if (type == GDK_ENTER_NOTIFY || type == GDK_LEAVE_NOTIFY) {
    event->crossing.window = window;
    event->crossing.send_event = TRUE;
  } else {
    event->button.window = window;
    event->button.button = 1;
    event->button.send_event = TRUE;
  }
  gdk_event_set_device(
      event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_widget_event(widget.gobj(), event);
  gdk_event_free(event);
}

void pressOn(Gtk::Widget& widget) { pointerEventOn(widget, GDK_BUTTON_PRESS); }

class UpdateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::setMessageBoxHandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { testing_env::resetProgramState(); }

  // Opens the window and lets its own first check end.
  UpdateWindow& open() {
    UpdateWindow& window = UpdateWindow::instance(testing_env::programState().update);
    EXPECT_TRUE(waitUntil([&] { return window.get_mapped(); }));
    EXPECT_TRUE(waitUntil([&] { return !window.Progress.get_visible(); }));
    pumpFor(30);
    return window;
  }

  // Presses the check button with the manifest address aimed at the server.
  void checkAt(UpdateWindow& window, const std::string& path) {
    testing_env::programState().update.manifestAddress = server.url(path);
    window.CheckButton.clicked();
    EXPECT_TRUE(window.Progress.get_visible());
    EXPECT_TRUE(waitUntil([&] { return !window.Progress.get_visible(); }, 10000)) << path;
  }

  void expectShowsRelease(UpdateWindow& w, bool visible) {
    for (Gtk::Widget* control : std::initializer_list<Gtk::Widget*>{
             &w.NewVersionText, &w.LabelReleasedDate, &w.ProduktInfoText, &w.AktuelleVersionText})
      EXPECT_EQ(control->get_visible(), visible);
  }

  Release unsafe() {
    Release r;
    r.pageEN = "file:///etc/passwd";
    r.downloadLinux = "file:///etc/passwd";
    return r;
  }

  update_test::ManifestServer server{{
      {"/new", {200, manifest(Release{})}},
      {"/same", {200, manifest(Release{.version = "1.3.2", .date = "2025-03-04"})}},
      {"/odd-date", {200, manifest(Release{.date = "spring 2026"})}},
      {"/bidi",
       {200, manifest(Release{.version = "9.9.9\u202E1.0",
                              .date = "spring\u2067 2026\u2069",
                              .notesEN = "\u2022 a\u202Eb\u200Fc\u2022 \u202Dd"})}},
      {"/unsafe", {200, manifest(unsafe())}},
      {"/malformed",
       {200, "<?xml version=\"1.0\"?><plist><productData pVersion=\"9.0.0\"></plist>"}},
      {"/huge",
       {200, manifest(Release{.version = "9." + std::string(5000, '9'),
                              .date = std::string(5000, 'd'),
                              .notesEN = std::string(900 * 1024, 'n') + "\u2022 x"})}},
      {"/long-entity", {200, manifest(Release{.notesEN = "&" + std::string(49000, 'e') + ";"})}},
      // Declarations inside a DOCTYPE: refused as malformed, nothing kept.
      {"/refused",
       {200, "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY v \"9.0.0\">]>"
             "<plist><productData pVersion=\"&v;\"/></plist>"}},
      {"/no-version", {200, manifest(Release{.version = ""})}},
  }};
  std::vector<std::string> messages;
};

TEST_F(UpdateWindowTest, OpensWithItsControlsAndReportsARefusedConnection) {
  UpdateWindow& w = open();
  EXPECT_EQ(w.get_title(), langCheckForUpdate());
  EXPECT_TRUE(testing_env::programState().update.windowShown);
  EXPECT_EQ(w.CurVersionsText.get_text(), "1.3.2");
  EXPECT_EQ(w.InfoText.get_text(), langError() + langVersionsCheck2());
  EXPECT_TRUE(w.InfoText.get_visible());
  EXPECT_EQ(foregroundOf(w.InfoText), kRed) << "an error is shown in red";
  expectShowsRelease(w, false);
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
  EXPECT_EQ(w.get_default_widget(), &w.CheckButton);
  EXPECT_EQ(w.get_type_hint(), Gdk::WINDOW_TYPE_HINT_DIALOG);
  EXPECT_EQ(w.ProduktInfoText.get_tooltip_text(), langVinfoProductInfoHelpTag());
  EXPECT_EQ(w.updatePicture.pictureName(), "KalventoUpdate120");
  ASSERT_TRUE(ui::picture("KalventoUpdate120"));
  EXPECT_EQ(ui::picture("KalventoUpdate120")->get_width(), 120);
  EXPECT_TRUE(messages.empty());

  // At its design size, after the buttons grew and the notes field shrank.
  ASSERT_EQ(w.get_allocated_width(), 626);
  ASSERT_EQ(w.get_allocated_height(), 429);
  struct Placed {
    const char* name;
    Gtk::Widget& control;
    ui::Rect design;
    ui::Rect at800x600;
  };
  const Placed placed[] = {
      {"CheckButton", w.CheckButton, {430, 21, 174, 35}, {430, 21, 174, 35}},
      {"DownloadBevelButton", w.DownloadBevelButton, {431, 385, 174, 35}, {605, 556, 174, 35}},
      {"closeButton", w.closeButton, {20, 385, 109, 35}, {20, 556, 109, 35}},
      {"InformationField", w.InformationFieldScroll, {20, 168, 586, 205}, {20, 168, 760, 376}},
      {"Separator1", w.Separator1, {0, 136, 626, 4}, {0, 136, 800, 4}},
      {"updatePicture", w.updatePicture, {9, 9, 120, 120}, {9, 9, 120, 120}},
      {"LabelReleasedDate", w.LabelReleasedDate, {430, 85, 172, 20}, {430, 85, 172, 20}},
  };
  for (const auto& p : placed) EXPECT_EQ(w.rectOf(p.control), p.design) << p.name;
  w.resize(800, 600);
  ASSERT_TRUE(waitUntil([&] { return w.get_allocated_height() == 600; }));
  for (const auto& p : placed) EXPECT_EQ(w.rectOf(p.control), p.at800x600) << p.name;

  w.resize(300, 100);
  pumpFor(200);
  EXPECT_EQ(w.get_allocated_width(), 450);
  EXPECT_EQ(w.get_allocated_height(), 200);

  // Closing destroys it; the next request makes a fresh window that checks anew.
  w.closeButton.clicked();
  EXPECT_TRUE(waitUntil([] { return UpdateWindow::existing() == nullptr; }));
  testing_env::programState().update.manifestAddress = "changed by an earlier check";
  UpdateWindow& again = open();
  EXPECT_EQ(again.InfoText.get_text(), langError() + langVersionsCheck2());
  EXPECT_EQ(testing_env::programState().update.manifestAddress, build::updateUrl);
}

TEST_F(UpdateWindowTest, ANewerReleaseShowsVersionDateNotesAndDownload) {
  UpdateWindow& w = open();
  checkAt(w, "/new");
  EXPECT_EQ(w.InfoText.get_text(), langVersionsCheck5());
  EXPECT_EQ(foregroundOf(w.InfoText), kRed);
  EXPECT_EQ(w.NewVersionText.get_text(), "9.0.0");
  EXPECT_EQ(foregroundOf(w.NewVersionText), kRed);
  expectShowsRelease(w, true);
  EXPECT_TRUE(w.LabelReleased.get_visible());
  const update::CalendarDate date{2026, 11, 30};
  EXPECT_EQ(w.LabelReleasedDate.get_text(), update::formatReleaseDate(date, true));
  EXPECT_NE(update::formatReleaseDate(date, true), update::formatReleaseDate(date, false));
  // Bullet, item, bullet, item: an empty first line, then one line per bullet.
  EXPECT_EQ(w.informationText(), "\n\u2022 Faster start\n\u2022 New badges");
  EXPECT_TRUE(w.DownloadBevelButton.get_visible());
  EXPECT_EQ(w.get_default_widget(), &w.DownloadBevelButton);
}

TEST_F(UpdateWindowTest, UpToDateAfterANewerReleaseClearsNotesAndDownload) {
  UpdateWindow& w = open();
  checkAt(w, "/new");
  checkAt(w, "/same");
  EXPECT_EQ(w.InfoText.get_text(), langVersionsCheck0());
  EXPECT_EQ(foregroundOf(w.InfoText), std::nullopt) << "being up to date is no alarm";
  EXPECT_EQ(w.NewVersionText.get_text(), "1.3.2");
  EXPECT_EQ(foregroundOf(w.NewVersionText), std::nullopt);
  EXPECT_EQ(w.LabelReleasedDate.get_text(),
            update::formatReleaseDate({2025, 3, 4}, /*abbreviated=*/true));
  EXPECT_EQ(w.informationText(), "");
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
  EXPECT_EQ(w.get_default_widget(), &w.CheckButton);
  expectShowsRelease(w, true);
}

// A new check first clears what the last one showed: while it runs nothing
// of the old release passes for its result, and a failure stands alone.
TEST_F(UpdateWindowTest, ANewCheckClearsTheLastResultFirst) {
  UpdateWindow& w = open();
  checkAt(w, "/new");
  update_test::RawListener silent(update_test::RawListener::Behaviour::StaySilent);
  testing_env::programState().update.manifestAddress = silent.url();
  w.CheckButton.clicked();
  ASSERT_TRUE(waitUntil([&] { return silent.connections() == 1; }));
  EXPECT_TRUE(w.Progress.get_visible());
  EXPECT_FALSE(w.InfoText.get_visible());
  expectShowsRelease(w, false);
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
  EXPECT_EQ(w.informationText(), "");
  EXPECT_EQ(w.get_default_widget(), &w.CheckButton);

  // The next press ends the silent check and reports its own failure alone.
  checkAt(w, "/missing");
  EXPECT_EQ(w.InfoText.get_text(), langError() + langVersionsCheck3());
  EXPECT_EQ(foregroundOf(w.InfoText), kRed) << "an error is shown in red";
  EXPECT_TRUE(w.InfoText.get_visible());
  expectShowsRelease(w, false);
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
  EXPECT_EQ(w.informationText(), "");

  // A release after the failure shows all of itself again.
  checkAt(w, "/same");
  EXPECT_EQ(w.InfoText.get_text(), langVersionsCheck0());
  expectShowsRelease(w, true);
}

// A manifest refused as malformed, or one naming no version, is a failed
// check in the program's words, never "You have the current release" with
// an empty version; in either language.
TEST_F(UpdateWindowTest, AManifestWithoutAVersionReadsAsAFailedCheck) {
  for (const char* language : {"en", "de"}) {
    ScopedDesktopLanguage desktop(language, "");
    UpdateWindow& w = open();
    for (const char* path : {"/refused", "/no-version"}) {
      SCOPED_TRACE(std::string(language) + " " + path);
      checkAt(w, "/same");
      ASSERT_EQ(w.InfoText.get_text(), langVersionsCheck0());
      checkAt(w, path);
      EXPECT_EQ(w.InfoText.get_text(), langError() + langVersionsCheck4());
      EXPECT_NE(w.InfoText.get_text(), langVersionsCheck0());
      EXPECT_EQ(foregroundOf(w.InfoText), kRed);
      expectShowsRelease(w, false);
      EXPECT_FALSE(w.DownloadBevelButton.get_visible());
    }
    w.close();
    ASSERT_TRUE(waitUntil([] { return UpdateWindow::existing() == nullptr; }));
  }
}

// The result line is a notification: a screen reader says each result, in
// the words shown, as it appears, and once.
TEST_F(UpdateWindowTest, EachResultIsSpokenAsItAppears) {
  UpdateWindow& w = open();
  EXPECT_EQ(atk_object_get_role(w.InfoText.get_accessible()->gobj()), ATK_ROLE_NOTIFICATION);
  testing_env::ShownNotifications heard(w.InfoText);
  checkAt(w, "/new");
  checkAt(w, "/missing");
  checkAt(w, "/refused");
  checkAt(w, "/same");
  EXPECT_EQ(heard.said(),
            (std::vector<std::string>{langVersionsCheck5(), langError() + langVersionsCheck3(),
                                      langError() + langVersionsCheck4(), langVersionsCheck0()}));
}

// A certificate nobody signed is said in the program's words, not the
// library's; the next failure of another kind says its own text again.
TEST_F(UpdateWindowTest, ARefusedCertificateIsSaidInTheProgramsWords) {
  UpdateWindow& w = open();
  update_test::ManifestServer secure({{"/m", {200, manifest(Release{})}}},
                                     update_test::ManifestServer::Transport::HttpsSelfSigned);
  testing_env::programState().update.manifestAddress = secure.url("/m");
  w.CheckButton.clicked();
  ASSERT_TRUE(waitUntil([&] { return !w.Progress.get_visible(); }, 10000));
  EXPECT_EQ(w.InfoText.get_text(),
            langError() + " The connection to 127.0.0.1 is not secure (the certificate is not valid)");
  checkAt(w, "/missing");
  EXPECT_EQ(w.InfoText.get_text(), langError() + langVersionsCheck3());
}

TEST_F(UpdateWindowTest, AnUnreadableDateIsShownAsTheManifestWroteIt) {
  UpdateWindow& w = open();
  checkAt(w, "/odd-date");
  EXPECT_EQ(w.InfoText.get_text(), langVersionsCheck5());
  EXPECT_EQ(w.LabelReleasedDate.get_text(), "spring 2026");
  EXPECT_TRUE(w.LabelReleasedDate.get_visible());
}

// True when the label lays its characters out left to right in the order
// the text holds them.
bool drawnInTextOrder(Gtk::Label& label) {
  PangoLayout* layout = gtk_label_get_layout(label.gobj());
  const char* text = pango_layout_get_text(layout);
  int lastX = -1;
  for (const char* at = text; *at != '\0'; at = g_utf8_next_char(at)) {
    PangoRectangle where;
    pango_layout_index_to_pos(layout, int(at - text), &where);
    const int left = std::min(where.x, where.x + where.width);
    if (left <= lastX) return false;
    lastX = left;
  }
  return true;
}

// A right-to-left override in a manifest reordered what the window showed
// ("9.9.9", RLO, "1.0" read "9.9.90.1"): its texts show without their
// bidirectional controls, in the order they hold their characters.
TEST_F(UpdateWindowTest, BidirectionalControlsFromTheManifestReorderNothing) {
  UpdateWindow& w = open();
  checkAt(w, "/bidi");
  ASSERT_EQ(w.InfoText.get_text(), langVersionsCheck5());
  EXPECT_EQ(w.NewVersionText.get_text(), "9.9.91.0");
  EXPECT_TRUE(drawnInTextOrder(w.NewVersionText));
  EXPECT_EQ(w.LabelReleasedDate.get_text(), "spring 2026");
  EXPECT_TRUE(drawnInTextOrder(w.LabelReleasedDate));
  EXPECT_EQ(w.informationText(), "\n\u2022 abc\n\u2022 d");
}

TEST_F(UpdateWindowTest, ProductLinkAndDownloadOpenTheManifestsWebAddresses) {
  testing_env::RecordingOpener opener;
  UpdateWindow& w = open();
  checkAt(w, "/new");
  // A link: the pointing hand while the pointer is over it.
  pointerEventOn(w.ProduktInfoText, GDK_ENTER_NOTIFY);
  EXPECT_TRUE(w.get_window()->get_cursor()) << "the pointing hand";
  pointerEventOn(w.ProduktInfoText, GDK_LEAVE_NOTIFY);
  EXPECT_FALSE(w.get_window()->get_cursor());
  // A double click's two presses open the page; its extra event does not again.
  pressOn(w.ProduktInfoText);
  pointerEventOn(w.ProduktInfoText, GDK_2BUTTON_PRESS);
  w.DownloadBevelButton.clicked();
  EXPECT_EQ(opener.opened, (std::vector<std::string>{Release{}.pageEN, Release{}.downloadLinux}));
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());

  // Hidden until a later check finds a newer release again.
  checkAt(w, "/missing");
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
  checkAt(w, "/new");
  EXPECT_TRUE(w.DownloadBevelButton.get_visible());
}

TEST_F(UpdateWindowTest, AGermanDesktopGetsTheGermanNotesAndPage) {
  ScopedDesktopLanguage german("de", "");
  testing_env::RecordingOpener opener;
  UpdateWindow& w = open();
  EXPECT_EQ(w.get_title(), langCheckForUpdate("de"));
  checkAt(w, "/new");
  EXPECT_EQ(w.informationText(), "\n\u2022 Schneller Start\n\u2022 Neue Plaketten");
  pressOn(w.ProduktInfoText);
  EXPECT_EQ(opener.opened, std::vector<std::string>{Release{}.pageDE});
}

TEST_F(UpdateWindowTest, AddressesThatAreNotWebPagesAreNotOpened) {
  testing_env::RecordingOpener opener;
  UpdateWindow& w = open();
  checkAt(w, "/unsafe");
  ASSERT_EQ(w.InfoText.get_text(), langVersionsCheck5());
  pressOn(w.ProduktInfoText);
  w.DownloadBevelButton.clicked();
  pumpFor(50);
  EXPECT_TRUE(opener.opened.empty()) << opener.opened.front();
  EXPECT_FALSE(w.DownloadBevelButton.get_visible());
}

TEST_F(UpdateWindowTest, AMalformedManifestShowsTheParsersMessageOnce) {
  UpdateWindow& w = open();
  checkAt(w, "/malformed");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("XML error: ")) << messages[0];
  EXPECT_GT(messages[0].size(), std::string("XML error: ").size());
  EXPECT_TRUE(w.InfoText.get_visible());
}

// One line of GTK text takes time growing with the square of its length to lay
// out: what the manifest says is shown shortened, the way the imprint preview
// shortens its lines.
TEST_F(UpdateWindowTest, ManifestTextsAndTheParsersMessageAreShownBounded) {
  auto longestLine = [](const std::string& text) {
    long longest = 0;
    for (const auto& line : Glib::Regex::split_simple("\n", text))
      longest = std::max(longest, long(g_utf8_strlen(line.c_str(), -1)));
    return longest;
  };
  UpdateWindow& w = open();
  checkAt(w, "/huge");
  ASSERT_EQ(w.InfoText.get_text(), langVersionsCheck5());
  EXPECT_LE(longestLine(w.informationText()), 2001);
  EXPECT_TRUE(w.informationText().starts_with("nnnn")) << w.informationText().substr(0, 20);
  EXPECT_LE(g_utf8_strlen(w.NewVersionText.get_text().c_str(), -1), 201);
  EXPECT_TRUE(w.NewVersionText.get_text().raw().starts_with("9.999"));
  EXPECT_LE(g_utf8_strlen(w.LabelReleasedDate.get_text().c_str(), -1), 201);
  EXPECT_TRUE(messages.empty());

  checkAt(w, "/long-entity");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with("XML error: ")) << messages[0].substr(0, 100);
  EXPECT_LE(g_utf8_strlen(messages[0].c_str(), -1), 400);
}

using UpdateMenuTest = testing_env::MainWindowTest;

TEST_F(UpdateMenuTest, MenuCommandOpensTheWindowAndLaterOnlyRaisesIt) {
  update_test::ManifestServer server{{{"/new", {200, manifest(Release{})}}}};
  testing_env::programState().update.manifestAddress.clear();
  window->activate_action("check-for-update");
  EXPECT_EQ(testing_env::programState().update.manifestAddress, build::updateUrl);
  UpdateWindow* update = UpdateWindow::existing();
  ASSERT_NE(update, nullptr);
  ASSERT_TRUE(waitUntil([&] { return !update->Progress.get_visible(); }));
  EXPECT_EQ(update->InfoText.get_text(), langError() + langVersionsCheck2());

  testing_env::programState().update.manifestAddress = server.url("/new");
  update->CheckButton.clicked();
  ASSERT_TRUE(waitUntil([&] { return update->InfoText.get_text() == langVersionsCheck5(); }));

  // Asked again while open: the same window keeps its content, and no check
  // starts, neither the window's nor the main window's.
  window->activate_action("check-for-update");
  pumpFor(300);
  EXPECT_EQ(UpdateWindow::existing(), update);
  EXPECT_EQ(update->InfoText.get_text(), langVersionsCheck5());
  EXPECT_FALSE(update->Progress.get_visible());
  EXPECT_EQ(server.requests(), 1);
}

}  // namespace
