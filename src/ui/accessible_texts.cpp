// SPDX-FileCopyrightText: 2026 The Korvalis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessible_texts.h"

#include <QString>
#include <QWidget>

#include "platform/tr.h"
#include "ui/board_view.h"

namespace korvalis {
namespace {

// Gives a window's controls their accessible texts from one constant table. Each row ties a
// window's object name and a control's object name to a name and a description, either of which
// may be null. DescribeControls walks the whole table, takes the rows of the window it was given,
// looks the controls up among its children and sets the texts through Tr. The boards are the
// exception: their description changes with the cell cursor, so their rows leave it null and
// BoardView writes it. The link is by string alone, so the object names set in the windows and
// those in the table have to change together.
struct Text {
    // Must equal the window's objectName() exactly, capitals included; a row with another spelling
    // is passed over without any message.
    const char* window;
    // Needs to be unique only inside its window: "BRen" stands for ending a network game in Mainf
    // but for closing without changing the colours in TColF. Case counts here as well: TCServF has
    // "Bren", and "BRen" would not find it.
    const char* control;
    // Like the description, this holds the text as written in the source: QT_TRID_NOOP only marks
    // it for the translation tools and leaves it unchanged, which lets the table be constexpr. Tr
    // is applied when the text is set on the control.
    const char* name;         // nullptr: the control's own text is its name
    const char* description;  // nullptr: set by the control itself
};

// One row a control. The names are what a screen reader calls the control; the
// descriptions what it does, in the words of the help. A label's name is the text it
// shows (a status line is read, not called by what it is): what it is goes in its
// description.
constexpr Text kTexts[] = {
    // The main window.
    {"Mainf", "GLoc", nullptr,
     QT_TRID_NOOP("Tabla proprie: numele dumneavoastra si cate avioane aveti")},
    {"Mainf", "GAdv", nullptr,
     QT_TRID_NOOP("Tabla adversarului: numele lui si cate avioane mai are")},
    // The boards' descriptions are the cell under the keyboard's cursor ("C4, lovit").
    {"Mainf", "ILoc", QT_TRID_NOOP("Tabla proprie"), nullptr},
    {"Mainf", "IAdv", QT_TRID_NOOP("Tabla adversarului"), nullptr},
    {"Mainf", "Binc", nullptr, QT_TRID_NOOP("Fixeaza flota; apoi ascunde sau arata tabla proprie")},
    {"Mainf", "BDelU", nullptr, QT_TRID_NOOP("Ia inapoi ultimul avion asezat")},
    {"Mainf", "BChat", nullptr, QT_TRID_NOOP("Deschide sau inchide portiunea pentru chat")},
    {"Mainf", "BBomb", nullptr, QT_TRID_NOOP("Pregateste o bomba pentru tabla adversarului")},
    {"Mainf", "BDel", nullptr, QT_TRID_NOOP("Sterge notitele de pe tabla adversarului")},
    {"Mainf", "BCont", nullptr, QT_TRID_NOOP("La sfarsitul unui joc in retea: inca un joc")},
    {"Mainf", "BRen", nullptr, QT_TRID_NOOP("La sfarsitul unui joc in retea: gata, terminam")},
    {"Mainf", "GBChat", nullptr, QT_TRID_NOOP("Mesajele schimbate cu adversarul")},
    {"Mainf", "MChat", QT_TRID_NOOP("Mesajele chatului"),
     QT_TRID_NOOP("Mesajele primite si trimise, cele mai noi la sfarsit")},
    {"Mainf", "EChat", QT_TRID_NOOP("Mesaj nou"),
     QT_TRID_NOOP("Scrieti un mesaj si apasati Enter pentru a-l trimite")},
    // Clculator.
    {"TCalcF", "GBCmp", QT_TRID_NOOP("Gradul de dificultate"),
     QT_TRID_NOOP("Cat de des priveste calculatorul pe furis")},
    {"TCalcF", "SBDif", QT_TRID_NOOP("Gradul de dificultate"),
     QT_TRID_NOOP("De la 1 (usor) la 10 (greu)")},
    {"TCalcF", "CBPriv", nullptr,
     QT_TRID_NOOP("Calculatorul nu se uita niciodata pe tabla dumneavoastra")},
    {"TCalcF", "GBNick", nullptr, QT_TRID_NOOP("Numele dumneavoastra in joc")},
    {"TCalcF", "ENick", QT_TRID_NOOP("Nume (nick)"),
     QT_TRID_NOOP("Numele dumneavoastra; gol inseamna Om")},
    {"TCalcF", "BAcc", nullptr, QT_TRID_NOOP("Incepe jocul impotriva calculatorului")},
    {"TCalcF", "BRen", nullptr, QT_TRID_NOOP("Inchide fereastra fara sa inceapa un joc")},
    {"TCalcF", "BHelp", QT_TRID_NOOP("Ajutor"),
     QT_TRID_NOOP("Ajutor despre jocul impotriva calculatorului")},
    // Culori.
    {"TColF", "Cca", nullptr, QT_TRID_NOOP("Culoarea corpului avioanelor")},
    {"TColF", "Ccra", nullptr, QT_TRID_NOOP("Culoarea cabinei avioanelor")},
    {"TColF", "Cip", nullptr, QT_TRID_NOOP("Culoarea patratelei aratate")},
    {"TColF", "Sca", QT_TRID_NOOP("Culoarea corpului"),
     QT_TRID_NOOP("Clic pentru a alege culoarea corpului avioanelor")},
    {"TColF", "Scav", QT_TRID_NOOP("Culoarea cabinei"),
     QT_TRID_NOOP("Clic pentru a alege culoarea cabinei avioanelor")},
    {"TColF", "Sip", QT_TRID_NOOP("Culoarea indexului"),
     QT_TRID_NOOP("Clic pentru a alege culoarea patratelei aratate")},
    {"TColF", "BAcc", nullptr, QT_TRID_NOOP("Pastreaza culorile alese")},
    {"TColF", "BRen", nullptr, QT_TRID_NOOP("Inchide fereastra fara sa schimbe culorile")},
    {"TColF", "BRes", nullptr, QT_TRID_NOOP("Pune inapoi culorile de la inceput")},
    {"TColF", "BHelp", QT_TRID_NOOP("Ajutor"), QT_TRID_NOOP("Ajutor despre culori")},
    // Conectare la Server.
    {"TConSF", "GBStare", nullptr, QT_TRID_NOOP("Ce se intampla cu conexiunea")},
    {"TConSF", "Lstat", nullptr, QT_TRID_NOOP("Starea conexiunii cu serverul")},
    {"TConSF", "GBUser", nullptr, QT_TRID_NOOP("Numele calculatorului serverului")},
    {"TConSF", "EUser", QT_TRID_NOOP("User (Server)"),
     QT_TRID_NOOP("Numele calculatorului pe care asteapta serverul")},
    {"TConSF", "GBConM", nullptr, QT_TRID_NOOP("Alegeti daca dati numele sau adresa serverului")},
    {"TConSF", "TBRet", nullptr, QT_TRID_NOOP("Conectare dupa numele calculatorului serverului")},
    {"TConSF", "TBInt", nullptr, QT_TRID_NOOP("Conectare dupa adresa IP a serverului")},
    {"TConSF", "GBIp", nullptr, QT_TRID_NOOP("Adresa IP a serverului")},
    {"TConSF", "EIp", QT_TRID_NOOP("IP (Server)"),
     QT_TRID_NOOP("Adresa IP a serverului, de exemplu 192.168.1.20")},
    {"TConSF", "GBPort", nullptr, QT_TRID_NOOP("Portul pe care asteapta serverul")},
    {"TConSF", "EPort", QT_TRID_NOOP("Port (Server)"),
     QT_TRID_NOOP("Portul serverului, de obicei 33247")},
    {"TConSF", "GBNick", nullptr, QT_TRID_NOOP("Numele dumneavoastra in joc")},
    {"TConSF", "ENick", QT_TRID_NOOP("Nume (nick)"),
     QT_TRID_NOOP("Numele dumneavoastra; gol inseamna numele calculatorului")},
    {"TConSF", "BStCon", nullptr, QT_TRID_NOOP("Se conecteaza la server")},
    {"TConSF", "BRen", nullptr, QT_TRID_NOOP("Inchide fereastra")},
    {"TConSF", "BHelp", QT_TRID_NOOP("Ajutor"),
     QT_TRID_NOOP("Ajutor despre conectarea la un server")},
    {"TConSF", "LGames", nullptr,
     QT_TRID_NOOP("Serverele din reteaua locala care asteapta un adversar")},
    {"TConSF", "LBGames", QT_TRID_NOOP("Jocuri in retea"),
     QT_TRID_NOOP("Serverele din reteaua locala care asteapta un adversar; alegeti unul pentru a-i "
                  "scrie adresa si portul")},
    // Creare Server.
    {"TCServF", "GBStatus", nullptr, QT_TRID_NOOP("Ce face serverul")},
    {"TCServF", "Lstat", nullptr, QT_TRID_NOOP("Starea serverului si adresele la care asteapta")},
    {"TCServF", "CBPort", nullptr, QT_TRID_NOOP("Portul pe care asteapta serverul")},
    {"TCServF", "EPort", QT_TRID_NOOP("Portul Serverului"),
     QT_TRID_NOOP("Portul serverului, de obicei 33247")},
    {"TCServF", "GBNick", nullptr, QT_TRID_NOOP("Numele dumneavoastra in joc")},
    {"TCServF", "ENick", QT_TRID_NOOP("Nume (nick)"),
     QT_TRID_NOOP("Numele dumneavoastra; gol inseamna numele calculatorului")},
    {"TCServF", "BWayt", nullptr, QT_TRID_NOOP("Porneste serverul si asteapta un adversar")},
    {"TCServF", "Bren", nullptr, QT_TRID_NOOP("Opreste serverul si inchide fereastra")},
    {"TCServF", "BAcc", nullptr, QT_TRID_NOOP("Incepe jocul cu adversarul conectat")},
    {"TCServF", "BRes", nullptr,
     QT_TRID_NOOP("Refuza adversarul conectat; serverul asteapta mai departe")},
    {"TCServF", "CBAnunt", nullptr,
     QT_TRID_NOOP("Calculatoarele din reteaua locala vad serverul in lista lor de jocuri")},
    {"TCServF", "CBRouter", nullptr,
     QT_TRID_NOOP(
         "Routerul este rugat sa deschida portul, ca un prieten din internet sa se poata conecta")},
    {"TCServF", "Lrouter", nullptr,
     QT_TRID_NOOP("Adresa si portul de dat unui prieten din internet, sau de ce nu exista")},
    {"TCServF", "BHelp", QT_TRID_NOOP("Ajutor"), QT_TRID_NOOP("Ajutor despre crearea unui server")},
    // Lista Jocuri.
    {"TGListF", "SGgl", QT_TRID_NOOP("Lista jocurilor"),
     QT_TRID_NOOP("Fiecare joc terminat: numele, data, rezultatul si bombele")},
    {"TGListF", "LFull", nullptr, QT_TRID_NOOP("Cate jocuri sunt in lista")},
    {"TGListF", "LTjc", nullptr, QT_TRID_NOOP("Cate jocuri ati castigat")},
    {"TGListF", "ETjc", QT_TRID_NOOP("Castigate"), QT_TRID_NOOP("Cate jocuri ati castigat")},
    {"TGListF", "BRes", nullptr, QT_TRID_NOOP("Sterge lista de jocuri")},
    {"TGListF", "BInc", nullptr, QT_TRID_NOOP("Inchide lista")},
    {"TGListF", "BHelp", QT_TRID_NOOP("Ajutor"), QT_TRID_NOOP("Ajutor despre lista de jocuri")},
    // Despre.
    {"AboutBox", "OKButton", nullptr, QT_TRID_NOOP("Inchide fereastra")},
};

}  // namespace

// Call it once the window has its object name and its controls exist with theirs; a control added
// or named later gets nothing until the next call. For the About box, windowName is "AboutBox", so
// only the last row passes the test: OKButton is found, its null name leaves the accessible name
// alone, and "Inchide fereastra" goes through Tr into its description. A second call sets the
// texts again and adds nothing up.
void DescribeControls(QWidget& window) {
    const QString windowName = window.objectName();
    // The scan does not stop at the first match, because a window usually has many rows. Should
    // two rows name the same control, the texts of the later one would stand.
    for (const Text& t : kTexts) {
        if (windowName != QLatin1String(t.window)) continue;
        // The search goes down through all levels, so controls nested in a panel or group box are
        // reached as well as direct children. When no child has the name the list is empty and the
        // row does nothing; when several share it, each of them gets the same texts.
        const QList<QWidget*> found = window.findChildren<QWidget*>(QLatin1String(t.control));
        for (QWidget* w : found) {
            // Skipping a null name matters: with no accessible name set, Qt offers the text a
            // label, button or group box shows, and that follows the text when it changes, as a
            // status line's does.
            if (t.name) w->setAccessibleName(Tr(t.name));
            // A null description leaves what the control already has, so a text set by the control
            // itself is not wiped.
            if (t.description) w->setAccessibleDescription(Tr(t.description));
            // Gives a board its description now, before it has had the focus or a cursor move. It
            // runs after the row's own description is set, so for a board the cell report would
            // win over one. For other widgets the cast yields null and nothing happens.
            if (auto* board = qobject_cast<BoardView*>(w)) board->updateReport();
        }
    }
}

}  // namespace korvalis
