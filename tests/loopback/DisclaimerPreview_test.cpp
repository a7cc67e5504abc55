// The page preview against a disclaimer service on 127.0.0.1: the web engine
// warms up while the tab is hidden for a user heading for it, requests
// nothing until the tab is first shown, and then loads the latest link
// address.
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BuildConfig.h"
#include "disclaimer/PrivateAddresses.h"
#include "i18n/ScopedDesktopLanguage.h"
#include "testing/ServicePorts.h"
#include "testing/ScopedTextScale.h"
#include "testing/SelfSignedTls.h"
#include "testing/UserInput.h"
#include "testing/WindowFixture.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/web/HtmlViewer.h"

namespace {

// Answers every request with a small page and records its path and query,
// decoded, such as "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040".
class RecordingService {
 public:
  // Port 0: one the system picks.
  explicit RecordingService(guint port = testing_env::disclaimerPort()) {
    server_ = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server_, nullptr, &RecordingService::answer, this, nullptr);
    GError* error = nullptr;
    listening_ = soup_server_listen_local(server_, port, SOUP_SERVER_LISTEN_IPV4_ONLY, &error);
    if (error) g_error_free(error);
  }
  ~RecordingService() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  bool listening() const { return listening_; }
  guint port() const {
    GSList* uris = soup_server_get_uris(server_);
    const guint port = uris ? g_uri_get_port(static_cast<GUri*>(uris->data)) : 0;
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    return port;
  }

  std::vector<std::string> requests;

  long count(const std::string& request) const {
    return std::count(requests.begin(), requests.end(), request);
  }

 private:
  static void answer(SoupServer*, SoupServerMessage* message, const char*, GHashTable*,
                     gpointer self) {
    GUri* uri = soup_server_message_get_uri(message);
    std::string request = g_uri_get_path(uri);
    if (const char* query = g_uri_get_query(uri)) {
      char* decoded = g_uri_unescape_string(query, nullptr);
      request += "?";
      request += decoded ? decoded : query;
      g_free(decoded);
    }
    static_cast<RecordingService*>(self)->requests.push_back(request);
    static const char kPage[] = "<html><body>Disclaimer</body></html>";
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
    // Uncached, so that every load the viewer starts reaches the server.
    soup_message_headers_append(soup_server_message_get_response_headers(message), "Cache-Control",
                                "no-store");
    soup_server_message_set_response(message, "text/html", SOUP_MEMORY_STATIC, kPage,
                                     sizeof kPage - 1);
  }

  SoupServer* server_ = nullptr;
  bool listening_ = false;
};

constexpr const char* kInitialRequest = "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";
constexpr int kLoadTimeoutMs = 30000;

class DisclaimerPreviewTest : public testing_env::MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.listening()) << "port " << testing_env::disclaimerPort();
    MainWindowTest::SetUp();
  }

  void pickColour4(std::uint32_t colour) {
    ui::setColourChooser([colour](const std::string&, std::uint32_t) { return colour; });
    window->pickColour(3);
  }
  bool received(const std::string& request, long times = 1) {
    return testing_env::waitUntil([&] { return service.count(request) >= times; }, kLoadTimeoutMs);
  }

  RecordingService service;
};

// What the user does before choosing the Disclaimer tab.
struct Lead {
  const char* name;
  bool warms;  // a sign of heading for the tab
  void (*act)(MainWindow& window);
};

void PrintTo(const Lead& lead, std::ostream* out) { *out << lead.name; }

Gtk::Widget& tabOf(MainWindow& window, int page) {
  return *window.tabs.get_tab_label(*window.tabs.get_nth_page(page));
}

const Lead kLeads[] = {
    {"Nothing", false, [](MainWindow&) {}},
    {"PointerOverTheTab", true,
     [](MainWindow& window) { testing_env::movePointerOnto(tabOf(window, 1)); }},
    {"FocusOnTheTabStrip", true,
     [](MainWindow& window) {  // Shift+Tab from the first field
       window.tfCompany.grab_focus();
       testing_env::queueKeystroke(window, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
     }},
    {"AltHeld", true,
     [](MainWindow& window) { testing_env::queueKey(window, GDK_KEY_Alt_L, GDK_KEY_PRESS); }},
    {"PointerOverTheImprintTab", false,
     [](MainWindow& window) { testing_env::movePointerOnto(tabOf(window, 0)); }},
    {"PointerCrossingTheTab", false,
     [](MainWindow& window) {
       testing_env::movePointerOnto(tabOf(window, 1));
       testing_env::pumpFor(10);
       testing_env::movePointerOnto(tabOf(window, 0));
     }},
    {"AltShortcut", false,
     [](MainWindow& window) {  // Alt+Z: a shortcut the window does not have
       testing_env::queueKey(window, GDK_KEY_Alt_L, GDK_KEY_PRESS);
       testing_env::queueKeystroke(window, GDK_KEY_z, GDK_MOD1_MASK);
     }},
};

// The engine warms up while the tab is hidden when the user heads for it,
// and only then; either way the service hears nothing until the tab is
// shown, and then only the latest address.
class DisclaimerFirstShowTest : public DisclaimerPreviewTest,
                                public ::testing::WithParamInterface<Lead> {
 protected:
  void SetUp() override {
    testing_env::movePointerAway();  // off the tabs, where an earlier test may have left it
    DisclaimerPreviewTest::SetUp();
    if (HasFatalFailure()) return;
    window->present();
    ASSERT_TRUE(testing_env::waitUntil([&] { return window->is_active(); }));
    testing_env::pumpFor(200);
  }
  void TearDown() override {
    if (window) testing_env::queueKey(*window, GDK_KEY_Alt_L, GDK_KEY_RELEASE);
    DisclaimerPreviewTest::TearDown();
  }
};

TEST_P(DisclaimerFirstShowTest, NothingIsRequestedUntilTheTabIsShown) {
  const Lead& lead = GetParam();
  lead.act(*window);
  if (lead.warms) {
    ASSERT_TRUE(
        testing_env::waitUntil([&] { return window->pagePreview.isWarm(); }, kLoadTimeoutMs));
  }
  testing_env::pumpFor(1000);  // time for the web process to start and ask for anything
  // Warmed: the view and its web process run, on an empty page.
  EXPECT_EQ(window->pagePreview.hasEngine(), lead.warms);
  EXPECT_EQ(window->pagePreview.shownAddress(), lead.warms ? "about:blank" : "");
  EXPECT_FALSE(window->pagePreview.hasBeenShown());

  // Asked for twice before the tab shows: only the last address is loaded.
  pickColour4(0x123456);
  testing_env::pumpFor(500);
  EXPECT_TRUE(service.requests.empty()) << ::testing::PrintToString(service.requests);

  // Warned or not, the page is asked for as the tab is chosen, before GTK
  // lays it out and draws it (no turn of the main loop in between), as a
  // plain web view made on the click would ask: the engine's processes start
  // while the tab is drawn.
  window->tabs.set_current_page(1);
  EXPECT_TRUE(window->pagePreview.hasEngine());
  // Cold, the engine's filter of local addresses is compiled as the context
  // is made on this click, and the page waits for it: no request of the page
  // may go out unfiltered.
  if (lead.warms)
    EXPECT_EQ(window->pagePreview.shownAddress(), window->pagePreview.requestedAddress());
  else
    EXPECT_TRUE(testing_env::waitUntil(
        [&] {
          return window->pagePreview.shownAddress() == window->pagePreview.requestedAddress();
        },
        kLoadTimeoutMs));
  ASSERT_TRUE(received("/disclaimer.htm?farbe=FFFFFF/000000/0000A0/123456"))
      << ::testing::PrintToString(service.requests);
  EXPECT_EQ(service.count(kInitialRequest), 0);
}

INSTANTIATE_TEST_SUITE_P(WarmedOrCold, DisclaimerFirstShowTest, ::testing::ValuesIn(kLeads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisclaimerPreviewTest, EveryRebuildLoadsThePageAnew) {
  window->tabs.set_current_page(1);
  ASSERT_TRUE(received(kInitialRequest)) << ::testing::PrintToString(service.requests);

  pickColour4(0xFF0000);
  EXPECT_TRUE(received("/disclaimer.htm?farbe=FFFFFF/000000/0000A0/FF0000"))
      << ::testing::PrintToString(service.requests);

  // A badge keeps the address; the preview loads it again all the same.
  window->chooseStyle(3);
  EXPECT_TRUE(received("/disclaimer.htm?farbe=FFFFFF/000000/0000A0/FF0000", 2))
      << ::testing::PrintToString(service.requests);
}

// The rules that keep the page off local addresses are compiled once and
// kept in the user's cache folder, private to the user, under a name that
// holds their checksum: the next run maps them rather than compiling them
// on the user's way to the tab, and rules that change are compiled anew.
TEST_F(DisclaimerPreviewTest, TheAddressRulesAreKeptInTheUsersCacheForTheNextRun) {
  window->tabs.set_current_page(1);
  ASSERT_TRUE(received(kInitialRequest)) << ::testing::PrintToString(service.requests);

  namespace fs = std::filesystem;
  const std::string rules = disclaimer::privateAddressRules(build::disclaimerServiceBase);
  gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_SHA256, rules.c_str(), -1);
  const std::string name = std::string("private-addresses-") + sum;
  g_free(sum);
  const fs::path folder = fs::path(g_get_user_cache_dir()) / "kalvento" / "page-rules";
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.file_size() > 0) kept.push_back(entry.path().filename());
  ASSERT_EQ(kept.size(), 1u) << ::testing::PrintToString(kept);
  EXPECT_TRUE(kept[0].ends_with(name)) << kept[0] << " is not named for " << name;
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(folder).permissions() & others, fs::perms::none);
}

}  // namespace

namespace {

// What the preview shows in place of a page is read in full: each label
// wraps inside the viewer and is given the height its wrapped text needs.
void expectShownWhole(ui::HtmlViewer& viewer) {
  ui::PreviewNotice& notice = viewer.notice();
  ASSERT_TRUE(testing_env::waitUntil([&] { return notice.get_child_visible() && notice.get_mapped() &&
                                                   notice.get_allocated_height() > 1; }));
  testing_env::pumpFor(100);
  const int viewerWidth = viewer.get_allocated_width();
  for (const Gtk::Label* label : {&notice.title(), &notice.text()}) {
    SCOPED_TRACE(label->get_text());
    EXPECT_FALSE(const_cast<Gtk::Label*>(label)->get_layout()->is_ellipsized());
    EXPECT_LE(label->get_allocated_width(), viewerWidth);
    int minimum = 0, natural = 0;
    label->get_preferred_height_for_width(label->get_allocated_width(), minimum, natural);
    EXPECT_GE(label->get_allocated_height(), minimum);
  }
  int minimum = 0, natural = 0;
  notice.get_preferred_height_for_width(viewerWidth, minimum, natural);
  EXPECT_LE(minimum, viewer.get_allocated_height()) << "the button is inside the preview";
}

// Offline: the preview says so in the desktop's language, not in the
// engine's English error page, at Large Text too, and offers "Try again",
// which Tab reaches from the tab strip and which loads the page once the
// service answers; showing the tab again tries anew as well. The page is
// asked of the service's own port, where nothing listens until the test
// starts a service there (the page may reach no other port of this machine).
TEST(DisclaimerUnreachableTest, SaysSoWithATryAgainButtonAndTriesAgainWhenTheTabReturns) {
  struct Case {
    const char* language;
    const char* title;
    const char* button;
  } cases[] = {{"en", "The disclaimer service cannot be reached", "Try again"},
               {"de", "Der Haftungsausschluss-Dienst ist nicht erreichbar", "Erneut versuchen"}};
  testing_env::ScopedTextScale largeText(1.25);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedDesktopLanguage language(c.language, "");
    const guint port = testing_env::disclaimerPort();
    const std::string page = "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";
    MainWindow& window = MainWindow::instance(testing_env::programState());
    window.show();
    ASSERT_TRUE(testing_env::waitUntil([&] { return window.get_mapped(); }));
    window.pagePreview.loadAddress("http://127.0.0.1:" + std::to_string(port) + page);
    window.tabs.set_current_page(1);
    ui::PreviewNotice& notice = window.pagePreview.notice();
    ASSERT_TRUE(testing_env::waitUntil([&] { return notice.get_visible(); }, kLoadTimeoutMs));
    EXPECT_TRUE(window.pagePreview.showsUnreachable());
    EXPECT_EQ(notice.title().get_text(), c.title);
    EXPECT_EQ(notice.button().get_label(), c.button);
    EXPECT_EQ(notice.button().get_accessible()->get_name(), c.button);
    expectShownWhole(window.pagePreview);
    EXPECT_FALSE(window.taHTML.get_buffer()->get_text().empty()) << "the snippet still works";
    window.tabs.grab_focus();
    window.child_focus(Gtk::DIR_TAB_FORWARD);
    EXPECT_TRUE(notice.button().has_focus()) << "Tab from the tab strip reaches the button";

    {
      RecordingService service(port);
      ASSERT_TRUE(service.listening());
      window.tabs.set_current_page(0);
      EXPECT_EQ(service.count(page), 0) << "no retry while the tab is hidden";
      window.tabs.set_current_page(1);
      EXPECT_TRUE(testing_env::waitUntil([&] { return service.count(page) == 1; }, kLoadTimeoutMs));
      EXPECT_TRUE(testing_env::waitUntil(
          [&] { return !window.pagePreview.showsUnreachable() && !notice.get_visible(); },
          kLoadTimeoutMs));
    }
    // Offline again: the button brings the page once the service is back.
    // Pressed from the keyboard, it keeps the focus while the page loads (a
    // load that fails again finds it there), and the page takes the focus
    // once it comes.
    window.pagePreview.loadAddress(window.pagePreview.requestedAddress());
    ASSERT_TRUE(testing_env::waitUntil([&] { return notice.get_visible(); }, kLoadTimeoutMs));
    notice.button().grab_focus();
    ASSERT_TRUE(notice.button().is_focus());
    notice.button().clicked();
    EXPECT_TRUE(notice.button().is_focus()) << "kept while the page loads";
    ASSERT_TRUE(testing_env::waitUntil([&] { return window.pagePreview.showsUnreachable(); },
                                       kLoadTimeoutMs));
    EXPECT_TRUE(notice.get_visible());
    EXPECT_TRUE(notice.button().is_focus()) << "still there after another failure";
    RecordingService service(port);
    ASSERT_TRUE(service.listening());
    notice.button().clicked();
    EXPECT_TRUE(notice.button().is_focus()) << "kept while the page loads";
    EXPECT_TRUE(testing_env::waitUntil([&] { return service.count(page) == 1; }, kLoadTimeoutMs));
    EXPECT_TRUE(testing_env::waitUntil([&] { return !notice.get_visible(); }, kLoadTimeoutMs));
    Gtk::Widget* focus = window.get_focus();
    EXPECT_TRUE(focus && focus->is_ancestor(window.pagePreview)) << "the page took the focus";
    testing_env::resetProgramState();
  }
}

// A certificate nobody signed: the preview names the server and says that
// the connection is not secure, in the program's language, not WebKit's.
TEST(DisclaimerUnreachableTest, ARefusedCertificateIsSaidInTheProgramsWords) {
  SoupServer* secure = soup_server_new(nullptr, nullptr);
  ASSERT_TRUE(testing_env::useSelfSignedCertificate(secure));
  soup_server_add_handler(
      secure, nullptr,
      +[](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer) {
        soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
        soup_server_message_set_response(message, "text/html", SOUP_MEMORY_STATIC,
                                         "<title>Insecure</title>", 23);
      },
      nullptr, nullptr);
  // On the service's own port: the page may reach no other port of this machine.
  ASSERT_TRUE(soup_server_listen_local(
      secure, testing_env::disclaimerPort(),
      SoupServerListenOptions(SOUP_SERVER_LISTEN_IPV4_ONLY | SOUP_SERVER_LISTEN_HTTPS), nullptr));
  GSList* uris = soup_server_get_uris(secure);
  const std::string address = "https://127.0.0.1:" +
                              std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data))) +
                              "/disclaimer.htm";
  g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  struct Case {
    const char* language;
    const char* text;
  } cases[] = {
      {"en", "The connection to 127.0.0.1 is not secure (the certificate is not valid)"},
      {"de", "Die Verbindung zu 127.0.0.1 ist nicht sicher (das Zertifikat ist nicht gültig)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedDesktopLanguage language(c.language, "");
    MainWindow& window = MainWindow::instance(testing_env::programState());
    window.show();
    ASSERT_TRUE(testing_env::waitUntil([&] { return window.get_mapped(); }));
    window.pagePreview.loadAddress(address);
    window.tabs.set_current_page(1);
    ui::PreviewNotice& notice = window.pagePreview.notice();
    ASSERT_TRUE(testing_env::waitUntil([&] { return notice.get_visible(); }, kLoadTimeoutMs));
    EXPECT_EQ(notice.text().get_text(), c.text);
    EXPECT_NE(window.pagePreview.shownTitle(), "Insecure");
    expectShownWhole(window.pagePreview);
    testing_env::resetProgramState();
  }
  soup_server_disconnect(secure);
  g_object_unref(secure);
}

}  // namespace
