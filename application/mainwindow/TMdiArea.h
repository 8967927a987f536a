// The main window's tabbed document area; shows the suite's logo where no tab covers it.
#pragma once

#include "application/ApplicationExport.h"

#include <QMdiArea>

class APPLICATION_EXPORT TMdiArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit TMdiArea(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
