// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/contrastrequest.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include "desktop/dconfdatabase.h"

namespace quendrix {

namespace {

#ifndef Q_OS_WIN
// GNOME's switch in its accessibility settings (GNOME 42 on), or the
// high-contrast theme that older GNOME chose instead, light or inverse. A
// key the user never set has its default: off, and GNOME's own theme.
std::optional<ContrastColours> gnomeHighContrast(const QString &database)
{
    QFile file(database);
    // A database that is missing or can't be read counts as no wish, the same as a switch that is
    // off.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const DconfDatabase settings(file.readAll());
    // A key that is absent or stored in an unexpected form comes back as an empty QVariant, so
    // toBool() gives false and the theme is looked at next.
    if (settings.value(u"/org/gnome/desktop/a11y/interface/high-contrast").toBool())
        return ContrastColours{};
    const QString theme = settings.value(u"/org/gnome/desktop/interface/gtk-theme").toString();
    if (theme == QLatin1String("HighContrast"))
        return ContrastColours{};
    if (theme == QLatin1String("HighContrastInverse"))
        return ContrastColours{Qt::black, Qt::white};
    return std::nullopt;
}
#endif

#ifdef Q_OS_WIN
// A Windows contrast theme, in its window colours.
std::optional<ContrastColours> windowsHighContrast()
{
    HIGHCONTRASTW settings{};
    // Windows requires the structure's size to be filled in before the call.
    settings.cbSize = sizeof settings;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0) ||
        !(settings.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    auto colour = [](int index) {
        // A COLORREF keeps red in its lowest byte, the reverse of QRgb, so the channels are taken
        // out one by one.
        const COLORREF c = GetSysColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    return ContrastColours{colour(COLOR_WINDOW), colour(COLOR_WINDOWTEXT)};
}
#endif

// QSettings splits an INI value at its commas, so "35,38,41" arrives as three strings and becomes
// QColor(35, 38, 41). With fewer than three parts the colour is invalid, which kdeHighContrast()
// tests for.
QColor kdeColour(const QVariant &value)
{
    const QStringList parts = value.toStringList();
    if (parts.size() < 3)
        return {};
    return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
}

} // namespace

std::optional<ContrastColours> kdeHighContrast(const QString &kdeglobals)
{
    if (!QFile::exists(kdeglobals))
        return std::nullopt;
    QSettings settings(kdeglobals, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Colors:Window"));
    const ContrastColours colours{kdeColour(settings.value(QStringLiteral("BackgroundNormal"))),
                                  kdeColour(settings.value(QStringLiteral("ForegroundNormal")))};
    // A missing key also ends here, as an invalid colour, before the contrast is judged.
    if (!colours.background.isValid() || !colours.text.isValid() || !isHighContrast(colours))
        return std::nullopt;
    return colours;
}

namespace {

ContrastSource &hostSource()
{
    // Made at the first call, so it doesn't depend on the order in which other files' statics are
    // set up.
    static ContrastSource source;
    return source;
}

} // namespace

void useContrastSource(ContrastSource source)
{
    hostSource() = std::move(source);
}

const ContrastSource &contrastSource()
{
    return hostSource();
}

// Nothing is cached: ContrastWatch calls this again after each hint of a change and compares the
// result with the last.
std::optional<ContrastColours> desktopHighContrast(std::optional<bool> portal)
{
    // The host's answer is final: an empty one doesn't fall through to the desktop's settings.
    if (hostSource().read)
        return hostSource().read();
#if defined(Q_OS_WIN)
    Q_UNUSED(portal);
    return windowsHighContrast();
#else
    if (const auto kde = kdeHighContrast(kdeSettingsPath()))
        return kde;
    // The portal's false ends the search too; only an unanswered portal leads on to the dconf
    // file.
    if (portal)
        return *portal ? std::optional(ContrastColours{}) : std::nullopt;
    return gnomeHighContrast(dconfUserDatabasePath());
#endif
}

#ifndef Q_OS_WIN
QString kdeSettingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("kdeglobals");
}
#endif

} // namespace quendrix
