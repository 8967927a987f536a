// Base of every row of the property panel: a caption in the tree's second column and an
// editor widget in the third, which the row owns until its set is shown.
#pragma once

#include "properties/PropertiesExport.h"

#include <QObject>
#include <QPointer>
#include <QTreeWidgetItem>
#include <QWidget>

class QColor;
class QComboBox;
class QPixmap;
class QVariant;

class PROPERTIES_EXPORT TAbstractProperty : public QObject
{
    Q_OBJECT
public:
    TAbstractProperty(QString const& caption, QObject* parent);
    ~TAbstractProperty() override;

    QTreeWidgetItem item;
    // Null for a caption-only row; a row whose editor is gone answers its defaults.
    QPointer<QWidget> editor;
    bool hidden = false;

public slots:
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    // A choice row of items that differ: no entry is current, so that any entry the user picks,
    // the first included, is a choice that reaches every item. Sets call it before connecting.
    void ShowNoChoice();

protected:
    QComboBox* Combo() const;
    // The integer value of the current entry; the fallback without a box or a current entry.
    int CurrentValueOr(int fallback) const;
    // Selects the first entry carrying the value; nothing when none does.
    static void SelectValue(QComboBox* combo, QVariant const& value);
    // An 18 x 18 colour sample: the square from (0, 0) to (extent, extent), outlined darker.
    static QPixmap Swatch(QColor const& color, int extent);
};
