"""What the a11y scripts share: the running program in the AT-SPI tree, and a
control's name as a screen reader speaks it."""
import pyatspi


def program():
    """The program's application object, or None while it is not on the bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "kalvento" in (app.name or "").lower():
            return app
    return None


def labels_of(node):
    """The texts of the labels that name the node (labelled-by relations)."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                names.append(relation.getTarget(i).name or "")
    return [n for n in names if n.strip()]


def spoken_name(node):
    """Its own name, or else its labels' texts, as Orca names a control."""
    return (node.name or "").strip() or " ".join(labels_of(node))
