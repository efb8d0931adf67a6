// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program's windows are built from: factories of their small controls, the
// placing of a window over the centre of another, and the fitting of label texts.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace korvalis {

class Host;

// A help context of 0 sets none: F1 on the control then looks to its parents'.

// A push button at r; not a default button of its own, nor pressed by Enter when it
// has the focus: Enter presses the window's default button (its accepting one).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect r,
                        int helpContext = 0);
// A group box at r; an empty title draws none.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QRect r,
                     int helpContext = 0);
// An empty line edit at r.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect r, int helpContext = 0);
// A label showing text as plain text (never as markup), at r ...
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect r);
// ... or at a position, as large as its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at);

// A port typed into a field, as a whole number. When it is not one the player is told so
// in a warning under caption, owned by the window named owner, and the answer is false.
bool ReadPortField(Host& host, const QString& owner, const QString& caption, const QString& text,
                   int& port);

// Which of a window's sizes is centred: its client area's, or its whole frame's.
enum class Centred { ClientArea, WholeFrame };

// Moves a window so that its client area or frame stands over the centre of area.
void PlaceOverCentre(QWidget* window, const QRect& area, Centred by = Centred::ClientArea);
// Places a secondary window over the centre of the main window's frame, the same
// whether or not the window manager has framed it yet.
void PlaceOverCentre(QWidget* window, const QWidget* main, Centred by = Centred::ClientArea);

// Narrows the letter spacing of the window's font just enough that every one of the
// labels' texts fits the width the layout gives it (our font is a little wider than
// the one the layout was drawn for). The spacing is relative, so it scales with the
// window's font; the controls inherit it.
void FitLabelTexts(QWidget* window, std::initializer_list<QLabel*> labels);

// Gives a group box a title that comes from outside (a name of up to 50 characters in
// "<name> : count"). What does not fit the group's width is cut from the name, which
// then ends in "…", so the count stays whole; the whole text stays the group's
// accessible name and its FullTitle. Every "&" of the title is a literal one, doubled.
void SetFittedTitle(QGroupBox* group, const QString& title);
// Fits the title again to the group's present width (after a rescale).
void RefitTitle(QGroupBox* group);
// The title as it was given, before any of it was cut.
QString FullTitle(const QGroupBox* group);

// Shows a status in a label and tells a screen reader that it changed (the label's
// accessible name is its text).
void SetStatusText(QLabel* label, const QString& text);
// Hears every such announcement, also while no screen reader listens (Qt then passes
// none on): for tests. Null, the default, hears none.
using AnnouncementListener = void (*)(QObject* label);
void SetAnnouncementListener(AnnouncementListener listener);

// Shows a one-line text in a label; what does not fit its width is cut from the
// middle ("…"), so both ends stay readable; the whole text is the label's tool tip and
// accessible name, and its FullText.
void SetElidedText(QLabel* label, const QString& text);
// Fits the text again to the label's present width (after a rescale).
void RefitText(QLabel* label);
QString FullText(const QLabel* label);

}  // namespace korvalis
