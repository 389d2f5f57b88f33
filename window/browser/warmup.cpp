// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/warmup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <qpa/qplatformintegrationfactory_p.h>

#include "design/fonts.h"
#include "widgets/headerpanel.h"
#include "widgets/updown.h"

namespace quendrix::web {

namespace {

// Half a frame's time: long enough that the turns between steps cost
// little, short enough that a key or a screen reader's question waits no
// longer than a frame even where a first call compiles much.
constexpr qint64 kStepMs = 8;

struct Painting {
    QImage scratch;
    std::vector<QPointer<QWidget>> left;
    Step then;
};

void paintSome(const std::shared_ptr<Painting> &painting)
{
    QElapsedTimer clock;
    clock.start();
    while (!painting->left.empty() && clock.elapsed() < kStepMs) {
        const QPointer<QWidget> widget = painting->left.back();
        painting->left.pop_back();
        if (widget) // one deleted meanwhile has nothing to paint
            widget->render(&painting->scratch, {}, {}, QWidget::DrawWindowBackground);
    }
    if (painting->left.empty())
        inTurns({painting->then});
    else
        inTurns({[painting] { paintSome(painting); }});
}

} // namespace

void warmLogging()
{
    static const QLoggingCategory category("quendrix.start");
    (void)category.isDebugEnabled();
}

void warmPlatformLookup()
{
    (void)QPlatformIntegrationFactory::keys();
    (void)QLibraryInfo::path(QLibraryInfo::PrefixPath);
}

std::vector<Step> loadingFaces()
{
    std::vector<Step> steps;
    // The face's engine first, then its shaping, in steps of their own: the
    // first face's pays for all the font code, its shaping for all of
    // HarfBuzz's, and each is as long as the other.
    for (const QFont &face : windowFaces()) {
        steps.push_back([face] { (void)QFontMetricsF(face).height(); });
        steps.push_back([face] { loadFace(face); });
    }
    return steps;
}

std::vector<Step> warmingControls()
{
    // The note's text box in three: its document, laid out; the box's
    // scrolling frame; the box itself.
    return {[] {
                QTextDocument document;
                document.setPlainText(QStringLiteral("0"));
                (void)document.size();
            },
            [] {
                QWidget parent;
                new QScrollBar(Qt::Vertical, &parent);
            },
            [] { QTextEdit(); },
            [] {
                QWidget parent;
                new QPushButton(&parent);
                new QLabel(&parent);
                new QRadioButton(&parent);
                new QCheckBox(&parent);
            },
            [] {
                QWidget parent;
                new HeaderPanel(&parent);
                new UpDown(&parent);
            }};
}

void warmPainting(QWidget *window, Step then)
{
    auto painting = std::make_shared<Painting>();
    painting->then = std::move(then);
    const qreal ratio = window->devicePixelRatioF();
    painting->scratch = QImage(window->size() * ratio, QImage::Format_RGB32);
    painting->scratch.setDevicePixelRatio(ratio);
    painting->left.push_back(window);
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisibleTo(window))
            painting->left.push_back(widget);
    std::reverse(painting->left.begin(), painting->left.end()); // taken from the back
    paintSome(painting);
}

void showPaintedOnce(QWidget *window)
{
    window->show();
    // The expose paints all of it, whichever comes first.
    QCoreApplication::removePostedEvents(window, QEvent::UpdateLater);
    for (QWidget *widget : window->findChildren<QWidget *>())
        QCoreApplication::removePostedEvents(widget, QEvent::UpdateLater);
}

} // namespace quendrix::web
