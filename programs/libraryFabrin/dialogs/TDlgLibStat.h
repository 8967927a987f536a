// Statistics of one open library: its components and packages with counts and status, and a
// tracking filter that follows the assignation links between the two tables.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TLibrary;

class TDlgLibStat : public QDialog
{
    Q_OBJECT
public:
    TDlgLibStat(TLibrary* library, QWidget* parent = nullptr);
    ~TDlgLibStat() override;

    // Fills both tables from the library as it is now.
    void Load();
    // Whether a row was double-clicked; the row's name is then copied out.
    bool IsNeedOpenComponent(QString* name) const;
    bool IsNeedOpenPackage(QString* name) const;

    // How Update writes the library: the window's save, which first checks for other programs'
    // changes; the library's own write when not set.
    std::function<bool(TLibrary*)> saveLibrary;

public slots:
    void slotCmp();
    void slotDCmp(QTreeWidgetItem* item, int column);
    void slotPkg();
    void slotDPkg(QTreeWidgetItem* item, int column);
    void slotTrack(bool on);
    void slotReset();
    void slotUpdate();

private:
    // Shows only the rows of `table` whose name is in the current row's list of `from`.
    void Track(QTreeWidget* from, QTreeWidget* table);

    TLibrary* library = nullptr;
    QGroupBox* componentsBox = nullptr;
    QGroupBox* packagesBox = nullptr;
    QTreeWidget* components = nullptr;
    QTreeWidget* packages = nullptr;
    QCheckBox* tracking = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* updateButton = nullptr;
    QPushButton* closeButton = nullptr;
    bool needOpenComponent = false;
    bool needOpenPackage = false;
    QString componentToOpen;
    QString packageToOpen;
};
