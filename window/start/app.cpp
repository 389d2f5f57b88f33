// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start/app.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>

#include "access/accessibility.h"
#include "buildconfig.h"
#include "design/language.h"
#include "desktop/contrastrequest.h"
#include "desktop/contrastwatch.h"
#include "widgets/formstyle.h"
#ifdef QUENDRIX_HAVE_WAYLAND
#include "qt64/gldriver.h"
#endif
#ifdef Q_OS_WASM
#include "browser/forcedcolours.h"
#endif

namespace quendrix {

namespace {

// In a browser there are no system fonts: Liberation Sans, which the
// captions were measured with, comes with the program, and is also the face
// of Qt's own texts there (tooltips, the note's menu). The page hands over a
// face for other scripts later (browser/pagefont.cpp).
void addBuiltInFonts()
{
#ifdef Q_OS_WASM
    // Named one by one: a wildcard listing costs a regular expression, which
    // took a fifth of a second there.
    for (const char *face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(font);
    // The browser's forced colours stand for a desktop's high contrast.
    useContrastSource({web::forcedColours, web::onForcedColoursChange});
#elif defined(Q_OS_WIN)
    // A language whose letters the design's faces lack (Arabic) takes them
    // from the face that comes with the program, in its folder: under Wine,
    // which the tests run on, no face has them. Its bold too: drawn bold from
    // the regular one, the headings' letters grew a pixel out of their boxes.
    if (currentLanguage().needsWideFace) {
        for (const char *face : {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf"})
            QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QString::fromLatin1(face));
    }
#endif
}

} // namespace

void initApplication(const std::string &language)
{
    for (const std::function<void()> &part : applicationSetUp(language))
        part();
}

std::vector<std::function<void()>> applicationSetUp(const std::string &language)
{
    return {[] {
                // The class half of X11's WM_CLASS; the instance half stays "quendrix".
                QCoreApplication::setApplicationName(kWindowClass);
                QCoreApplication::setApplicationVersion(QUENDRIX_VERSION);
                QGuiApplication::setDesktopFileName(kAppId);
                // Rows of bits read left to right, and so does everything around them:
                // -reverse would otherwise turn the note's menu about, and clip it.
                QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            },
            // The window's words and Qt's own (a text box's menu, role names for
            // screen readers) in the language chosen, German unless another is,
            // whatever the system's locale says.
            [language] { useLanguage(language); }, addBuiltInFonts,
            [] {
                FormStyle::install();
                installAccessibleFactory();
#ifdef QUENDRIX_HAVE_WAYLAND
                avoidGlDriverWhereUnused();
#endif
            }};
}

ContrastWatch *useRequestedContrast(bool askedOnCommandLine)
{
    // The settings files are read at once, so the first picture is already
    // in the colours asked for; the portal's answer, and any change after,
    // follow as they come.
    auto *watch = new ContrastWatch(qApp);
    auto follow = [watch, askedOnCommandLine] {
        std::optional<ContrastColours> colours = watch->wish();
        if (!colours && askedOnCommandLine)
            colours = ContrastColours{};
        useContrast(colours);
    };
    follow();
    QObject::connect(watch, &ContrastWatch::changed, qApp, follow);
    return watch;
}

void useHighContrast(const ContrastColours &colours)
{
    useContrast(colours);
}

void useContrast(const std::optional<ContrastColours> &colours)
{
    if (colours == highContrast())
        return;
    // The palette the application had before high contrast, to go back to.
    // It sets no colour of its own (Qt resolves each from the platform
    // theme's palette, at every change of theme too), so the palette gone
    // back to is the theme's of that moment, not the one of the first switch.
    static const QPalette design = QApplication::palette();
    setHighContrast(colours);
    // Every widget hears of the new palette (ApplicationPaletteChange); the
    // window then sets its own colours anew.
    QApplication::setPalette(colours ? highContrastPalette(*colours) : design);
}

bool isChosenNotice(const QString &message)
{
#ifdef QUENDRIX_HAVE_WAYLAND
    return isUnusedGlNotice(message);
#else
    Q_UNUSED(message);
    return false;
#endif
}

} // namespace quendrix
