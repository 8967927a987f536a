// The font chooser: kind, family, size, bold and italic of one font, preset from and given back in
// the text form of TFont ("TrueType, GOST Type B, 10, italic").
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class APPLICATION_EXPORT TDlgChangeFont : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgChangeFont(const QString& text, QWidget* parent = nullptr);

    QString CurrentFontStr() const;

    // Families of each kind: the names of the loaded vector fonts, and those of the desktop's
    // font database.
    static QStringList VectorFamilies();
    static QStringList TrueTypeFamilies();
    // The desktop's families with a family it lacks listed where it sorts, so that a dialog opened
    // on that family can show it and give it back unchanged; an empty name adds nothing.
    static QStringList TrueTypeFamilies(const QString& kept);

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void slotType(int index);
    void slotUpdatePreview();

public:
    QComboBox* typeBox = nullptr;
    QComboBox* familyBox = nullptr;
    QComboBox* sizeBox = nullptr;
    QPushButton* boldButton = nullptr;
    QPushButton* italicButton = nullptr;
    QLabel* preview = nullptr;

private:
    // The TrueType family of the text given: listed for TrueType even when the desktop lacks it,
    // so a font is given back with the family it came with unless the user picks another.
    QString givenFamily;
};
