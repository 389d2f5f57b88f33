#include "app.h"

#include <QApplication>

#include "accessibility.h"
#include "focusstyle.h"

namespace quendrix {

void initApplication()
{
    FocusStyle::install();
    installAccessibleFactory();
}

} // namespace quendrix
