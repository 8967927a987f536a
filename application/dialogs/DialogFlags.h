// Window flags of the suite's small fixed-size dialogs: a title bar and a close button, nothing else.
#pragma once

#include <Qt>

inline Qt::WindowFlags SmallDialogFlags()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}
