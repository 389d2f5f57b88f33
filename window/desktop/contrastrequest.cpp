// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers name a member "signals", which Qt defines as a keyword.
#ifdef QUENDRIX_HAVE_GIO
#include <gio/gio.h>
#endif

#include "desktop/contrastrequest.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_WASM
#include "browser/forcedcolours.h"
#endif

namespace quendrix {

namespace {

#ifdef QUENDRIX_HAVE_GIO
// A GNOME setting, where its schema is installed (GSettings aborts on a
// schema it does not know).
template <typename Read>
auto gnomeSetting(const char *schemaId, const char *key, Read read) -> std::optional<decltype(read(nullptr, key))>
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    // TRUE also searches the parent sources. The schema found comes with a reference that is given
    // back below, and the source is null where no schemas are installed at all.
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema)
        return std::nullopt;
    std::optional<decltype(read(nullptr, key))> value;
    // An installed schema may still lack the key, and GSettings aborts on reading an unknown one,
    // so the value then stays empty.
    if (g_settings_schema_has_key(schema, key)) {
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        value = read(settings, key);
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return value;
}

// GNOME's switch in its accessibility settings (GNOME 42 on), or the
// high-contrast theme that older GNOME chose instead, light or inverse.
std::optional<ContrastColours> gnomeHighContrast()
{
    const auto on = gnomeSetting("org.gnome.desktop.a11y.interface", "high-contrast",
                                 [](GSettings *s, const char *k) { return bool(g_settings_get_boolean(s, k)); });
    // A missing schema or key counts as switched off, and the theme name is tried next.
    if (on.value_or(false))
        return ContrastColours{};
    const auto theme = gnomeSetting("org.gnome.desktop.interface", "gtk-theme", [](GSettings *s, const char *k) {
        // The string belongs to the caller: it is copied into a QString before it is freed.
        gchar *name = g_settings_get_string(s, k);
        const QString theme = QString::fromUtf8(name);
        g_free(name);
        return theme;
    });
    // An empty optional equals no name, so an unreadable theme falls through both comparisons to
    // nullopt.
    if (theme == QLatin1String("HighContrast"))
        return ContrastColours{};
    // Background first, then text: white on black.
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
    // Windows checks this size, so it must be set before the call.
    settings.cbSize = sizeof settings;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0) ||
        !(settings.dwFlags & HCF_HIGHCONTRASTON))
        return std::nullopt;
    // A COLORREF keeps red in its lowest byte, while QColor's integer form has blue there, so the
    // channels are taken out one by one.
    auto colour = [](int index) {
        const COLORREF c = GetSysColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    return ContrastColours{colour(COLOR_WINDOW), colour(COLOR_WINDOWTEXT)};
}
#endif

// QSettings splits an INI value at its commas: "35,38,41" arrives as three strings and becomes
// QColor(35, 38, 41). A missing key gives an empty list, and so an invalid colour.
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
    // Validity is tested first, so isHighContrast only ever compares two real colours; a scheme
    // with either one missing counts as no request.
    if (!colours.background.isValid() || !colours.text.isValid() || !isHighContrast(colours))
        return std::nullopt;
    return colours;
}

std::optional<ContrastColours> desktopHighContrast()
{
#if defined(Q_OS_WIN)
    return windowsHighContrast();
#elif defined(Q_OS_WASM)
    return web::forcedColours();
#else
    // The KDE file is read whichever desktop is running; only where it holds no high-contrast
    // scheme is GNOME asked.
    if (const auto kde = kdeHighContrast(
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("kdeglobals")))
        return kde;
#ifdef QUENDRIX_HAVE_GIO
    return gnomeHighContrast();
#else
    return std::nullopt;
#endif
#endif
}

} // namespace quendrix
