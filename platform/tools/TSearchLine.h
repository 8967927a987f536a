// The search field under a navigator tree: a line edit with a clear button and a hint text.
#pragma once

#include "platform/tools/ToolsExport.h"

#include <QLineEdit>

class TOOLS_EXPORT TSearchLine : public QLineEdit
{
    Q_OBJECT
public:
    explicit TSearchLine(QWidget* parent = nullptr);
    ~TSearchLine() override;

    void UpdateTranslate();
};
