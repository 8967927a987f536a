// The component list of the library folder and its filter: row data, tool tips, user-role data,
// library ids and the text and library filters.
#include "objects/library/TLibCmpModel.h"
#include "objects/library/TLibCmpModelFilter.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QtTest>

namespace {

// Builds one detached item for the component list; every row gets refDes R, packages 0603 and 0805
// and a single part, so only the arguments differ between rows.
TLibCmpModelItem* Row(QString const& name, QString const& alias, QString const& value, QString const& description,
                      unsigned int id, QString const& path = QStringLiteral("/libs/passive.klb"))
{
    auto* item = new TLibCmpModelItem(nullptr);
    item->libraryPath = path;
    // The alias is passed separately from the name; an alias row then shows the alias.
    item->SetName(name, alias);
    item->SetValue(value);
    item->refDes = QStringLiteral("R");
    item->description = description;
    item->packages = QStringList{"0603", "0805"};
    item->parts = QStringList{"Part 1"};
    item->id = id;
    return item;
}

// R (library 3), its alias R-A (library 3), RES10 (library 4), C without description (library 4).
void Fill(TLibCmpModel& model)
{
    model.AddCmpModelItem(Row("R", QString(), "10k", "Resistor", 3));
    model.AddCmpModelItem(Row("R", "R-A", QString(), "Alias of R", 3));
    model.AddCmpModelItem(Row("RES10", QString(), "1", "Thing", 4, "/libs/other.klb"));
    model.AddCmpModelItem(Row("C", QString(), "1u", QString(), 4, "/libs/other.klb"));
}

// Reads column 1, the name column, row by row, so the order of the rows is kept.
QStringList Names(QAbstractItemModel const& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 1).data().toString();
    return names;
}

} // namespace

class TestLibCmpModel : public QObject
{
    Q_OBJECT
private slots:
    void rowDataByColumnAndRole()
    {
        TLibCmpModel model;
        // The tester watches the model while rows are added and fails the slot on any breach of
        // the item model rules.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Fill(model);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Name"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Description"));
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());

        // The user-role list holds name, alias, refDes, value, description and status, then the
        // packages, the marker string and the parts; here the alias is empty and the status is 0.
        const QStringList data{"R", "", "R", "10k", "Resistor", "0", "0603", "0805", "@#$%", "Part 1"};
        QCOMPARE(model.index(0, 1).data(Qt::UserRole).toStringList(), data);
        // Column 0 shows nothing but carries the tool tip and the data.
        QVERIFY(!model.index(0, 0).data().isValid());
        QCOMPARE(model.index(0, 0).data(Qt::UserRole).toStringList(), data);
        // The tool tip is the name and the library path on two lines.
        QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QString("R\n/libs/passive.klb"));
        QCOMPARE(model.index(0, 2).data().toString(), QString("Resistor"));
        QVERIFY(!model.index(0, 2).data(Qt::DecorationRole).isValid());
        QVERIFY(!model.parent(model.index(0, 1)).isValid());
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);

        // An alias row shows the alias and, without a value of its own, the alias as its value.
        QCOMPARE(model.index(1, 1).data().toString(), QString("R-A"));
        // For the alias row the first four entries are the component name, the alias, refDes, and
        // the alias standing in as value.
        QCOMPARE(model.index(1, 1).data(Qt::UserRole).toStringList().mid(0, 4), (QStringList{"R", "R-A", "R", "R-A"}));
        // Without description the library's name stands in column 2.
        QCOMPARE(model.index(3, 2).data().toString(), QString("[other]"));
        // There are only four rows, so row 5 gives an invalid index.
        QVERIFY(!model.index(5, 1).isValid());
        QVERIFY(!model.data(QModelIndex()).isValid());
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    }

    void libraryIdsOfAName()
    {
        TLibCmpModel model;
        Fill(model);
        // Both R rows, the component and its alias, belong to library 3, so the id appears twice;
        // lower-case r finds nothing, so the lookup is case-sensitive.
        QCOMPARE(model.GetLibraryIds("R"), (QList<unsigned int>{3, 3}));
        QCOMPARE(model.GetLibraryIds("r"), QList<unsigned int>());
        QCOMPARE(model.GetLibraryIds("R-A"), QList<unsigned int>()); // aliases are found by their component
        // ResetModel clears the rows and the name lookup together.
        model.ResetModel();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.GetLibraryIds("R"), QList<unsigned int>());
    }

    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<unsigned int>>("ids");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("nothing") << QString() << QList<unsigned int>() << QStringList{"R", "R-A", "RES10", "C"};
        // Matching ignores case: res finds R through its description Resistor and RES10 through
        // its name.
        QTest::addRow("name or description") << "res" << QList<unsigned int>() << QStringList{"R", "RES10"};
        // OTHER matches the [other] shown in C's description column.
        QTest::addRow("library name in column 2") << "OTHER" << QList<unsigned int>() << QStringList{"C"};
        QTest::addRow("library") << QString() << QList<unsigned int>{3} << QStringList{"R", "R-A"};
        QTest::addRow("library and text") << "res" << QList<unsigned int>{4} << QStringList{"RES10"};
        // Several ids admit rows from any of those libraries; alias then matches only the
        // description Alias of R.
        QTest::addRow("subtree") << "alias" << QList<unsigned int>{2, 3, 4} << QStringList{"R-A"};
        // An id that no row carries leaves the list empty.
        QTest::addRow("unknown library") << QString() << QList<unsigned int>{7} << QStringList();
    }

    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QList<unsigned int>, ids);
        QFETCH(QStringList, names);
        TLibCmpModel model;
        Fill(model);
        TLibCmpModelFilter proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.filterText = text;
        proxy.libraryIds = ids;
        // The filter fields are plain members, so invalidate is what makes the proxy filter again
        // with the new values.
        proxy.invalidate();
        QCOMPARE(Names(proxy), names);
    }

    void sortsAsTheLocaleOrders()
    {
        TLibCmpModel model;
        model.AddCmpModelItem(Row("B2", QString(), "x", "d", 1));
        model.AddCmpModelItem(Row("a10", QString(), "x", "d", 1));
        TLibCmpModelFilter proxy;
        proxy.setSourceModel(&model);
        proxy.sort(1);
        QStringList expected{"B2", "a10"};
        // The expected order comes from localeAwareCompare itself, so the check holds under any
        // locale.
        std::sort(expected.begin(), expected.end(),
                  [](QString const& a, QString const& b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(Names(proxy), expected);
        proxy.sort(1, Qt::DescendingOrder);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(Names(proxy), expected);
    }
};

QTEST_MAIN(TestLibCmpModel)
#include "tst_libCmpModel.moc"
