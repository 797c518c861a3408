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
// action that clicks it as the mouse would. Give the role as the widget is
// made: a screen reader that has already asked about it keeps what it heard.

void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Marks a tab or list entry as the selected one (or not) and tells a
// listening screen reader when that changes.
void setAccessibleSelected(QWidget *widget, bool selected);
bool isAccessibleSelected(const QWidget *widget);
