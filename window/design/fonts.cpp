// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include "design/language.h"
#include "design/zoomfactor.h"

namespace quendrix {

QStringList fontFamilies()
{
#ifdef Q_OS_WIN
    // Windows' own "MS Sans Serif" is a bitmap face with no size above 24
    // pixels, and Qt's font database would take it as it is. Windows itself
    // draws that name with Microsoft Sans Serif, its scalable successor (the
    // system's font substitutes), so the list starts there.
    return {"Microsoft Sans Serif", "Arial", "Liberation Sans", "Segoe UI", "sans-serif"};
#else
    return {"MS Sans Serif", "Liberation Sans", "Arial", "Helvetica", "Nimbus Sans", "sans-serif"};
#endif
}

namespace {

// The list without the faces this machine lacks, looked up once. Qt meets a
// missing family by asking fontconfig for its whole fallback order before it
// tries the next name, once per style: three in a hundred of the window's
// start instructions went there, to end at the same face. The generic name
// stays, last. Looked up at the first face, after the application has added
// its own faces (start/app.cpp), which in a browser are the only ones.
const QStringList &presentFamilies()
{
    static const QStringList present = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList families = fontFamilies();
        families.removeIf([&installed](const QString &family) {
            return family != QLatin1String("sans-serif") && !installed.contains(family, Qt::CaseInsensitive);
        });
        return families;
    }();
    return present;
}

QFont sansFont(int pixelHeight, bool bold, double zoom)
{
    QFont font;
    font.setFamilies(presentFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(zoomed(pixelHeight, zoom));
    font.setBold(bold);
    return font;
}

int pixelHeight(Face face)
{
    switch (face) {
    case Face::F32:
        return 32;
    case Face::F16:
        return 16;
    case Face::F13:
        return 13;
    case Face::F11:
        break;
    }
    return 11;
}

} // namespace

QFont formFont(double zoom)
{
    return sansFont(kFormFontPixels, false, zoom);
}

QFont faceFont(Face face, double zoom)
{
    return sansFont(pixelHeight(face), true, zoom);
}

// The captions are the window's own, and the face has their every letter:
// Qt need not set up a list of faces to take missing letters from (about
// half a million instructions of the start for each). Where the window
// speaks a language whose letters the design's faces lack (Arabic), those
// come from a face that has them (DejaVu Sans, which the set-up installs and
// the page brings; else the system's), and the design's face keeps the
// notation and the digits.
QFont captionFont(Face face, double zoom)
{
    QFont font = faceFont(face, zoom);
    if (currentLanguage().needsWideFace) {
        QStringList families = presentFamilies();
        families.insert(families.size() - 1, QStringLiteral("DejaVu Sans")); // before the generic name
        font.setFamilies(families);
        return font;
    }
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

std::vector<QFont> windowFaces(double zoom)
{
    std::vector<QFont> faces{formFont(zoom), faceFont(Face::F11, zoom)};
    for (const Face face : {Face::F32, Face::F16, Face::F13, Face::F11})
        faces.push_back(captionFont(face, zoom));
    return faces;
}

void loadFace(const QFont &face)
{
    QFontMetricsF(face).horizontalAdvance(QStringLiteral("0"));
}

} // namespace quendrix
