#include "ui/menus/MainMenuBar.h"

#include <algorithm>

#include "i18n/AccessKeys.h"
#include "ui/controls/Pictures.h"
#include "ui/menus/CloseShortcut.h"
#include "ui/menus/EditCommands.h"

MainMenuBar& MainMenuBar::instance() {
  // Lives until the process ends; windows borrow it in turn.
  static MainMenuBar* bar = new MainMenuBar();
  return *bar;
}

MainMenuBar::MainMenuBar() : accels_(Gtk::AccelGroup::create()) {
  build();
  // Shared with every window like the menu's own shortcuts, but no item of
  // the menu: each window closes itself.
  menus::addCloseShortcut(accels_);
}

void MainMenuBar::build() {
  for (const menus::MenuEntry& entry : menus::menuBarEntries()) {
    Item& record = items_.emplace_back(Item{entry.name, entry.parent, nullptr, nullptr});
    record.widget = makeItem(entry, record);
    if (entry.parent.empty())
      append(*record.widget);
    else
      shellOf(entry.parent)->append(*record.widget);
  }
  if (auto* editMenu = item("EditMenu")->get_submenu())
    editMenu->signal_show().connect(sigc::mem_fun(*this, &MainMenuBar::updateEditItems));
  setEditSensitivity();
  show_all();
}

Gtk::MenuItem* MainMenuBar::makeItem(const menus::MenuEntry& entry, Item& record) {
  using menus::ItemKind;
  if (entry.kind == ItemKind::Separator) {
    auto* separator = Gtk::manage(new Gtk::SeparatorMenuItem());
    separator->set_name(entry.name);
    return separator;
  }

  const std::string label = i18n::gtkMnemonic(entry.caption);
  Gtk::MenuItem* widget = nullptr;
  if (entry.icon.empty()) {
    widget = Gtk::manage(new Gtk::MenuItem(label, true));
  } else {
    widget = Gtk::manage(new Gtk::MenuItem());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    record.icon = Gtk::manage(new Gtk::Image());
    auto* text = Gtk::manage(new Gtk::AccelLabel(label, true));
    text->set_xalign(0);
    text->set_accel_widget(*widget);
    box->pack_start(*record.icon, Gtk::PACK_SHRINK);
    box->pack_start(*text, Gtk::PACK_EXPAND_WIDGET);
    widget->add(*box);
  }
  widget->set_name(entry.name);

  if (entry.kind == ItemKind::Menu || entry.kind == ItemKind::Submenu) {
    auto* menu = Gtk::manage(new Gtk::Menu());
    menu->set_accel_group(accels_);
    widget->set_submenu(*menu);
    return widget;
  }
  if (const std::string accel = menus::acceleratorFor(entry.shortcut); !accel.empty()) {
    guint key = 0;
    Gdk::ModifierType mods{};
    Gtk::AccelGroup::parse(accel, key, mods);
    widget->add_accelerator("activate", accels_, key, mods, Gtk::ACCEL_VISIBLE);
  }
  if (!entry.icon.empty()) {
    record.widget = widget;
    setIcon(entry.name, entry.icon);
  }
  widget->signal_activate().connect([this, name = entry.name] { itemChosen(name); });
  return widget;
}

const MainMenuBar::Item* MainMenuBar::find(std::string_view name) const {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const Item& candidate) { return candidate.name == name; });
  return it == items_.end() ? nullptr : &*it;
}

Gtk::MenuItem* MainMenuBar::item(std::string_view name) const {
  const Item* record = find(name);
  return record ? record->widget : nullptr;
}

Gtk::MenuShell* MainMenuBar::shellOf(std::string_view menu) const {
  Gtk::MenuItem* owner = item(menu);
  return owner ? owner->get_submenu() : nullptr;
}

std::vector<std::string> MainMenuBar::itemNames(std::string_view menu) const {
  std::vector<std::string> names;
  if (Gtk::MenuShell* shell = shellOf(menu))
    for (Gtk::Widget* child : shell->get_children()) names.push_back(child->get_name());
  return names;
}

void MainMenuBar::removeItemAt(std::string_view menu, int position) {
  Gtk::MenuShell* shell = shellOf(menu);
  if (!shell || position < 0) return;
  const std::vector<Gtk::Widget*> children = shell->get_children();
  if (position >= static_cast<int>(children.size())) return;
  Gtk::Widget* removed = children[position];
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [&](const Item& record) { return record.widget == removed; }),
               items_.end());
  shell->remove(*removed);  // a managed item is destroyed with its last reference
}

void MainMenuBar::setIcon(std::string_view name, const std::string& picture) {
  auto it = std::find_if(items_.begin(), items_.end(),
                         [&](const Item& candidate) { return candidate.name == name; });
  if (it == items_.end() || !it->icon) return;
  const int scale = it->icon->get_scale_factor();
  if (scale >= 2) {
    if (auto pixbuf = ui::picture(picture, scale))
      it->icon->set(Gdk::Cairo::create_surface_from_pixbuf(pixbuf, scale, it->icon->get_window()));
  } else {
    it->icon->set(ui::picture(picture));
  }
}

Gtk::Image* MainMenuBar::iconImage(std::string_view name) const {
  const Item* record = find(name);
  return record ? record->icon : nullptr;
}

int MainMenuBar::installIn(Gtk::Window& window, Gtk::Box& box, menus::MenuHandlers windowHandlers) {
  if (window_) release(*window_);
  if (Gtk::Container* parent = get_parent()) parent->remove(*this);
  box.pack_start(*this, Gtk::PACK_SHRINK);
  box.reorder_child(*this, 0);
  show_all();
  shareShortcutsWith(window);
  window_ = &window;
  windowHandlers_ = std::move(windowHandlers);
  // A closed window is destroyed soon after: take the bar back before that.
  windowHidden_ = window.signal_hide().connect([this, &window] { release(window); });
  int minimum = 0, natural = 0;
  get_preferred_height(minimum, natural);
  return natural;
}

void MainMenuBar::release(Gtk::Window& window) {
  if (window_ != &window) return;
  windowHidden_.disconnect();
  if (Gtk::Container* parent = get_parent()) parent->remove(*this);
  window.remove_accel_group(accels_);
  window_ = nullptr;
  windowHandlers_ = {};
}

namespace {
bool holdsGroup(Gtk::Window& window, const Glib::RefPtr<Gtk::AccelGroup>& group) {
  for (GSList* link = gtk_accel_groups_from_object(G_OBJECT(window.gobj())); link;
       link = link->next)
    if (link->data == group->gobj()) return true;
  return false;
}
}  // namespace

void MainMenuBar::shareShortcutsWith(Gtk::Window& window) {
  if (!holdsGroup(window, accels_)) window.add_accel_group(accels_);
}

Gtk::Window* MainMenuBar::commandWindow() const {
  // A shortcut goes to the window its key was typed in; a click in the menu
  // (or an assistive technology's action) to the window holding the bar.
  Gtk::Window* target = window_;
  if (GdkEvent* event = gtk_get_current_event()) {
    if (event->type == GDK_KEY_PRESS)
      if (GtkWidget* widget = gtk_get_event_widget(event))
        if (GtkWidget* top = gtk_widget_get_toplevel(widget); GTK_IS_WINDOW(top))
          target = Glib::wrap(GTK_WINDOW(top));
    gdk_event_free(event);
  }
  return target;
}

void MainMenuBar::itemChosen(const std::string& name) {
  Gtk::Window* active = commandWindow();
  if (menus::isEditCommand(name)) {
    // Edit commands act on the focused text of the window the keys went to.
    if (active) menus::runEditCommand(name, *active);
    return;
  }
  const bool barWindow = active == window_ && window_;
  menus::dispatch(name, barWindow ? &windowHandlers_ : nullptr, applicationHandlers_);
}

void MainMenuBar::updateEditItems() {
  setEditSensitivity();
  // Paste waits for the clipboard's answer, as GTK's own menus do.
  Gtk::Clipboard::get()->request_targets([this](const std::vector<Glib::ustring>& targets) {
    std::vector<GdkAtom> atoms;
    for (const auto& target : targets) atoms.push_back(gdk_atom_intern(target.c_str(), FALSE));
    clipboardHasText_ =
        !atoms.empty() && gtk_targets_include_text(atoms.data(), static_cast<int>(atoms.size()));
    setEditSensitivity();
  });
}

void MainMenuBar::setEditSensitivity() {
  menus::EditContext context;
  if (window_) context = menus::editContextOf(*window_);
  context.clipboardHasText = clipboardHasText_;
  for (const Item& record : items_)
    if (menus::isEditCommand(record.name))
      record.widget->set_sensitive(menus::editItemEnabled(record.name, context));
}
