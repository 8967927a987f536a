// Helpers of the settings dialog tests: driving a modal dialog, and reading combo boxes and the
// settings store.
#pragma once

#include "application/TSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the action on the next modal dialog of that type as soon as an action of the test shows
// it (checked from the event loop that the modal run starts).
template <class Dialog>
void OnModal(std::function<void(Dialog*)> action, int triesLeft = 200)
{
    QTimer::singleShot(10, [action, triesLeft] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            action(dialog);
        else if (triesLeft > 0)
            OnModal<Dialog>(action, triesLeft - 1);
    });
}

// Types a new text into a field as the user does: a click into it, Ctrl+A over what it shows, the
// keys, and Tab to leave it.
inline void TypeAnew(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() / 4, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

inline QStringList ComboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Every key below a settings group with its value as text.
inline QMap<QString, QString> StoredTexts(const QString& group)
{
    QMap<QString, QString> values;
    QSettings* store = TSettings::Store();
    store->beginGroup(group);
    for (const QString& key : store->allKeys())
        values.insert(key, store->value(key).toString());
    store->endGroup();
    return values;
}
