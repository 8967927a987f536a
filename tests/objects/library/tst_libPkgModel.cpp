// The package list of the library folder and its filter.
#include "objects/library/TLibPkgModel.h"
#include "objects/library/TLibPkgModelFilter.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Builds one package item whose library path comes from the id (id 4 gives "/libs/lib4.klb") and
// hands it to the model; status defaults to zero.
void Add(TLibPkgModel& model, QString const& name, QString const& description, unsigned int id, quint8 status = 0)
{
    auto* item = new TLibPkgModelItem(nullptr);
    item->libraryPath = QStringLiteral("/libs/lib%1.klb").arg(id);
    item->name = name;
    item->description = description;
    item->status = status;
    item->id = id;
    model.AddPkgModelItem(item);
}

} // namespace

class TestLibPkgModel : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndLookups()
    {
        TLibPkgModel model;
        // The tester checks the model's structure after every change and reports any breach as a
        // test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Status 0x21 is 33 in decimal, which row 0 shows as the third entry of its UserRole list,
        // after name and description.
        Add(model, "0603", "Chip", 3, 0x21);
        Add(model, "SOT23", QString(), 4);
        // Same name as the first item but a later id, so GetLibraryId shows which of the two
        // duplicates is kept.
        Add(model, "0603", "Chip again", 5);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0, 1).data().toString(), QString("0603"));
        QCOMPARE(model.index(0, 0).data(Qt::UserRole).toStringList(), (QStringList{"0603", "Chip", "33"}));
        // Column 2 shows the library file's base name in brackets: "/libs/lib4.klb" gives
        // "[lib4]".
        QCOMPARE(model.index(1, 2).data().toString(), QString("[lib4]"));
        QCOMPARE(model.index(1, 1).data(Qt::ToolTipRole).toString(), QString("SOT23\n/libs/lib4.klb"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Name"));
        // The first library scanned wins.
        QCOMPARE(model.GetLibraryId("0603"), 3u);
        // An unknown name gives 0, the same value every name gives once ResetModel has cleared the
        // model.
        QCOMPARE(model.GetLibraryId("missing"), 0u);
        model.ResetModel();
        QCOMPARE(model.GetLibraryId("0603"), 0u);
    }

    // Each row gives the filter text, the library ids to keep (an empty list keeps every library),
    // and the names expected in row order.
    void filter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<unsigned int>>("ids");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("all") << QString() << QList<unsigned int>() << QStringList{"0603", "SOT23", "SO8"};
        QTest::addRow("name") << "so" << QList<unsigned int>() << QStringList{"SOT23", "SO8"};
        // Matching ignores case: "CHIP" finds the description "Chip".
        QTest::addRow("description") << "CHIP" << QList<unsigned int>() << QStringList{"0603"};
        QTest::addRow("library name") << "lib4" << QList<unsigned int>() << QStringList{"SOT23"};
        // Text and ids combine: "so" matches SOT23 and SO8, but only id 5 is kept, which leaves
        // SO8.
        QTest::addRow("library and text") << "so" << QList<unsigned int>{5} << QStringList{"SO8"};
    }

    void filter()
    {
        QFETCH(QString, text);
        QFETCH(QList<unsigned int>, ids);
        QFETCH(QStringList, names);
        TLibPkgModel model;
        Add(model, "0603", "Chip", 3);
        Add(model, "SOT23", QString(), 4);
        Add(model, "SO8", "Small outline", 5);
        TLibPkgModelFilter proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.filterText = text;
        proxy.libraryIds = ids;
        // The filter fields are plain members, so invalidate is needed before the proxy
        // re-evaluates its rows.
        proxy.invalidate();
        QStringList shown;
        for (int row = 0; row < proxy.rowCount(); ++row)
            shown << proxy.index(row, 1).data().toString();
        QCOMPARE(shown, names);
    }
};

QTEST_MAIN(TestLibPkgModel)
#include "tst_libPkgModel.moc"
