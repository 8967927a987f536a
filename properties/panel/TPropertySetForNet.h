// The property set of sheet net wires: the net (read-only), its class, its rat-line level and its
// colour on the sheets. Every change is a command on the nets, whether the wires are placed or not.
#pragma once

#include "properties/panel/TPropertySet.h"

#include <QColor>
#include <QStringList>

class TGraphicsNetItem;
class TPropertyColor;
class TPropertyEnum;
class TPropertyText;
class TSchematic;

class PROPERTIES_EXPORT TPropertySetForNet : public TPropertySet
{
    Q_OBJECT
public:
    TPropertySetForNet(QList<TGraphicsItem*> items, TSchematic* schematic);

    // The priority the net table stores for a Level entry: the digit, or "0" (no priority) for
    // "Default" in whatever language it is shown.
    static QString PriorityOf(QString const& level);

    TSchematic* schematic;
    QList<TGraphicsNetItem*> wires;
    QString netName;
    // The nets the commands act on: the first wire's, then the others' in the order met.
    QStringList nets;
    QString className;
    TPropertyText* netRow = nullptr;
    TPropertyEnum* classRow = nullptr;
    TPropertyEnum* levelRow = nullptr;
    TPropertyColor* colorRow = nullptr;

public slots:
    void slotSetClass(QString const& nc);
    void slotSetPrio(QString const& p);
    void slotSetColor(QColor const& c);
};
