// Layer-stack text read and copper rows looked at, for the layer-stack and board tests.
#pragma once

#include "application/TApplication.h"
#include "objects/project/TLayerStack.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

namespace LayerStackTestUtil {

// `count` copper rows of a `stack` element.
inline QString SignalRows(int count)
{
    return QStringLiteral("<layer type=\"Signal\" thickness=\"1\"/>\n").repeated(count);
}

// Reads `text` (a `stack` element) into `stack`, as a board reads its file; `rest` gets what the
// reader left unread.
inline bool ReadStack(TLayerStack& stack, QString text, QString* rest = nullptr)
{
    QTextStream stream(&text, QIODevice::ReadOnly);
    QString line = stream.readLine();
    const bool ok = stack.FromXml(line, &stream);
    if (rest)
        *rest = stream.readAll();
    return ok;
}

inline QStringList CopperNames(TLayerStack const& stack)
{
    QStringList names;
    for (int row = 0; row < stack.RowCount(); ++row)
        if (stack.Cell(row, TLayerStack::ColType) == QLatin1String("Etch"))
            names << stack.Cell(row, TLayerStack::ColName);
    return names;
}

// The rows of a test run once with the English and once with the Russian interface.
inline void AddLanguageRows()
{
    QTest::addColumn<bool>("russian");
    QTest::addRow("english") << false;
    QTest::addRow("russian") << true;
}

// The Russian interface while it lives, when asked for.
class RussianInterface
{
public:
    explicit RussianInterface(bool on)
    {
        if (on && translator.load(QString::fromLatin1(qmRussian)))
            installed = QCoreApplication::installTranslator(&translator);
    }
    ~RussianInterface()
    {
        if (installed)
            QCoreApplication::removeTranslator(&translator);
    }
    bool Installed() const { return installed; }

private:
    QTranslator translator;
    bool installed = false;
};

} // namespace LayerStackTestUtil
