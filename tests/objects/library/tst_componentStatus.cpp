/*
 * Checks the texts, severity, colour and icons that are derived from a component's 8-bit status
 * mask. Data-driven slots pass single masks to TComponentStatus and TStatusTable and compare the
 * short and long texts, then the severity id together with its colour, icon path and description,
 * and finally whether each icon loads.
 */
#include "objects/library/TComponentStatus.h"
#include "objects/library/TStatusTable.h"

#include <QtTest>

class TestComponentStatus : public QObject
{
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shortText");
        QTest::addColumn<QString>("longText");
        // 0x83 sets three flags, and both texts list them in a fixed order: the short form ends
        // each entry with a semicolon and a space, while the long form adds [Error] or [Warning]
        // and joins entries with CR LF.
        QTest::addRow("new component") << 0x83 << "No RefDes; No pins; No packages; "
                                       << "[Error] No RefDes\r\n[Warning] No pins\r\n[Warning] No packages";
        QTest::addRow("none") << 0x00 << "No errors" << "";
        // Bit 0x08 has no text of its own, so on its own it reads as no errors.
        QTest::addRow("reserved bit") << 0x08 << "No errors" << "";
        QTest::addRow("pin numbers") << 0x30 << "Empty pin numbers; Same pin numbers; "
                                     << "[Error] Empty pin numbers\r\n[Error] Same pin numbers";
        // With every bit set, errors come before warnings, and the short Connection warning
        // becomes [Warning] Connection in the long form.
        QTest::addRow("all") << 0xFF
                             << "No RefDes; Empty pin numbers; Same pin numbers; Package not suitable; "
                                "No pins; No packages; Connection warning; "
                             << "[Error] No RefDes\r\n[Error] Empty pin numbers\r\n[Error] Same pin numbers\r\n"
                                "[Error] Package not suitable\r\n[Warning] No pins\r\n[Warning] No packages\r\n"
                                "[Warning] Connection";
    }

    void texts()
    {
        QFETCH(int, status);
        QFETCH(QString, shortText);
        QFETCH(QString, longText);
        QCOMPARE(TComponentStatus::Str(quint8(status)), shortText);
        QCOMPARE(TComponentStatus::Errors(quint8(status)), longText);
    }

    void severity_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("id");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("description");
        QString const error = "You can't use the component in your projects.";
        QString const warning =
            "You can use the component in your projects, but there may be problems in forward annotation mode.";
        QString const ok = "No errors found. You can use the component in your projects.";
        QTest::addRow("0x00") << 0x00 << 0 << QColor(Qt::green) << ":/state/stateOk.png" << ok;
        QTest::addRow("0x04") << 0x04 << 1 << QColor(Qt::yellow) << ":/state/stateWarn.png" << warning;
        // Severity does not follow the texts: 0x08 reads No errors yet still counts as a warning,
        // at the same level as 0x04 and 0x0F.
        QTest::addRow("0x08") << 0x08 << 1 << QColor(Qt::yellow) << ":/state/stateWarn.png" << warning;
        QTest::addRow("0x0F") << 0x0F << 1 << QColor(Qt::yellow) << ":/state/stateWarn.png" << warning;
        // 0x10 on its own is an error, and so is 0x84.
        QTest::addRow("0x10") << 0x10 << 2 << QColor(Qt::red) << ":/state/stateErr.png" << error;
        QTest::addRow("0x84") << 0x84 << 2 << QColor(Qt::red) << ":/state/stateErr.png" << error;
    }

    void severity()
    {
        QFETCH(int, status);
        QFETCH(int, id);
        QFETCH(QColor, color);
        QFETCH(QString, icon);
        QFETCH(QString, description);
        // Id gives 0, 1 or 2, and the colour, icon and description all follow that level.
        QCOMPARE(int(TComponentStatus::Id(quint8(status))), id);
        QCOMPARE(TComponentStatus::Color(quint8(status)), color);
        QCOMPARE(TStatusTable::IconPath(quint8(status)), icon);
        QCOMPARE(TComponentStatus::Description(quint8(status)), description);
    }

    // The three icons are built in.
    void iconsExist()
    {
        for (int status : {0x00, 0x01, 0x10}) {
            QIcon const icon = TComponentStatus::Icon(quint8(status));
            // Each icon must be non-null and render at 16 by 16 pixels, so a resource that fails
            // to load shows up here.
            QVERIFY(!icon.isNull());
            QVERIFY(!icon.pixmap(16, 16).isNull());
        }
    }
};

QTEST_MAIN(TestComponentStatus)
#include "tst_componentStatus.moc"
