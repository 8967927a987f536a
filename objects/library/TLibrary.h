// One library file in memory: it owns the packages and components read from it or added to it,
// and its format number tells their readers how the file stored them.
#pragma once

#include "objects/library/TObject.h"

#include <QList>

class TComponent;
class TPackage;

class OBJECTS_EXPORT TLibrary : public TObject
{
    Q_OBJECT

public:
    // The library of a file path: named after the file's base name, the path as tool tip.
    explicit TLibrary(QString const& path);
    ~TLibrary() override;

    // The first element of exactly that name, or null.
    TPackage* FindPackage(QString const& name) const;
    TComponent* FindComponent(QString const& name) const;

    bool active = false;
    // The format of the file as last read.
    quint8 format = 6;
    QList<TPackage*> packages;
    QList<TComponent*> components;

signals:
    void sigLoadStatus(quint8 percent);
};
