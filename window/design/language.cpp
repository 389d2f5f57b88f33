// SPDX-FileCopyrightText: 2027 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace quendrix {

namespace {

const Language *current = nullptr;
std::unique_ptr<QTranslator> ours, qts;

// Where Qt's own catalogues are: the system's, or, where there is no system
// copy (a page), the ones built into the program.
QString qtCatalogues()
{
#ifdef Q_OS_WASM
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Replaces the translator in `slot` by one loaded from `file` in
// `directory`; none where there is no such catalogue.
void install(std::unique_ptr<QTranslator> &slot, const QString &file, const QString &directory)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    auto translator = std::make_unique<QTranslator>();
    if (!file.isEmpty() && translator->load(file, directory) && QCoreApplication::installTranslator(translator.get()))
        slot = std::move(translator);
}

} // namespace

const std::vector<Language> &languages()
{
    static const std::vector<Language> all{
        {"de", "Deutsch", false, false}, {"en", "English", false, false}, {"uk", "Українська", false, false},
        {"tr", "Türkçe", false, false},  {"ar", "العربية", true, true},   {"ru", "Русский", false, false},
        {"pl", "Polski", false, false},
    };
    return all;
}

const Language *findLanguage(std::string_view code)
{
    for (const Language &language : languages())
        if (code == language.code)
            return &language;
    return nullptr;
}

QString languageCodes()
{
    QStringList codes;
    for (const Language &language : languages())
        codes << QString::fromLatin1(language.code);
    return codes.join(QLatin1String(", "));
}

const Language &currentLanguage()
{
    return current ? *current : languages().front();
}

bool useLanguage(std::string_view code)
{
    const Language *language = findLanguage(code);
    if (!language)
        return false;
    const QString name = QString::fromLatin1(language->code);
    // German is the source of our texts; Qt's own are English at the source.
    install(ours, name == QLatin1String("de") ? QString() : QStringLiteral("quendrix_") + name,
            QStringLiteral(":/i18n"));
    install(qts, name == QLatin1String("en") ? QString() : QStringLiteral("qtbase_") + name, qtCatalogues());
    current = language;
    return true;
}

QString inReadingDirection(const QString &text)
{
    return currentLanguage().rightToLeft ? QChar(0x200F) + text : text; // a right-to-left mark
}

} // namespace quendrix
