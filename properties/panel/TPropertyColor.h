// A choice row of the user colour: "Default" (no colour of its own) and a palette; a colour
// outside the palette is offered under its own name.
#pragma once

#include "properties/panel/TAbstractProperty.h"

#include <QColor>

class PROPERTIES_EXPORT TPropertyColor : public TAbstractProperty
{
    Q_OBJECT
public:
    // An invalid colour selects "Default".
    TPropertyColor(QString const& caption, QColor const& color);

signals:
    // An invalid colour for "Default".
    void sigColorChanged(QColor const& color);

public slots:
    void slotRowChanged(int index);
};
