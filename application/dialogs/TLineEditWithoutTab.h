// Capture field of the hotkeys dialog: refuses every key press so that the dialog sees Tab,
// Shift+Tab and Backspace as keys to capture instead of focus moves or edits.
#pragma once

#include "application/ApplicationExport.h"

#include <QLineEdit>

class APPLICATION_EXPORT TLineEditWithoutTab : public QLineEdit
{
    Q_OBJECT
public:
    explicit TLineEditWithoutTab(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
};
