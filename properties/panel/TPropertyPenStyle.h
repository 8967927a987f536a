// A choice row of the five line styles, each shown as a drawn sample line.
#pragma once

#include "properties/panel/TAbstractProperty.h"

class PROPERTIES_EXPORT TPropertyPenStyle : public TAbstractProperty
{
    Q_OBJECT
public:
    explicit TPropertyPenStyle(QString const& caption);

    // Solid when the row has no box.
    Qt::PenStyle CurrentPenStyle() const;
    void SetCurrentPenStyle(Qt::PenStyle style);

    // The 150 x 18 sample of a style.
    static QPixmap StyleIcon(Qt::PenStyle style);

signals:
    void sigPenStyleChanged(Qt::PenStyle style);

public slots:
    void slotRowChanged(int index);
};
