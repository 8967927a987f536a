// The property set of sheet net ties: name with its visibility, symbol and the id that pairs a
// tie with its board twin. The rows show the last tie of the list.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsNetTieSchItem;
class TProject;
class TPropertyEnum;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForNetTieSch : public TPropertySet
{
    Q_OBJECT
public:
    // The project goes to the commands, which reach the board twins through it.
    TPropertySetForNetTieSch(QList<TGraphicsItem*> const& items, TProject* project);

    TProject* project;
    QList<TGraphicsNetTieSchItem*> ties;
    TPropertyText* nameRow = nullptr;
    TPropertyEnum* symbolRow = nullptr;
    TPropertyText* idRow = nullptr;

public slots:
    void SetName(QString const& n);
    void SetNameVis(bool en);
    void SetSymbol(int id);
};
