// Converts libraries still in the older binary form to the text form, one file after the other,
// each result read back and compared before it takes the binary file's place.
#pragma once

#include "objects/ObjectsExport.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

class QAbstractButton;
class QDir;
class QLabel;
class QTreeWidget;

class OBJECTS_EXPORT TDlgLibConverter : public QDialog
{
    Q_OBJECT

public:
    // One row per path, each shown as "Binary".
    explicit TDlgLibConverter(QStringList const& paths);

    // Adds a row for every binary library file of the folder and its sub-folders.
    void Start(QDir const& dir);

public slots:
    // Starts the conversion after the backup question, or asks a running one to stop.
    void slotRun();

private:
    enum class Outcome { Text, BinaryError, TextError, VerificationError };
    Outcome Convert(int row, QString const& path);
    void SetState(int row, QString const& state);
    void Scan(QDir const& dir, QSet<QString>& visited);

    QTreeWidget* list = nullptr;
    QLabel* statusLabel = nullptr;
    bool running = false;
    QAbstractButton* convertButton = nullptr;
};
