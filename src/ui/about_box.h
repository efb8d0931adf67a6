// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: the program's picture, name and version. Not modal; OK hides it.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace korvalis {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    void OKButtonClick();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* WebLabel = nullptr;
    QLabel* AuthorLabel = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool placed_ = false;
};

}  // namespace korvalis
