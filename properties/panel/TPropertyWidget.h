// The property panel an editor docks beside its workspace: shows the rows of one property
// set at a time and owns that set.
#pragma once

#include "properties/PropertiesExport.h"

#include <QPointer>
#include <QWidget>

class QTreeWidgetItem;
class TPropertySet;
class TTreeWidget;

class PROPERTIES_EXPORT TPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TPropertyWidget(QWidget* parent);
    ~TPropertyWidget() override;

    void UpdateTranslate();
    QSize sizeHint() const override;

    TTreeWidget* tree = nullptr;
    QPointer<TPropertySet> current;

public slots:
    // Takes ownership of the set and shows it in place of the current one; null empties the panel.
    void SetPropertySet(TPropertySet* set);
    void slotClickItem(QTreeWidgetItem* item, int column);
};
