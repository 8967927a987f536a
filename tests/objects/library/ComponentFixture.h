// Components, parts with numbered pins and packages with numbered pads in a library, for the
// component and package assignation tests.
#pragma once

#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "objects/library/TPackageAssignation.h"
#include "objects/library/TPart.h"
#include "LibraryTestUtil.h"

#include <QDataStream>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace ComponentFixture {

inline TGraphicsPinItem* Pin(QString const& number, QString const& name = QString())
{
    auto* pin = new TGraphicsPinItem();
    pin->SetName(name.isNull() ? QStringLiteral("P") + number : name);
    pin->SetNumber(number);
    return pin;
}

// A part of the component with one pin per number.
inline TPart* AddPart(TComponent& component, QStringList const& pinNumbers)
{
    TPart* part = component.CreatePart(QString());
    QList<TGraphicsItem*> items;
    for (QString const& number : pinNumbers)
        items << Pin(number);
    part->SetGraphicsItems(items);
    return part;
}

// A package of the library with one pad per number.
inline TPackage* AddPackage(TLibrary& library, QString const& name, QStringList const& padNumbers)
{
    auto* package = new TPackage(name);
    QList<TGraphicsItem*> items;
    for (QString const& number : padNumbers) {
        auto* pad = new TGraphicsPadItem();
        pad->number = number;
        items << pad;
    }
    package->SetGraphicsItems(items);
    package->library = &library;
    library.packages << package;
    return package;
}

// The component joins the library; the library deletes it.
inline TComponent* AddComponent(TLibrary& library, QString const& name)
{
    auto* component = new TComponent(name);
    component->library = &library;
    library.components << component;
    return component;
}

inline QString Element(TComponent& component)
{
    return LibraryTestUtil::WriteElement(component);
}

// Reads an element as the library reader does: the head line, then FromXml on the rest.
inline bool ReadElement(TComponent& component, QString text)
{
    QTextStream stream(&text, QIODevice::ReadOnly);
    QString head = stream.readLine();
    return component.FromXml(head, &stream);
}

inline QByteArray Stream17(std::function<void(QDataStream&)> const& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(17);
    write(out);
    return bytes;
}

} // namespace ComponentFixture
