"""Prints what a screen reader should be heard saying about the running
program, read from its AT-SPI tree:
  spoken_objects.py info    the info line's message (the notification's name)
  spoken_objects.py missing the missing list of the tab in front (the
                            notification showing on a tab page)
  spoken_objects.py focus   the focused control's name, or its label's text
                            (for the tab list: its selected tab's)
Prints nothing and exits 1 when there is no such object.
"""
import sys

import pyatspi

from program_tree import program, spoken_name


def find(node, wanted):
    for child in node:
        if child is None:
            continue
        if wanted(child):
            return child
        if child.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_EMBEDDED):
            continue
        found = find(child, wanted)
        if found is not None:
            return found
    return None


def on_tab_page(node):
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        if node.getRole() == pyatspi.ROLE_PAGE_TAB:
            return True
        node = node.parent
    return False


def main(what):
    app = program()
    if app is None:
        return 1
    if what in ("info", "missing"):
        node = find(app, lambda n: n.getRole() == pyatspi.ROLE_NOTIFICATION
                    and n.getState().contains(pyatspi.STATE_SHOWING)
                    and on_tab_page(n) == (what == "missing"))
    else:
        node = find(app, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)
                    and n.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW))
    if node is not None and node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
        # The tab list is spoken as its selected tab.
        node = node.querySelection().getSelectedChild(0)
    text = spoken_name(node) if node is not None else ""
    if not text:
        return 1
    print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
