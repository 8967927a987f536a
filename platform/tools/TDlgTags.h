// The table of a project's tags (name and value), or of the default tags that new projects take
// when no project is given; Ok writes the table back.
#pragma once

#include "platform/tools/ToolsExport.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class QTableWidget;
class TProject;

class TOOLS_EXPORT TDlgTags : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgTags(TProject* project, QWidget* parent = nullptr);
    ~TDlgTags() override;

    // The tags new projects take, kept in the settings store.
    static QMap<QString, QString> DefaultTags();
    // The rows as a map: rows without a name are left out, a later row of a name wins.
    QMap<QString, QString> Tags() const;

    QTableWidget* table = nullptr;

public slots:
    void accept() override;

private slots:
    void slotAdd();
    void slotDelete();

private:
    QPointer<TProject> project;
};
