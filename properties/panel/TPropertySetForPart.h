// The rows shown for selected parts of a sheet: their reference designator, value and package
// read-only, the locks of their two linked texts and, for one part of a swap group, that group.
#pragma once

#include "properties/panel/TPropertySet.h"

class TGraphicsPartItem;
class TPropertyCheck2;
class TPropertyIntSpin;
class TPropertyText;

class PROPERTIES_EXPORT TPropertySetForPart : public TPropertySet
{
    Q_OBJECT
public:
    explicit TPropertySetForPart(QList<TGraphicsItem*> items);

    QList<TGraphicsPartItem*> parts;
    TPropertyText* refDesRow = nullptr;
    TPropertyText* valueRow = nullptr;
    TPropertyText* packageRow = nullptr;
    TPropertyCheck2* lockRow = nullptr;
    TPropertyIntSpin* swapRow = nullptr;

public slots:
    void SetLockRefDes(bool en);
    void SetLockValue(bool en);

private:
    // `text` is a TCmdLinkedTextLock::Text; floating parts are locked directly, placed ones by a
    // command the editor runs.
    void Lock(int text, bool en);
};
