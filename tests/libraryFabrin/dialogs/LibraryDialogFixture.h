// A small library for the library program's dialog tests, finding the widgets of a dialog, and
// OnModal for driving the dialogs they run.
#pragma once

#include "objects/library/TComponent.h"
#include "objects/library/TLibrary.h"
#include "objects/library/TPackage.h"
#include "../../application/dialogs/DialogTestHelpers.h"

#include <QAbstractButton>
#include <QWidget>

#include <memory>

namespace LibraryDialogFixture {

// Packages SO8, DIP8 and SOT23; components R1 (value "10k", description "Resistor") and U1
// (value "LM358", description "Dual amplifier", assignations SO8, DIP8 and SOT23 in this order).
struct Library
{
    std::unique_ptr<TLibrary> library{new TLibrary(QStringLiteral("/nonexistent/fixture.klb"))};
    TComponent* resistor = nullptr;
    TComponent* component = nullptr;

    Library()
    {
        for (const char* name : {"SO8", "DIP8", "SOT23"})
            library->CreatePackage(QString::fromLatin1(name));
        resistor = library->CreateComponent(QStringLiteral("R1"));
        resistor->value = QStringLiteral("10k");
        resistor->description = QStringLiteral("Resistor");
        component = library->CreateComponent(QStringLiteral("U1"));
        component->value = QStringLiteral("LM358");
        component->description = QStringLiteral("Dual amplifier");
        for (const char* name : {"SO8", "DIP8", "SOT23"})
            component->AddPackage(QString::fromLatin1(name));
    }
};

template <class T>
T* Child(QObject const& parent, QString const& name)
{
    return parent.findChild<T*>(name);
}

inline QAbstractButton* Button(QWidget const& parent, QString const& text)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace LibraryDialogFixture
