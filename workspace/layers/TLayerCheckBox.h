// The check box that holds one layer's state in a view: colour, visibility (checked) and
// availability (enabled); painted as a coloured square or, when hidden, a coloured bar.
#pragma once

#include "workspace/WorkspaceExport.h"

#include <QCheckBox>
#include <QColor>

class WORKSPACE_EXPORT TLayerCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit TLayerCheckBox(const QColor& color, QWidget* parent = nullptr);

    QColor color;

protected:
    void paintEvent(QPaintEvent* event) override;
};
