/*
 * Turns a library object's status byte into a severity level of 0, 1 or 2. The colour and icon
 * path are chosen from that level alone. The fault texts come from the caller's table of bits,
 * walked in order and translated in the "QObject" context.
 */
#include "objects/library/TStatusTable.h"

#include <QCoreApplication>
#include <QStringList>

int TStatusTable::Level(quint8 status)
{
    // For example, 0x12 has bit 0x10 set and gives 2, while 0x03 has only low bits and gives 1.
    if (status & ErrorBits)
        return 2;
    return status ? 1 : 0;
}

QColor TStatusTable::Color(quint8 status)
{
    switch (Level(status)) {
    case 2:
        return QColor(Qt::red);
    case 1:
        return QColor(Qt::yellow);
    default:
        return QColor(Qt::green);
    }
}

QString TStatusTable::IconPath(quint8 status)
{
    switch (Level(status)) {
    case 2:
        return QStringLiteral(":/state/stateErr.png");
    case 1:
        return QStringLiteral(":/state/stateWarn.png");
    default:
        return QStringLiteral(":/state/stateOk.png");
    }
}

QIcon TStatusTable::Icon(quint8 status)
{
    return QIcon(IconPath(status));
}

QString TStatusTable::ShortTexts(quint8 status, Entry const* table, int count)
{
    QString result;
    for (int i = 0; i < count; ++i) {
        if (status & table[i].bit)
            result += QCoreApplication::translate("QObject", table[i].shortText) + QStringLiteral("; ");
    }
    if (result.isEmpty())
        result = QCoreApplication::translate("QObject", "No errors");
    return result;
}

QString TStatusTable::LongTexts(quint8 status, Entry const* table, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        if (status & table[i].bit)
            lines << QCoreApplication::translate("QObject", table[i].longText);
    }
    // With no matching bits the join gives an empty text, unlike ShortTexts.
    return lines.join(QStringLiteral("\r\n"));
}
