// The default fonts dialog: the fourteen default fonts of schematic and board texts under
// "Commons"/"Fonts", or, in the project mode, a project's own font map that it does not store.
#pragma once

#include "application/ApplicationExport.h"
#include "application/fonts/TFont.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSettings;

class APPLICATION_EXPORT TDlgFonts : public QDialog
{
    Q_OBJECT
public:
    // An empty map selects the default-fonts mode; a project name titles the project mode.
    TDlgFonts(const QMap<QString, QString>& fonts, const QString& projectName);
    ~TDlgFonts() override;

    // Every row's key with the text of its line edit.
    QMap<QString, QString> GetFonts() const;
    // The stored default font of a key; missing or empty gives the key's default text.
    static TFont GetFont(const QString& key);
    // The stored text form of that font as written; missing or empty gives the key's default text.
    static QString FontStr(const QString& key);
    // The keys of the rows in order, and the default text of a key (empty for an unknown key).
    static QStringList FontKeys();
    // Every font key a project keeps: the dialog's and those of pad names and numbers.
    static QStringList ProjectFontKeys();
    static QString DefaultFontStr(const QString& key);

    QHBoxLayout* CreateFontStr(const QString& label, const QString& defaultText, const QString& key);

public slots:
    void slotChange();
    void slotDefault();
    void slotApply();

public:
    QList<QLineEdit*> edits;
    QList<QPushButton*> buttons;
    QStringList keys;
    QSettings* settings = nullptr;
    QMap<QString, QString> fonts;
};
