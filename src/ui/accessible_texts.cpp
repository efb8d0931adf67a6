#include "ui/accessible_texts.h"

#include <QString>
#include <QWidget>

#include "ui/board_view.h"

namespace korvalis {
namespace {

struct Text {
    const char* window;
    const char* control;
    const char* name;         // nullptr: the control's own text is its name
    const char* description;  // nullptr: set by the control itself
};

// One row a control. The names are what a screen reader calls the control; the
// descriptions what it does, in the words of the help. A label's name is the text it
// shows (a status line is read, not called by what it is): what it is goes in its
// description.
constexpr Text kTexts[] = {
    // The main window.
    {"Mainf", "GLoc", nullptr, "Tabla proprie: numele dumneavoastra si cate avioane aveti"},
    {"Mainf", "GAdv", nullptr, "Tabla adversarului: numele lui si cate avioane mai are"},
    // The boards' descriptions are the cell under the keyboard's cursor ("C4, lovit").
    {"Mainf", "ILoc", "Tabla proprie", nullptr},
    {"Mainf", "IAdv", "Tabla adversarului", nullptr},
    {"Mainf", "Binc", nullptr, "Fixeaza flota; apoi ascunde sau arata tabla proprie"},
    {"Mainf", "BDelU", nullptr, "Ia inapoi ultimul avion asezat"},
    {"Mainf", "BChat", nullptr, "Deschide sau inchide portiunea pentru chat"},
    {"Mainf", "BBomb", nullptr, "Pregateste o bomba pentru tabla adversarului"},
    {"Mainf", "BDel", nullptr, "Sterge notitele de pe tabla adversarului"},
    {"Mainf", "BCont", nullptr, "La sfarsitul unui joc in retea: inca un joc"},
    {"Mainf", "BRen", nullptr, "La sfarsitul unui joc in retea: gata, terminam"},
    {"Mainf", "GBChat", nullptr, "Mesajele schimbate cu adversarul"},
    {"Mainf", "MChat", "Mesajele chatului", "Mesajele primite si trimise, cele mai noi la sfarsit"},
    {"Mainf", "EChat", "Mesaj nou", "Scrieti un mesaj si apasati Enter pentru a-l trimite"},
    // Clculator.
    {"TCalcF", "GBCmp", "Gradul de dificultate", "Cat de des priveste calculatorul pe furis"},
    {"TCalcF", "SBDif", "Gradul de dificultate", "De la 1 (usor) la 10 (greu)"},
    {"TCalcF", "CBPriv", nullptr, "Calculatorul nu se uita niciodata pe tabla dumneavoastra"},
    {"TCalcF", "GBNick", nullptr, "Numele dumneavoastra in joc"},
    {"TCalcF", "ENick", "Nume (nick)", "Numele dumneavoastra; gol inseamna Om"},
    {"TCalcF", "BAcc", nullptr, "Incepe jocul impotriva calculatorului"},
    {"TCalcF", "BRen", nullptr, "Inchide fereastra fara sa inceapa un joc"},
    {"TCalcF", "BHelp", "Ajutor", "Ajutor despre jocul impotriva calculatorului"},
    // Culori.
    {"TColF", "Cca", nullptr, "Culoarea corpului avioanelor"},
    {"TColF", "Ccra", nullptr, "Culoarea cabinei avioanelor"},
    {"TColF", "Cip", nullptr, "Culoarea patratelei aratate"},
    {"TColF", "Sca", "Culoarea corpului", "Clic pentru a alege culoarea corpului avioanelor"},
    {"TColF", "Scav", "Culoarea cabinei", "Clic pentru a alege culoarea cabinei avioanelor"},
    {"TColF", "Sip", "Culoarea indexului", "Clic pentru a alege culoarea patratelei aratate"},
    {"TColF", "BAcc", nullptr, "Pastreaza culorile alese"},
    {"TColF", "BRen", nullptr, "Inchide fereastra fara sa schimbe culorile"},
    {"TColF", "BRes", nullptr, "Pune inapoi culorile de la inceput"},
    {"TColF", "BHelp", "Ajutor", "Ajutor despre culori"},
    // Conectare la Server.
    {"TConSF", "GBStare", nullptr, "Ce se intampla cu conexiunea"},
    {"TConSF", "Lstat", nullptr, "Starea conexiunii cu serverul"},
    {"TConSF", "GBUser", nullptr, "Numele calculatorului serverului"},
    {"TConSF", "EUser", "User (Server)", "Numele calculatorului pe care asteapta serverul"},
    {"TConSF", "GBConM", nullptr, "Alegeti daca dati numele sau adresa serverului"},
    {"TConSF", "TBRet", nullptr, "Conectare dupa numele calculatorului serverului"},
    {"TConSF", "TBInt", nullptr, "Conectare dupa adresa IP a serverului"},
    {"TConSF", "GBIp", nullptr, "Adresa IP a serverului"},
    {"TConSF", "EIp", "IP (Server)", "Adresa IP a serverului, de exemplu 192.168.1.20"},
    {"TConSF", "GBPort", nullptr, "Portul pe care asteapta serverul"},
    {"TConSF", "EPort", "Port (Server)", "Portul serverului, de obicei 33247"},
    {"TConSF", "GBNick", nullptr, "Numele dumneavoastra in joc"},
    {"TConSF", "ENick", "Nume (nick)", "Numele dumneavoastra; gol inseamna numele calculatorului"},
    {"TConSF", "BStCon", nullptr, "Se conecteaza la server"},
    {"TConSF", "BRen", nullptr, "Inchide fereastra"},
    {"TConSF", "BHelp", "Ajutor", "Ajutor despre conectarea la un server"},
    {"TConSF", "LGames", nullptr, "Serverele din reteaua locala care asteapta un adversar"},
    {"TConSF", "LBGames", "Jocuri in retea",
     "Serverele din reteaua locala care asteapta un adversar; alegeti unul pentru a-i scrie adresa "
     "si portul"},
    // Creare Server.
    {"TCServF", "GBStatus", nullptr, "Ce face serverul"},
    {"TCServF", "Lstat", nullptr, "Starea serverului si adresele la care asteapta"},
    {"TCServF", "CBPort", nullptr, "Portul pe care asteapta serverul"},
    {"TCServF", "EPort", "Portul Serverului", "Portul serverului, de obicei 33247"},
    {"TCServF", "GBNick", nullptr, "Numele dumneavoastra in joc"},
    {"TCServF", "ENick", "Nume (nick)", "Numele dumneavoastra; gol inseamna numele calculatorului"},
    {"TCServF", "BWayt", nullptr, "Porneste serverul si asteapta un adversar"},
    {"TCServF", "Bren", nullptr, "Opreste serverul si inchide fereastra"},
    {"TCServF", "BAcc", nullptr, "Incepe jocul cu adversarul conectat"},
    {"TCServF", "BRes", nullptr, "Refuza adversarul conectat; serverul asteapta mai departe"},
    {"TCServF", "CBAnunt", nullptr,
     "Calculatoarele din reteaua locala vad serverul in lista lor de jocuri"},
    {"TCServF", "BHelp", "Ajutor", "Ajutor despre crearea unui server"},
    // Lista Jocuri.
    {"TGListF", "SGgl", "Lista jocurilor",
     "Fiecare joc terminat: numele, data, rezultatul si bombele"},
    {"TGListF", "LFull", nullptr, "Cate jocuri sunt in lista"},
    {"TGListF", "LTjc", nullptr, "Cate jocuri ati castigat"},
    {"TGListF", "ETjc", "Castigate", "Cate jocuri ati castigat"},
    {"TGListF", "BRes", nullptr, "Sterge lista de jocuri"},
    {"TGListF", "BInc", nullptr, "Inchide lista"},
    {"TGListF", "BHelp", "Ajutor", "Ajutor despre lista de jocuri"},
    // Despre.
    {"AboutBox", "OKButton", nullptr, "Inchide fereastra"},
};

}  // namespace

void DescribeControls(QWidget& window) {
    const QString windowName = window.objectName();
    for (const Text& t : kTexts) {
        if (windowName != QLatin1String(t.window)) continue;
        const QList<QWidget*> found = window.findChildren<QWidget*>(QLatin1String(t.control));
        for (QWidget* w : found) {
            if (t.name) w->setAccessibleName(QString::fromUtf8(t.name));
            if (t.description) w->setAccessibleDescription(QString::fromUtf8(t.description));
            if (auto* board = qobject_cast<BoardView*>(w)) board->updateReport();
        }
    }
}

}  // namespace korvalis
