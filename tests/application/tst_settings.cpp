/*
 * Tests the settings layer: each test function starts from an empty store, then checks layer
 * colour defaults, the enum arithmetic that ties board layers to schematic layers, how colours and
 * transparency are saved, loaded and clamped, the range of the projects autosave interval, and
 * whether the library window's session, geometry and maximized flag round-trip through TSettings.
 * init clears the store and must run before each test so that no value leaks from one test into
 * the next.
 */
#include "application/Selvane.h"
#include "application/TSettings.h"

#include <QSettings>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings(regOrgName, regProgName).clear();
        // The clear goes through a temporary QSettings object. The sync makes the store that
        // TSettings reads from pick up the empty state; without it, values cached from an earlier
        // test could still be seen.
        TSettings::Store()->sync();
    }

    void layerDefColor_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("color");
        // Layer numbers with no assigned colour fall back to white. This includes -1 and 0, which
        // lie outside any named layer.
        for (int unassigned : {1, 17, 40, 56, 85, 99, 110, -1, 0})
            QTest::addRow("unassigned %d", unassigned) << unassigned << "#ffffff";
        // Keepout (93) is a named layer but still has white as its default.
        QTest::addRow("keepout") << 93 << "#ffffff";
        QTest::addRow("sch ruler background") << 7 << "#0000ff";
        QTest::addRow("sch ruler frame") << 8 << "#000080";
        // The board ruler rows 48 and 49 are the schematic rows 7 and 8 plus 41, and get the same
        // colours. Spare (13 → 54) and highlighted (11 → 52) follow the same numbering, yet their
        // board defaults stay white.
        QTest::addRow("pcb ruler background") << 48 << "#0000ff";
        QTest::addRow("pcb ruler frame") << 49 << "#000080";
        QTest::addRow("sch spare") << 13 << "#ff0000";
        QTest::addRow("pcb spare") << 54 << "#ffffff";
        QTest::addRow("sch highlighted") << 11 << "#00ff00";
        QTest::addRow("pcb highlighted") << 52 << "#ffffff";
        QTest::addRow("pin number") << 36 << "#343a41";
        QTest::addRow("user 7") << 109 << "#a0a0a4";
    }
    void layerDefColor()
    {
        QFETCH(int, layer);
        QFETCH(QString, color);
        QCOMPARE(Selvane::LayerDefColor(Selvane::Layer(layer)).name(), color);
    }

    void boardViewColorsAreSchematicPlus41()
    {
        // Each board colour sits BoardViewColorOffset above its schematic twin, as with 7 → 48 in
        // the table above. Top is stored under key 68, as the colour test below shows, so the sum
        // 143 fixes Bottom at 75.
        QCOMPARE(int(Selvane::PcbBackground), Selvane::SchBackground + Selvane::BoardViewColorOffset);
        QCOMPARE(int(Selvane::PcbSpare), Selvane::SchSpare + Selvane::BoardViewColorOffset);
        QCOMPARE(int(Selvane::Top) + int(Selvane::Bottom), 143);
        QCOMPARE(int(Selvane::ItemRectSize), QGraphicsItem::UserType + 33);
    }

    void colorDefaultsAndAlphaDropped()
    {
        // Layers 2 and 43 have their own defaults. Layer 1 is unassigned and must compare equal to
        // white as a QColor, not only by its name.
        QCOMPARE(TSettings::LoadColor(Selvane::Layer(2)).name(), QString("#fffff9"));
        QCOMPARE(TSettings::LoadColor(Selvane::Layer(43)).name(), QString("#000000"));
        QCOMPARE(TSettings::LoadColor(Selvane::Layer(1)), QColor(Qt::white));
        // A half-transparent red (alpha 128) is stored as "#ff0000", so the alpha is lost. The key
        // is the layer number, which is 68 for Top.
        TSettings::SaveColor(Selvane::Top, QColor(255, 0, 0, 128));
        QCOMPARE(TSettings::Store()->value("Commons/Colors/68").toString(), QString("#ff0000"));
    }

    void unparsableColorIsInvalidNotDefault()
    {
        // A stored string that does not parse as a colour yields an invalid QColor; it does not
        // fall back to the layer default.
        TSettings::Store()->setValue("Commons/Colors/68", "no colour");
        QVERIFY(!TSettings::LoadColor(Selvane::Top).isValid());
    }

    void transparency_data()
    {
        QTest::addColumn<int>("workspace");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // With nothing stored, schematic reads 100 and board reads 50. Stored values are clamped
        // to 0..100, so 150 reads back as 100 and -5 as 0. Workspace 2 returns 100 whatever is
        // stored.
        QTest::addRow("sch default") << 0 << QVariant() << 100;
        QTest::addRow("pcb default") << 1 << QVariant() << 50;
        QTest::addRow("pcb above range") << 1 << QVariant(150) << 100;
        QTest::addRow("pcb below range") << 1 << QVariant(-5) << 0;
        QTest::addRow("sch in range") << 0 << QVariant(35) << 35;
        QTest::addRow("structure ignores store") << 2 << QVariant(10) << 100;
    }
    void transparency()
    {
        QFETCH(int, workspace);
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        if (stored.isValid()) {
            // Every workspace other than 0 writes the aPcb key. The workspace 2 row therefore
            // stores 10 under aPcb and still expects 100.
            const char* key = workspace == 0 ? "Commons/Colors/aSch" : "Commons/Colors/aPcb";
            TSettings::Store()->setValue(key, stored);
        }
        QCOMPARE(TSettings::LoadTransparency(Selvane::Workspace(workspace)), expected);
    }

    void projectsAutosave_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("expected");
        // Values from 0 to 180 read back unchanged. Out-of-range values such as 181 and -1, and an
        // absent value, all read back as 2.
        QTest::addRow("absent") << QVariant() << 2;
        QTest::addRow("180") << QVariant(180) << 180;
        QTest::addRow("181") << QVariant(181) << 2;
        QTest::addRow("-1") << QVariant(-1) << 2;
        QTest::addRow("0") << QVariant(0) << 0;
    }
    void projectsAutosave()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, expected);
        // The value goes through SaveProjectsAutoSave and then LoadProjectsAutoSave, so the test
        // fixes only the round trip; the range check may sit on either side.
        if (stored.isValid())
            TSettings::SaveProjectsAutoSave(stored.toInt());
        QCOMPARE(TSettings::LoadProjectsAutoSave(), expected);
    }

    void librarySettings()
    {
        // With nothing stored, the session is a list holding one empty string, not an empty list.
        QCOMPARE(TSettings::LoadLibrarySession(), QStringList(QString()));
        QCOMPARE(TSettings::LoadLibraryAutosave(), 0);
        QVERIFY(TSettings::LoadLibraryGeometry().isNull());
        QCOMPARE(TSettings::LoadLibraryMaximized(), false);

        TSettings::SaveLibrarySession({"a.klb", "b.klb"});
        TSettings::SaveLibraryGeometry(QRect(1, 2, 300, 400));
        TSettings::SaveLibraryMaximized(true);
        QCOMPARE(TSettings::LoadLibrarySession(), QStringList({"a.klb", "b.klb"}));
        QCOMPARE(TSettings::LoadLibraryGeometry(), QRect(1, 2, 300, 400));
        QVERIFY(TSettings::LoadLibraryMaximized());
        // The main window keeps its own "Maximized"; this accessor reads "Maximize".
        QVERIFY(QSettings(regOrgName, regProgName).contains("LibraryFabrin/Maximize"));
    }
};

// The QtTest macro builds a QCoreApplication, so no GUI is needed for these checks.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
