/*
 * These tests drive the main window's contact fields and the preferences window, then check what
 * reaches the settings file, the preview, the info line, the clipboard and the message boxes. Most
 * tests use the fixture's window. They move the focus with moveFocusTo, let queued main-loop work
 * run with pumpFor or waitUntil, and then inspect the results. The e-mail check is swapped for a
 * lambda through platform::setEmailVerifier, so each test chooses the code it returns. Program
 * state comes from testing_env::programState() and is shared. Tests built without the fixture call
 * resetProgramState when they finish.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "i18n/Language.h"
#include "i18n/ScopedDesktopLanguage.h"
#include "imprint/Rendering.h"
#include "platform/EmailVerifier.h"
#include "testing/TestEnvironment.h"
#include "testing/WindowFixture.h"
#include "ui/controls/DimmedPlaceholders.h"
#include "ui/settings/ReadWritePrefs.h"
#include "ui/windows/PreferencesWindow.h"

using testing_env::pumpFor;
using testing_env::settingsFile;
using testing_env::settingsPath;
using testing_env::waitUntil;

namespace {

// Adds a synthetic key press to the fixture's window, focus helpers, collected messages, preview
// text and clipboard text.
class ContactFieldsTest : public testing_env::ActiveMainWindowTest {
 protected:
  // Builds a GDK key-press event by hand and hands it straight to the widget, so no window manager
  // or input device is involved.
  void pressKey(Gtk::Widget& widget, guint keyval) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // The window is referenced because gdk_event_free releases the window the event holds; without
    // this ref the event would drop a reference it never took.
    event->key.window = GDK_WINDOW(g_object_ref(window->get_window()->gobj()));
    event->key.keyval = keyval;
    // The default seat's keyboard is attached as the event's device, as it would be on a real key
    // press.
    gdk_event_set_device(
        event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    // Delivery is synchronous, so handlers have run by the time pressKey returns and a flag can be
    // checked on the next line.
    gtk_widget_event(widget.Gtk::Widget::gobj(), event);
    gdk_event_free(event);
  }
};

// Reading the settings must cope with a CRLF line end, keep leading spaces, skip the unknown key
// "other", and split each line only at its first '=' (the link's own "farbe=" survives).
TEST(StoredSettingsAtStart, FillTheFieldsAndTheLinkBeforeTheWindowShows) {
  testing_env::writeFile(settingsPath(),
                         "impCity=  Köln\r\nother=kept\nimpEmail=a@b.de\n"
                         "DisclaimerLink=https://x.example/disclaimer.htm?farbe=1/2/3/4\n");
  ui::readPrefs(testing_env::programState());
  EXPECT_EQ(MainWindow::existing(), nullptr) << "reading the settings makes no window";
  MainWindow& window = MainWindow::instance(testing_env::programState());
  // The two leading spaces stay, and the trailing \r of the CRLF line does not end up in the
  // field.
  EXPECT_EQ(window.tfCity.get_text(), "  Köln");
  EXPECT_EQ(window.tfEmail.get_text(), "a@b.de");
  // A key missing from the file leaves its field empty.
  EXPECT_EQ(window.tfCompany.get_text(), "");
  EXPECT_EQ(testing_env::programState().disclaimerLink, "https://x.example/disclaimer.htm?farbe=1/2/3/4");
  // The preview shows the stored data from the start, not the placeholders.
  const std::string preview = window.taPreview.get_buffer()->get_text();
  // "#ZIP#" stays a placeholder, and one separating space plus the stored "  Köln" gives three
  // spaces before the city.
  EXPECT_NE(preview.find("\n#ZIP#   Köln\n"), std::string::npos) << preview;
  EXPECT_NE(preview.find("\nMail: a@b.de\n"), std::string::npos) << preview;
  // This test has no fixture, so it clears the shared program state itself for the tests that
  // follow.
  testing_env::resetProgramState();
}

// A sparse settings file of 100 GB stopped every start. Now the fields start
// empty, the info line says why in the desktop's language, and no save
// touches the file.
TEST(StoredSettingsAtStart, AFileTooLargeToReadIsSaidAndLeftAlone) {
  // Each case pairs a desktop language with a fragment the info line must contain in that
  // language.
  const struct {
    const char* language;
    const char* says;
  } cases[] = {{"en", "too large to read"}, {"de", "zu groß zum Lesen"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedDesktopLanguage language(c.language, "");
    const std::string head = "impCompany=Stored\n";
    testing_env::writeFile(settingsPath(), head);
    // truncate extends the small file to 100,000,000,000 bytes without writing them, so the head
    // stays readable and the rest is a hole.
    const off_t size = 100'000'000'000LL;
    ASSERT_EQ(truncate(settingsPath().c_str(), size), 0);
    ui::readPrefs(testing_env::programState());
    MainWindow& window = MainWindow::instance(testing_env::programState());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.get_mapped(); }));
    EXPECT_EQ(window.tfCompany.get_text(), "");
    const std::string said = window.infoLine.text.get_text();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    // An exact comparison, made under the scoped language, so the whole message is the localised
    // one.
    EXPECT_EQ(said, Language::langSettingsTooLarge());

    // A real change followed by a save must still leave the oversized file untouched.
    window.tfCompany.set_text("Acme");
    ui::writePrefs(testing_env::programState());
    struct stat after {};
    ASSERT_EQ(stat(settingsPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_size, size);
    // Only the first head.size() bytes are read back, enough to show the head was not rewritten.
    std::string start(head.size(), '\0');
    std::ifstream(settingsPath(), std::ios::binary)
        .read(start.data(), std::streamsize(head.size()));
    EXPECT_EQ(start, head);
    EXPECT_TRUE(ui::lastSaveFailed(testing_env::programState()));
    testing_env::resetProgramState();
  }
}

// Leaving any field writes every record in a fixed order. The e-mail text is included although its
// field was never left, and DisclaimerLink sits between impHosting and impRepresentatives.
TEST_F(ContactFieldsTest, LeavingAFieldWritesAllRecordsInOrder) {
  moveFocusTo(window->tfCompany);
  window->tfCompany.set_text(" Acme ");
  window->tfEmail.set_text("typed@but.unsaved");
  moveFocusTo(window->tfCity);
  const std::string expected =
      "impCompany= Acme \nimpFirstName=\nimpLastName=\nimpStreet=\nimpZIP=\nimpCity=\n"
      "impCountry=\nimpPhone=\nimpEmail=typed@but.unsaved\nimpConsulting=\nimpHosting=\n"
      "DisclaimerLink=" +
      testing_env::programState().disclaimerLink +
      "\nimpRepresentatives=\nimpRegisterCourt=\nimpRegisterNumber=\nimpVatId=\n"
      "impSupervisoryAuthority=\nimpResponsible=\nimpPrivacyUrl=\nimpLegalForm=\n"
      "impInLiquidation=\nimpRegisterType=\nimpShareCapital=\nimpBusinessId=\n"
      "impProfessionTitle=\nimpProfessionState=\nimpChamber=\nimpProfessionRules=\n"
      "impProfessionRulesUrl=\nimpInsurer=\nimpInsuranceScope=\nimpDisputes=\n"
      "impDisputeBoard=\nimpOutstandingContributions=\nimpContributionsPaidIn=\n";
  EXPECT_EQ(settingsFile(), expected);
  // record[0] holds the company exactly as typed, spaces included.
  EXPECT_EQ(testing_env::programState().record[0], " Acme ");
  struct stat info {};
  ASSERT_EQ(stat(settingsPath().c_str(), &info), 0);
  // Masking with 0777 compares only the permission bits: readable and writable by the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// An address left without a rejection is kept: the preview shows it as the
// copy will, and the next start brings it back.
TEST_F(ContactFieldsTest, LeavingTheMailFieldChecksRendersAndSaves) {
  // A verifier that returns 0 rejects nothing.
  platform::setEmailVerifier([](const std::string&, bool) { return 0; });
  moveFocusTo(window->tfEmail);
  window->tfEmail.set_text("max@example.org");
  moveFocusTo(window->tfPhone);
  // Lets any check or message queued by the focus change run before the results are read.
  pumpFor(30);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(previewText().find("Mail: max@example.org\n"), std::string::npos);
  EXPECT_NE(settingsFile().find("\nimpEmail=max@example.org\n"), std::string::npos);
}

TEST_F(ContactFieldsTest, RejectedAddressShowsItsMessageAndKeepsTheFocus) {
  struct Case {
    int code;
    std::optional<std::string> message;
  };
  // Three codes map to messages. 17 and -1 are codes the program has no message for.
  const Case cases[] = {{3, Language::langEmailError1()},
                        {8, Language::langEmailError9()},
                        {13, Language::langEmailError12()},
                        {17, std::nullopt},
                        {-1, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    platform::setEmailVerifier([code = c.code](const std::string&, bool) { return code; });
    messages.clear();
    moveFocusTo(window->tfEmail);
    // Taken before typing, so a rejected address can be shown never to have reached the preview.
    const std::string previewBefore = previewText();
    // Each case types a different address, so the preview search further down finds this case's
    // text.
    window->tfEmail.set_text("bad address " + std::to_string(c.code));
    moveFocusTo(window->tfHosting);
    pumpFor(30);
    if (c.message) {
      ASSERT_EQ(messages, std::vector<std::string>{*c.message});
      EXPECT_TRUE(window->tfEmail.has_focus());
      EXPECT_EQ(previewText(), previewBefore) << "a rejected address is still being edited";
    } else {
      // A code the program does not know rejects nothing: the address is left.
      EXPECT_TRUE(messages.empty());
      EXPECT_TRUE(window->tfHosting.has_focus());
      EXPECT_NE(previewText().find(window->tfEmail.get_text()), std::string::npos);
    }
  }
}

// Here the check is started by switching tabs instead of by moving between fields.
TEST_F(ContactFieldsTest, ARejectedAddressBringsItsTabBackWithoutCopying) {
  platform::setEmailVerifier([](const std::string&, bool) { return 10; });
  moveFocusTo(window->tfEmail);
  window->tfEmail.set_text("bad");
  // Seeded with a known text, so any copy made on returning to the first tab would be visible.
  Gtk::Clipboard::get()->set_text("untouched");
  window->tabs.set_current_page(1);  // the user clicks the Disclaimer tab
  // The message follows the tab change later, so the test waits for it instead of checking at
  // once.
  ASSERT_TRUE(waitUntil([this] { return !messages.empty(); }));
  pumpFor(30);
  EXPECT_EQ(messages, std::vector<std::string>{Language::langEmailError10()});
  EXPECT_EQ(window->tabs.get_current_page(), 0);
  EXPECT_TRUE(window->tfEmail.has_focus());
  EXPECT_TRUE(window->tfEmail.get_is_drawable()) << "the focused field is on screen";
  // Bringing the tab back is not the user's return to it: nothing copied.
  EXPECT_EQ(clipboardText(), "untouched");
  EXPECT_EQ(window->infoLine.text.get_text(), "");

  // Corrected, the user's next change of tab goes ahead, and the return
  // copies again.
  platform::setEmailVerifier([](const std::string&, bool) { return 0; });
  window->tfEmail.set_text("max@example.org");
  window->tabs.set_current_page(1);
  pumpFor(50);
  EXPECT_EQ(window->tabs.get_current_page(), 1);
  // Still the one message from before: the corrected address raised none.
  EXPECT_EQ(messages.size(), 1u);
  window->tabs.set_current_page(0);
  // Returning to the first tab after a change the user made copies the HTML again.
  EXPECT_TRUE(clipboardText().starts_with("Imprint<br>"));
}

// The text of every run of the preview that carries the placeholder tag.
std::vector<std::string> dimmedRuns(Gtk::TextView& view) {
  const auto buffer = view.get_buffer();
  const auto tag = buffer->get_tag_table()->lookup(ui::kPlaceholderTag);
  std::vector<std::string> runs;
  if (!tag) return runs;
  Gtk::TextIter at = buffer->begin();
  while (at.forward_to_tag_toggle(tag)) {
    Gtk::TextIter end = at;
    end.forward_to_tag_toggle(tag);
    runs.push_back(buffer->get_text(at, end));
    at = end;
  }
  return runs;
}

TEST_F(ContactFieldsTest, ThePreviewDimsWhatIsMissingAndTheCopyNamesIt) {
  window->tfFirstName.set_text("Erika");
  window->tfLastName.set_text("Mustermann");
  window->tfStreet.set_text("Musterweg 1");
  window->tfZIP.set_text("12345");
  window->tfCity.set_text("Musterstadt");
  window->tfCountry.set_text("Deutschland");
  window->tfEmail.set_text("erika@example.de");
  window->tfConsulting.set_text(
      "Ümit <i>Beratung</i>");  // before a dimmed run: offsets in characters
  // With name, address and e-mail filled in, only company, phone and hoster remain as
  // placeholders, in that order.
  EXPECT_EQ(dimmedRuns(window->taPreview),
            (std::vector<std::string>{"#COMPANY#", "#PHONENUMBER#", "#HOSTER#"}));
  const auto tag = window->taPreview.get_buffer()->get_tag_table()->lookup(ui::kPlaceholderTag);
  // Placeholders are set apart by italics and a foreground that is not fully opaque.
  EXPECT_EQ(tag->property_style().get_value(), Pango::STYLE_ITALIC);
  EXPECT_LT(tag->property_foreground_rgba().get_value().get_alpha(), 1.0);

  // Clicking this segment copies the HTML. Missing fields must leave neither their placeholder nor
  // their label in it.
  window->languageSwitch.segment(1).clicked();
  const std::string html = clipboardText();
  for (const char* left : {"#COMPANY#", "#PHONENUMBER#", "#HOSTER#", "Phone:", "Hosting:"})
    EXPECT_EQ(html.find(left), std::string::npos) << left << " in " << html;
  // A person with name, address and e-mail lacks nothing the law asks for.
  EXPECT_EQ(window->infoLine.text.get_text(),
            "HTML copied; for the provider, every mandatory detail is given");

  window->tfCompany.set_text("Muster GmbH");
  window->tfPhone.set_text("+49 30 1");
  window->tfHosting.set_text("Hosting AG");
  // Once all three fields are filled, no dimmed run remains.
  EXPECT_TRUE(dimmedRuns(window->taPreview).empty());
  window->languageSwitch.segment(1).clicked();
  // Every field filled, but a GmbH (as its name says) has duties of its own.
  EXPECT_EQ(window->infoLine.text.get_text(),
            "HTML copied; still missing for a GmbH: Represented by, Register, Register court, "
            "Register number");
}

// The real box, as a screen reader meets it: an error, named by its title.
TEST_F(ContactFieldsTest, ARejectedAddressIsAnErrorBoxTitledInTheDesktopLanguage) {
  struct Case {
    const char* language;
    const char* title;
  } cases[] = {{"en", "Contact e-mail not valid"}, {"de", "Kontakt-E-Mail ungültig"}};
  // An empty handler lets the real dialog appear, so the timer below can find it among the
  // toplevels.
  ui::setMessageBoxHandler({});
  platform::setEmailVerifier([](const std::string&, bool) { return 10; });
  struct Shown {
    Gtk::MessageType type = Gtk::MESSAGE_OTHER;
    std::string title, spokenName, text;
    AtkRole role = ATK_ROLE_INVALID;
  };
  std::vector<Shown> shown;
  // Every box is read and answered while the test runs, so that a second box
  // fails the count below instead of waiting for an answer forever.
  sigc::connection watch = Glib::signal_timeout().connect(
      [&] {
        for (Gtk::Window* toplevel : Gtk::Window::list_toplevels()) {
          auto* box = dynamic_cast<Gtk::MessageDialog*>(toplevel);
          if (!box || !box->get_mapped()) continue;
          AtkObject* accessible = box->get_accessible()->gobj();
          shown.push_back({box->property_message_type(), box->get_title(),
                           atk_object_get_name(accessible), box->property_text().get_value(),
                           atk_object_get_role(accessible)});
          box->response(Gtk::RESPONSE_OK);
        }
        return true;
      },
      50);
  // Disconnects the timer on any exit, including an early ASSERT return, so the lambda cannot
  // outlive the locals it captures.
  struct Disconnect {
    sigc::connection& watch;
    ~Disconnect() { watch.disconnect(); }
  } disconnectOnReturn{watch};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ScopedDesktopLanguage language(c.language, "");
    shown.clear();
    moveFocusTo(window->tfEmail);
    window->tfEmail.set_text("bad");
    moveFocusTo(window->tfCity);
    ASSERT_TRUE(waitUntil([&] { return !shown.empty(); }));
    // Once the box is answered, the focus goes back to the rejected field.
    EXPECT_TRUE(waitUntil([&] { return window->tfEmail.has_focus(); }));
    // Leaves time for a second box to appear, so the count below would catch it.
    pumpFor(300);
    ASSERT_EQ(shown.size(), 1u) << "one leave, one box";
    EXPECT_EQ(shown[0].type, Gtk::MESSAGE_ERROR);
    EXPECT_EQ(shown[0].title, c.title);
    EXPECT_EQ(shown[0].spokenName, c.title);
    EXPECT_EQ(shown[0].role, ATK_ROLE_ALERT);
    EXPECT_EQ(shown[0].text, Language::langEmailError10());
    window->tfEmail.set_text("");
  }
}

// ESC leaves the field once without the check, also when another window
// comes to the front for a moment in between (GTK then takes the focus from
// the field and gives it back, which once re-armed the check). The address
// stays as typed: saved, shown in the preview and copied alike.
TEST_F(ContactFieldsTest, EscapeSkipsTheCheckOnceAndKeepsTheAddressAsTyped) {
  // Counts verifier calls. Code 5 would reject, so any check that ran would show up as a message.
  int checks = 0;
  platform::setEmailVerifier([&checks](const std::string&, bool) {
    ++checks;
    return 5;
  });
  moveFocusTo(window->tfEmail);
  window->tfEmail.set_text("@nowhere");
  // Escape sets EmailEditOFF, which the next line confirms.
  pressKey(window->tfEmail, GDK_KEY_Escape);
  EXPECT_TRUE(window->EmailEditOFF);
  {
    // Activating another window and then returning takes the focus away from the field and gives
    // it back, without the user leaving the field.
    Gtk::Window other;
    other.show();
    other.present();
    ASSERT_TRUE(waitUntil([this] { return !window->is_active(); }));
    window->present();
    ASSERT_TRUE(waitUntil([this] { return window->is_active(); }));
  }
  ASSERT_TRUE(window->tfEmail.has_focus());
  EXPECT_TRUE(window->EmailEditOFF) << "coming back to the window is no new visit of the field";
  moveFocusTo(window->tfCity);
  pumpFor(50);
  EXPECT_EQ(checks, 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(settingsFile().find("\nimpEmail=@nowhere\n"), std::string::npos);
  EXPECT_NE(previewText().find("Mail: @nowhere\n"), std::string::npos);
  window->MnuCopyHTML();
  EXPECT_NE(clipboardText().find(imprint::obfuscateAddress("@nowhere")), std::string::npos)
      << clipboardText();
  EXPECT_NE(previewText().find("Mail: @nowhere\n"), std::string::npos);

  // Entered again, the field checks once more.
  moveFocusTo(window->tfEmail);
  EXPECT_FALSE(window->EmailEditOFF);
  moveFocusTo(window->tfCity);
  EXPECT_TRUE(waitUntil([this] { return !messages.empty(); }));
  pumpFor(50);
  EXPECT_EQ(messages, std::vector<std::string>{Language::langEmailError5()});
  EXPECT_EQ(checks, 1);
}

// Only the window loses activation while the focus stays in the e-mail field, so no check message
// may appear.
TEST_F(ContactFieldsTest, AnotherWindowComingToTheFrontRaisesNoMessage) {
  platform::setEmailVerifier([](const std::string&, bool) { return 7; });
  moveFocusTo(window->tfEmail);
  window->tfEmail.set_text("no-domain@");
  Gtk::Window other;
  other.set_default_size(100, 100);
  other.show();
  other.present();
  ASSERT_TRUE(waitUntil([this] { return !window->is_active(); }));
  pumpFor(50);
  EXPECT_TRUE(messages.empty());
}

// The focus starts in the company field: passing through fields without
// changing them writes no file; a change does.
TEST_F(ContactFieldsTest, FieldsLeftAsTheyWereWriteNothing) {
  // With the file gone, any write at all shows up as the file existing.
  std::filesystem::remove(settingsPath());
  ASSERT_EQ(window->get_focus(), &window->tfCompany);
  moveFocusTo(window->tfEmail);
  moveFocusTo(window->tfCity);
  // Hidden while the focus is in the unchanged city field.
  window->hide();  // closing while in a field
  pumpFor(20);
  EXPECT_FALSE(std::filesystem::exists(settingsPath()));
  // The fixture's pointer is replaced with a freshly fetched instance before the window is used
  // again.
  window = &MainWindow::instance(testing_env::programState());
  window->show();
  window->tfCity.set_text("Köln");
  window->hide();
  pumpFor(20);
  EXPECT_NE(settingsFile().find("impCity=Köln\n"), std::string::npos);
}

TEST_F(ContactFieldsTest, AFailedSaveKeepsTheFieldsAndSaysSoOnce) {
  std::filesystem::remove(settingsPath());
  // A directory at the settings path makes every write fail.
  std::filesystem::create_directory(settingsPath());  // a folder where the file belongs
  moveFocusTo(window->tfCompany);
  window->tfCompany.set_text("Acme");
  moveFocusTo(window->tfCity);
  const std::string said = window->infoLine.text.get_text();
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  // Cleared, so the second failing save below has to stay silent for the test to pass.
  window->infoLine.text.set_text("");
  moveFocusTo(window->tfCompany);
  moveFocusTo(window->tfCity);
  EXPECT_EQ(window->infoLine.text.get_text(), "");
  EXPECT_EQ(window->tfCompany.get_text(), "Acme");
  // The failed save neither replaces nor removes the directory.
  EXPECT_TRUE(std::filesystem::is_directory(settingsPath()));
}

TEST_F(ContactFieldsTest, APastedMegabyteIsKeptAndSavedWhole) {
  moveFocusTo(window->tfCompany);
  // 1,048,576 'x' bytes plus the two-byte ü make 1,048,578 bytes, checking both size and a
  // multibyte ending.
  const std::string pasted = std::string(1 << 20, 'x') + "ü";
  int position = 0;
  // Inserting the whole string (length -1) at position 0 goes through the entry's insert path, as
  // a paste does.
  window->tfCompany.insert_text(pasted, -1, position);  // as a paste inserts
  EXPECT_EQ(window->tfCompany.get_text().bytes(), pasted.size());
  // The field holds over a megabyte, yet the preview must stay below 10,000 bytes.
  EXPECT_LT(previewText().size(), 10000u) << "the preview shows the long line shortened";
  moveFocusTo(window->tfCity);
  EXPECT_NE(settingsFile().find("impCompany=" + pasted + "\n"), std::string::npos);
}

// Another program owns the clipboard, so a paste arrives in pieces, long after
// it was asked for; the field is left (and saved) before it is in.
TEST_F(ContactFieldsTest, APasteThatArrivesAfterTheFieldWasLeftIsSaved) {
  // The pasted text is 1 MiB of 'p' plus ü, written to a file that xclip will serve as clipboard
  // owner.
  const std::string pasted = std::string(1 << 20, 'p') + "ü";
  const std::string source = testing_env::homeDir() + "/paste.txt";
  testing_env::writeFile(source, pasted);
  // xclip keeps serving in the foreground under -quiet, and timeout ends it after 60 seconds at
  // the latest.
  const std::string command = "timeout 60 xclip -quiet -selection clipboard -i " + source;
  gchar** argv = nullptr;
  ASSERT_TRUE(g_shell_parse_argv(command.c_str(), nullptr, &argv, nullptr));
  GPid owner = 0;
  // The child is not reaped automatically, so the waitpid below can collect it. Its output goes to
  // /dev/null.
  ASSERT_TRUE(g_spawn_async(nullptr, argv, nullptr,
                            GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                        G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL),
                            nullptr, nullptr, &owner, nullptr));
  g_strfreev(argv);
  auto clipboard = Gtk::Clipboard::get();
  // Waits up to 5000 ms for xclip to offer text, so the paste below asks a ready owner.
  ASSERT_TRUE(waitUntil([&] { return clipboard->wait_is_text_available(); }, 5000));

  moveFocusTo(window->tfCompany);
  window->tfCompany.set_text("Old GmbH");
  // Leaving the field saves "Old GmbH" before the paste starts.
  moveFocusTo(window->tfFirstName);
  moveFocusTo(window->tfCompany);
  // Selecting everything makes the paste replace the old name.
  window->tfCompany.select_region(0, -1);
  window->tfCompany.paste_clipboard();  // Ctrl+V
  // The focus moves before the clipboard data arrives, so the save made now still holds the old
  // name.
  window->tfFirstName.grab_focus();     // a click into the next field at once
  EXPECT_NE(settingsFile().find("impCompany=Old GmbH\n"), std::string::npos);

  // Allows up to 30 seconds for the whole megabyte to arrive in pieces.
  EXPECT_TRUE(
      waitUntil([&] { return window->tfCompany.get_text().bytes() == pasted.size(); }, 30000));
  // The paste reaches the file only through a save made after it arrived.
  EXPECT_TRUE(waitUntil(
      [&] { return settingsFile().find("impCompany=" + pasted + "\n") != std::string::npos; },
      5000))
      << "the pasted company reached the file only with a later save";
  EXPECT_TRUE(window->tfFirstName.has_focus());
  // Ends xclip, reaps it, then releases the pid as GLib asks.
  kill(owner, SIGTERM);
  waitpid(owner, nullptr, 0);
  g_spawn_close_pid(owner);
}

TEST_F(ContactFieldsTest, ClosingTheWindowSavesTheFieldBeingEdited) {
  moveFocusTo(window->tfStreet);
  window->tfStreet.set_text("Hauptstraße 1");
  // Hiding the window is the only way this e-mail field is left, so its unchecked text must still
  // be saved.
  moveFocusTo(window->tfEmail);  // the e-mail field too, unchecked as typed
  window->tfEmail.set_text("erika@");
  window->hide();
  pumpFor(20);
  EXPECT_NE(settingsFile().find("impStreet=Hauptstraße 1\n"), std::string::npos);
  EXPECT_NE(settingsFile().find("impEmail=erika@\n"), std::string::npos);
}

// A stored link with extra '=' signs is shown as it is. The title carries the settings text
// followed by " • ", and instance returns the same window on a second call.
TEST(PreferencesWindow, ShowsAndSavesTheStoredLinkOnEveryChange) {
  testing_env::programState().disclaimerLink = "https://stored.example/disclaimer.htm?farbe=a=b";
  PreferencesWindow& settings = PreferencesWindow::instance(testing_env::programState());
  EXPECT_EQ(settings.tfURL.get_text(), testing_env::programState().disclaimerLink);
  EXPECT_NE(settings.get_title().find(Language::langSettings() + " • "), std::string::npos);
  EXPECT_EQ(settings.lbServiceHome.get_text(), "Homepage of Haftungsdienst");
  EXPECT_EQ(&PreferencesWindow::instance(testing_env::programState()), &settings);
  // Each keystroke saves on its own, without leaving the field; an empty link is saved as well.
  for (const std::string typed : {"h", "ht", ""}) {
    settings.tfURL.set_text(typed);
    EXPECT_NE(settingsFile().find("\nDisclaimerLink=" + typed + "\n"), std::string::npos) << typed;
  }
  EXPECT_EQ(testing_env::programState().disclaimerLink, "");
  // Closing ends the preferences window, so existing() returns null afterwards.
  settings.closeButton.clicked();
  pumpFor(20);
  EXPECT_EQ(PreferencesWindow::existing(), nullptr);
}

// When no main window exists, a save from the preferences writes the values read at start,
// together with the new link.
TEST(PreferencesWindow, SavingWithoutAMainWindowKeepsTheStoredValuesAndMakesNoWindow) {
  testing_env::writeFile(settingsPath(), "impCity=Köln\nimpEmail=a@b.de\n");
  ui::readPrefs(testing_env::programState());
  MainWindow::instance(testing_env::programState()).show();
  pumpFor(20);
  MainWindow::existing()->hide();  // closed; the preferences stay
  // The main window goes away only after hide, so the test waits for existing() to report null.
  ASSERT_TRUE(waitUntil([] { return MainWindow::existing() == nullptr; }));

  PreferencesWindow& settings = PreferencesWindow::instance(testing_env::programState());
  settings.tfURL.set_text("https://typed.example/");
  // The save must not create a main window to get at the field values.
  EXPECT_EQ(MainWindow::existing(), nullptr) << "saving made a hidden main window";
  const std::string file = settingsFile();
  EXPECT_NE(file.find("impCity=Köln\n"), std::string::npos) << file;
  EXPECT_NE(file.find("impEmail=a@b.de\n"), std::string::npos) << file;
  EXPECT_NE(file.find("DisclaimerLink=https://typed.example/\n"), std::string::npos) << file;
  settings.close();
  pumpFor(20);
  EXPECT_EQ(PreferencesWindow::existing(), nullptr);
  EXPECT_EQ(MainWindow::existing(), nullptr);
}

}  // namespace
