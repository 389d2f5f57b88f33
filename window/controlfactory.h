// Turns one row of the layout table into a widget under its parent.
#pragma once

#include <QWidget>

#include "formlayout.h"

namespace quendrix {

[[nodiscard]] QColor colourValue(Colour colour);
QWidget *createControl(const ControlEntry &entry, QWidget *parent);

} // namespace quendrix
