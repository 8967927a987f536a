// Edits a free text (a library's description); after exec() returns 1 the caller reads `edit`.
#pragma once

#include "platform/tools/ToolsExport.h"

#include <QDialog>

class QPlainTextEdit;

class TOOLS_EXPORT TDlgNotes : public QDialog
{
    Q_OBJECT
public:
    TDlgNotes(QString const& text, QWidget* parent = nullptr);
    ~TDlgNotes() override;

    // The text as edited.
    QString Text() const;

    QPlainTextEdit* edit = nullptr;
};
