// Pairs the symbol names of the Eagle files on the import list with single-part components of the
// open libraries; the result is a table of (symbol, component, library path) triples.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class TLibrary;

class TDlgImpReplace : public QDialog
{
    Q_OBJECT
public:
    // `files` is the import dialog's list: column 1 of each row holds a source path.
    TDlgImpReplace(QTreeWidget* files, QList<TLibrary*> const& libraries);

    // Flat triples: symbol name, component name, library file path.
    QStringList ReplaceTexts() const;

    QTreeWidget* symbols = nullptr;
    QListWidget* components = nullptr;

public slots:
    void slotClear(QTreeWidgetItem* row, int column);
    void slotSet(QListWidgetItem* entry);

private:
    void ReadSymbols(QString const& path);

    QTreeWidget* files = nullptr;
    QList<TLibrary*> libraries;
};
