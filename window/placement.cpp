#include "placement.h"

#include <QWindow>

#ifdef QUENDRIX_HAVE_XCB
#include "x11frame.h"
#endif

namespace quendrix {

QRect placedOuter(const QSize &outer, const QRect &workArea)
{
    QRect placed({0, 0}, outer);
    placed.moveCenter(workArea.center());
    // Too large for the work area: its top-left corner at the area's.
    if (placed.left() < workArea.left())
        placed.moveLeft(workArea.left());
    if (placed.top() < workArea.top())
        placed.moveTop(workArea.top());
    return placed;
}

QMarginsF expectedFrame(QWindow *window)
{
#ifdef QUENDRIX_HAVE_XCB
    if (const auto extents = requestFrameExtents(window))
        return *extents;
#endif
    return window ? QMarginsF(window->frameMargins()) : QMarginsF();
}

QRect clientArea(const QRect &outer, const QMarginsF &frame)
{
    return QRectF(outer).marginsRemoved(frame).toRect();
}

} // namespace quendrix
