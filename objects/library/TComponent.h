// A library's description of one kind of component: its symbol parts, RefDes prefix and value.
#pragma once

#include "objects/library/TObject.h"

#include <QList>

class TLibrary;
class TPart;

class OBJECTS_EXPORT TComponent : public TObject
{
    Q_OBJECT

public:
    explicit TComponent(QString const& name);
    ~TComponent() override;

    // Nothing for null or a part already held; else the part joins this component at the end.
    void AddPart(TPart* part);
    // Null when the index is out of range.
    TPart* PartAt(int index) const;

    bool open = false;
    bool active = false;
    // The owning library, not owned; null until the component is added to one.
    TLibrary* library = nullptr;
    QString libraryName;
    // Owned, in part order.
    QList<TPart*> parts;
    QString refDes;
    QString value;
    quint8 status = 0x83;
};
