// The tree of the property panel: an ordinary tree that outlines each visible row and
// marks the column boundaries in light grey, so the rows read as a table.
#pragma once

#include "properties/PropertiesExport.h"

#include <QTreeWidget>

class PROPERTIES_EXPORT TTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TTreeWidget(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
