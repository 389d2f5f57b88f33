// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/formgeometry.h"

#include <QFontMetricsF>
#include <QTextEdit>

#include "design/fonts.h"
#include "design/formlayout.h"
#include "design/zoomfactor.h"
#include "widgets/headerpanel.h"

namespace quendrix {

namespace {

// Both headers put their numbers over the cell columns below them and start
// their closing words at the same x: where "Stellenwert 2" must start to end
// just before its exponent label.
HeaderPanel::Columns headerColumns(double zoom)
{
    HeaderPanel::Columns columns;
    for (int p = 0; p < 8; ++p)
        columns.centres[p] = columnCentre(p) * zoom;
    const ControlEntry &exponent = layoutEntry(QString::fromLatin1(kExponentLabel));
    const ControlEntry &places = layoutEntry(exponent.parent); // the header it raises its "p" in
    const QString tail = HeaderPanel::split(places.caption).tail;
    const double tailWidth = QFontMetricsF(captionFont(*places.face, zoom)).horizontalAdvance(tail);
    columns.tailLeft = zoomed(exponent.geometry.x(), zoom) - tailWidth;
    return columns;
}

} // namespace

QRect zoomed(const QRect &design, double zoom)
{
    const int left = zoomed(design.x(), zoom), top = zoomed(design.y(), zoom);
    return QRect(left, top, zoomed(design.x() + design.width(), zoom) - left,
                 zoomed(design.y() + design.height(), zoom) - top);
}

void applyGeometry(const ControlEntry &entry, QWidget *control, double zoom)
{
    control->setGeometry(zoomed(entry.geometry, zoom));
    // Controls without a face of their own take the window's, zoomed with it.
    // The note shows what a pupil types, in any script.
    if (entry.face)
        control->setFont(entry.kind == Kind::Memo ? faceFont(*entry.face, zoom) : captionFont(*entry.face, zoom));
    if (auto *header = qobject_cast<HeaderPanel *>(control))
        header->setColumns(headerColumns(zoom));
    // The note's margin around its text: Qt's default, four design pixels.
    if (auto *note = qobject_cast<QTextEdit *>(control))
        note->document()->setDocumentMargin(4 * zoom);
}

} // namespace quendrix
