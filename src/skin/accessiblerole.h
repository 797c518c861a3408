#pragma once

#include <QAccessible>

class QWidget;

// What a screen reader should take a self-drawn control for. The skin draws
// tabs, list entries, bars and links from pictures and labels, which Qt would
// otherwise report as plain buttons and text; these give them the role the
// pupil knows them by, and a selected state where one of several is chosen.
//
// A widget given a role is reported with its accessible name (for a label
// without one, its text), its accessible description (else its tooltip), the
// given role and, for buttons, tabs, links and list entries, a "press"
// action that clicks it as the mouse would (with the button's shortcut as
// its key). A list holds only its shown entries, so a screen reader counts
// "2 of 6", not "2 of 10". Give the role as the widget is made: a screen
// reader that has already asked about the widget is not told of the change.

void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Marks a tab or list entry as the selected one (or not) and tells a
// listening screen reader when that changes.
void setAccessibleSelected(QWidget *widget, bool selected);
bool isAccessibleSelected(const QWidget *widget);

// Marks a control that opens and closes a part of the page (a section bar)
// as expanded or collapsed, and tells a listening screen reader of a change.
void setAccessibleExpanded(QWidget *widget, bool expanded);
bool isAccessibleExpanded(const QWidget *widget);
