// Lists the KiCad footprints an import run did not find; a double click copies a name to the
// clipboard so that the user can go and look for it.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;

class TDlgNoFoundKicadPackages : public QDialog
{
    Q_OBJECT
public:
    // How long "Copied" stays before the hint comes back.
    static constexpr int CopiedMs = 1500;

    explicit TDlgNoFoundKicadPackages(QStringList const& names);

    QListWidget* list = nullptr;
    QLabel* status = nullptr;
    QTimer* timer = nullptr;

public slots:
    void slotCopy(QListWidgetItem* item);
    void slotTimer();
};
