/*
 * Loads the Romanian Qt translation from the built-in resources and installs it.
 */
#include "ui/qt_texts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

namespace korvalis {

bool InstallQtTexts() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    // One translator per application object, owned by it.
    static QPointer<QTranslator> installed;
    // The QPointer clears itself when the application deletes its translator, so a later
    // application object gets a new one.
    if (installed && installed->parent() == app) return true;
    auto* t = new QTranslator(app);
    if (!t->load(QStringLiteral(":/korvalis/translations/qt_ro.qm"))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    installed = t;
    return true;
}

}  // namespace korvalis
