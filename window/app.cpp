#include "app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "accessibility.h"
#include "focusstyle.h"

namespace quendrix {

namespace {

// Qt's own words (a text box's context menu, role names for screen readers)
// in German like the rest of the window, whatever the system's locale says.
void installQtTranslation()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void initApplication()
{
    installQtTranslation();
    FocusStyle::install();
    installAccessibleFactory();
}

} // namespace quendrix
