// Two captioned check boxes side by side, the editor of a row with two switches.
#pragma once

#include "properties/PropertiesExport.h"

#include <QWidget>

class QCheckBox;

class PROPERTIES_EXPORT TCheckBox2Widget : public QWidget
{
    Q_OBJECT
public:
    TCheckBox2Widget(QString const& caption1, QString const& caption2, QWidget* parent);

    QCheckBox* checkBox1 = nullptr;
    QCheckBox* checkBox2 = nullptr;

signals:
    void sigChecked1(bool checked);
    void sigChecked2(bool checked);
};
