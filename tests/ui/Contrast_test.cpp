// Every label and every text the program draws itself, in every window, in
// light and in dark appearance, stands out from what lies behind it by at
// least WCAG AA's 4.5:1. Colours are read as GTK draws them: a label's own
// colour (Pango attribute or style), the background of the nearest ancestor
// that has one, or what the program paints behind it.
#include <atk/atk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "disclaimer/LinkColours.h"
#include "disclaimer/StyleChooserPaint.h"
#include "i18n/Language.h"
#include "testing/WidgetRects.h"
#include "ui/AppearanceFixture.h"
#include "ui/windows/UpdateWindow.h"
#include "ui/windows/PreferencesWindow.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/DescriptionWindow.h"
#include "update/LocalHttp.h"
#include "update/UpdateSettings.h"

using testing_env::inside;
using testing_env::pumpFor;
using testing_env::rectIn;
using testing_env::waitUntil;

namespace {

constexpr double kLeastContrast = 4.5;

struct Rgb {
  double r, g, b;  // 0..1
};

Rgb fromHex(std::uint32_t c) {
  return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

// WCAG 2's relative luminance and contrast ratio.
double luminance(const Rgb& c) {
  auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(const Rgb& a, const Rgb& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastRatio, FollowsWcag) {
  EXPECT_NEAR(contrast(fromHex(0x000000), fromHex(0xFFFFFF)), 21.0, 0.01);
  EXPECT_NEAR(contrast(fromHex(0xFF0000), fromHex(0xFFFFFF)), 4.0, 0.01);
  EXPECT_NEAR(contrast(fromHex(0x777777), fromHex(0xFFFFFF)), 4.48, 0.01);
}

// The label's text colour: its own Pango colour, else its style's.
Rgb textColourOf(Gtk::Label& label) {
  if (PangoAttrList* list = gtk_label_get_attributes(label.gobj())) {
    PangoAttrIterator* it = pango_attr_list_get_iterator(list);
    PangoAttribute* fg = pango_attr_iterator_get(it, PANGO_ATTR_FOREGROUND);
    std::optional<Rgb> own;
    if (fg) {
      const PangoColor& c = reinterpret_cast<PangoAttrColor*>(fg)->color;
      own = Rgb{c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0};
    }
    pango_attr_iterator_destroy(it);
    if (own) return *own;
  }
  auto style = label.get_style_context();
  const Gdk::RGBA c = style->get_color(style->get_state());
  return {c.get_red(), c.get_green(), c.get_blue()};
}

// The background of the nearest ancestor that draws one.
Rgb backgroundBehind(Gtk::Widget& widget) {
  for (Gtk::Widget* w = &widget; w; w = w->get_parent()) {
    GdkRGBA* c = nullptr;
    auto style = w->get_style_context();
    gtk_style_context_get(style->gobj(), gtk_style_context_get_state(style->gobj()),
                          "background-color", &c, nullptr);
    const bool drawn = c && c->alpha > 0.5;
    const Rgb rgb = c ? Rgb{c->red, c->green, c->blue} : Rgb{1, 1, 1};
    if (c) gdk_rgba_free(c);
    if (drawn) return rgb;
  }
  return {1, 1, 1};
}

// How opaque the style draws the widget (a "dim-label" less than 1).
double opacityOf(Gtk::Widget& widget) {
  double opacity = 1;
  for (Gtk::Widget* w = &widget; w; w = w->get_parent()) {
    double own = 1;
    auto style = w->get_style_context();
    gtk_style_context_get(style->gobj(), gtk_style_context_get_state(style->gobj()), "opacity",
                          &own, nullptr);
    opacity *= own * w->get_opacity();
  }
  return opacity;
}

Rgb drawnOver(const Rgb& text, double opacity, const Rgb& behind) {
  return {text.r * opacity + behind.r * (1 - opacity), text.g * opacity + behind.g * (1 - opacity),
          text.b * opacity + behind.b * (1 - opacity)};
}

// What the program paints behind some labels, in window coordinates.
struct Backdrop {
  ui::Rect area;
  std::uint32_t colour;
};

void collectLabels(Gtk::Widget& widget, std::vector<Gtk::Label*>& out) {
  if (!widget.get_is_drawable()) return;
  if (auto* label = dynamic_cast<Gtk::Label*>(&widget); label && !label->get_text().empty())
    out.push_back(label);
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
    for (Gtk::Widget* child : container->get_children()) collectLabels(*child, out);
}

// Checks every shown label of the window; returns how many were measured.
int expectLabelsReadable(Gtk::Window& window, const std::string& where,
                         const std::vector<Backdrop>& backdrops = {}) {
  std::vector<Gtk::Label*> labels;
  collectLabels(window, labels);
  for (Gtk::Label* label : labels) {
    Rgb behind = backgroundBehind(*label);
    const ui::Rect r = rectIn(*label, window);
    for (const Backdrop& backdrop : backdrops)
      if (inside(r, backdrop.area)) behind = fromHex(backdrop.colour);
    const double ratio =
        contrast(drawnOver(textColourOf(*label), opacityOf(*label), behind), behind);
    EXPECT_GE(ratio, kLeastContrast) << where << ": \"" << label->get_text() << "\"";
  }
  return static_cast<int>(labels.size());
}

class ContrastTest : public testing_env::PortalAppearanceTest {};

TEST_F(ContrastTest, EveryTextStandsOutFromItsBackgroundInBothAppearances) {
  update_test::ManifestServer server{
      {{"/new",
        {200,
         "<?xml version=\"1.0\"?><plist><productData pVersion=\"9.0.0\" "
         "pReleaseDateString=\"2026-11-30\" pReleaseNotesEN=\"\u2022 Faster\"/></plist>"}}}};
  for (bool dark : {false, true}) {
    switchTo(dark);
    const std::string appearance = dark ? "dark" : "light";

    // The main window's three tabs, the style chooser on the page colour, and
    // a message in the info line.
    window->present();
    ui::showInfoLine(Language::langHTMLClipboard());
    for (int page = 0; page < window->tabs.get_n_pages(); ++page) {
      window->tabs.set_current_page(page);
      pumpFor(200);
      const std::string where = appearance + ", main window, tab " + std::to_string(page);
      const ui::Rect sampleArea = rectIn(window->cvLinkStyleBackground, *window);
      EXPECT_GT(expectLabelsReadable(*window, where, {{sampleArea, app().state().linkColours[0]}}), 3);
    }
    // The drawn samples: the text link and the badges' words on the page colour.
    const Rgb page = fromHex(app().state().linkColours[0]);
    EXPECT_GE(contrast(fromHex(disclaimer::kTextSampleColour), page), kLeastContrast);
    for (int tile = 1; tile <= 3; ++tile) {
      const disclaimer::TilePaint paint = disclaimer::tilePaint(tile);
      EXPECT_GE(contrast(fromHex(paint.text), paint.fill ? fromHex(*paint.fill) : page),
                kLeastContrast)
          << appearance << ", tile " << tile;
    }

    // The other windows; the about window's band is painted behind its links.
    const std::pair<const char*, std::function<Gtk::Window&()>> windows[] = {
        {"preferences", []() -> Gtk::Window& { return PreferencesWindow::instance(app().state()); }},
        {"app information", []() -> Gtk::Window& { return DescriptionWindow::instance(); }},
    };
    for (const auto& [name, open] : windows) {
      Gtk::Window& w = open();
      ASSERT_TRUE(waitUntil([&] { return w.get_mapped(); }));
      pumpFor(100);
      expectLabelsReadable(w, appearance + ", " + name);
      w.close();
    }
    AboutWindow& about = AboutWindow::instance(app().state());
    ASSERT_TRUE(waitUntil([&] { return about.get_mapped(); }));
    pumpFor(100);
    const ui::AboutBand band =
        ui::aboutBand(about.get_allocated_width(), about.get_allocated_height(), dark);
    EXPECT_GE(expectLabelsReadable(about, appearance + ", about", {{band.fill, band.fillColour}}),
              5);
    // The band's links under the pointer.
    EXPECT_GE(contrast(fromHex(ui::kAboutLinkHover), fromHex(band.fillColour)), kLeastContrast)
        << appearance << ", about, a link under the pointer";
    about.close();

    // The update window: an error, then a newer release, both in red.
    app().state().update.windowShown = false;
    UpdateWindow& update = UpdateWindow::instance(app().state().update);
    ASSERT_TRUE(waitUntil([&] { return !update.Progress.get_visible(); }, 10000));
    pumpFor(100);
    expectLabelsReadable(update, appearance + ", update window, error");
    app().state().update.manifestAddress = server.url("/new");
    update.CheckButton.clicked();
    ASSERT_TRUE(waitUntil([&] { return update.DownloadBevelButton.get_visible(); }, 10000));
    pumpFor(100);
    expectLabelsReadable(update, appearance + ", update window, newer release");
    update.close();
    pumpFor(50);
  }
  switchTo(false);
}

// The pixel the window shows at a point in its own coordinates, read back
// from the display.
Rgb pixelAt(Gtk::Window& window, int x, int y) {
  const auto shot = Gdk::Pixbuf::create(window.get_window(), x, y, 1, 1);
  const guint8* p = shot->get_pixels();
  return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

// The chosen link style is plain to see: its frame stands out from the page
// colour beside it by 3:1 or more, on a light and on a dark page, in either
// appearance, and it is the one checked member of the group.
TEST_F(ContrastTest, TheChosenLinkStyleStandsOutAndIsChecked) {
  for (bool dark : {false, true}) {
    switchTo(dark);
    window->present();
    window->tabs.set_current_page(1);
    for (std::uint32_t page : {disclaimer::kInitialColours[0], std::uint32_t{0x1E1E1E}}) {
      app().state().linkColours[0] = page;
      window->MakeFarbe();
      window->chooseStyle(2);
      pumpFor(200);
      const std::string where =
          std::string(dark ? "dark" : "light") + ", page colour " + std::to_string(page);
      const ui::Rect frame = rectIn(window->cvHighlight2, *window);
      const int middle = frame.y + frame.height / 2;
      auto penAgainstPage = [&] {
        return contrast(pixelAt(*window, frame.x + 1, middle),
                        pixelAt(*window, frame.x - 2, middle));
      };
      // Drawn on a busy machine a moment later.
      EXPECT_TRUE(waitUntil([&] { return penAgainstPage() >= 3.0; }, 3000))
          << where << ": " << penAgainstPage();
      const Rgb beside = pixelAt(*window, frame.x - 2, middle);
      EXPECT_LT(contrast(beside, fromHex(page)), 1.05) << where << ": beside it lies the page";
      // The others carry no frame.
      const ui::Rect other = rectIn(window->cvHighlight1, *window);
      EXPECT_LT(contrast(pixelAt(*window, other.x + 1, middle), beside), 1.05) << where;
      const std::pair<Gtk::Widget*, bool> samples[] = {
          {&window->lbHaftung, false}, {&window->styleTiles[0], false}, {&window->styleTiles[1], true}};
      for (const auto& [sample, checked] : samples) {
        AtkStateSet* states = atk_object_ref_state_set(sample->get_accessible()->gobj());
        EXPECT_EQ(atk_state_set_contains_state(states, ATK_STATE_CHECKED), checked) << where;
        g_object_unref(states);
      }
    }
    app().state().linkColours[0] = disclaimer::kInitialColours[0];
  }
  switchTo(false);
}

}  // namespace
