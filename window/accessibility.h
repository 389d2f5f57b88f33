// What a screen reader hears: German names for the controls whose meaning is
// not in their own text (bit cells, value labels, the bare radio buttons and
// check boxes, the up-down), and accessible roles for our own widgets.
#pragma once

#include <QString>

class QWidget;

namespace quendrix {

class WidgetControls;

// Names every control once the form stands; cells and value labels keep their
// names in step with their captions from then on.
void nameControls(const WidgetControls &controls);

// A control's name after its caption changed, for those named by caption.
void refreshAccessibleName(QWidget *widget, const QString &caption);

// Lets Qt's accessibility find interfaces for BevelPanel and UpDown.
void installAccessibleFactory();

} // namespace quendrix
