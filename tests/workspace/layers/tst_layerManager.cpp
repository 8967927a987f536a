/*
 * Tests the layer table a workspace builds: the fixed name of each layer value, lookup by name and
 * by layer object, the opposite-side pairs, the enabled and visible states, transparency and
 * stored colours, freeing of the check boxes, and how a check box paints itself. Each test builds
 * its own TWorkspace of a given kind, whose layerManager holds the layers keyed by layer value.
 * init empties the settings store first, so a colour saved by one test never reaches the next.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/LayerName.h"
#include "workspace/layers/TLayer.h"
#include "workspace/layers/TLayerCheckBox.h"
#include "workspace/layers/TLayerManager.h"

#include <QPainter>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

using namespace Selvane;

class TestLayerManager : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Stored colours and transparency stay in the settings store between tests; clearing it
        // lets each test's workspaces start from the default colours.
        TSettings::Store()->clear();
    }

    void layerName_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<QString>("name");
        QTest::addRow("none") << 0 << "None";
        QTest::addRow("sch anchor") << 14 << "Anchor";
        QTest::addRow("pcb anchor") << 55 << "Anchor";
        QTest::addRow("net tie name") << 19 << "Net_Tie_Name";
        QTest::addRow("erc") << 39 << "ERC";
        QTest::addRow("top package") << 59 << "Top_Package";
        QTest::addRow("inner 1") << 69 << "Inner_1";
        QTest::addRow("bot keepout") << 81 << "Bot_Keepout";
        QTest::addRow("non-plated hole") << 92 << "Non-Plated_Hole";
        QTest::addRow("keepout") << 93 << "Keepout";
        QTest::addRow("drc") << 98 << "DRC";
        QTest::addRow("user 7") << 109 << "User_7";
        // Unused layer values, and -1, map to a null QString rather than an empty one; the isNull
        // comparison in layerName tells the two apart.
        for (int empty : {1, 2, 7, 13, 17, 28, 30, 40, 43, 54, 56, 58, 85, 87, 99, 101, 110, -1})
            QTest::addRow("empty %d", empty) << empty << QString();
    }
    void layerName()
    {
        QFETCH(int, layer);
        QFETCH(QString, name);
        QCOMPARE(LayerName(Layer(layer)), name);
        // QCOMPARE of two QStrings treats null and empty as equal, so nullness is checked on its
        // own.
        QCOMPARE(LayerName(Layer(layer)).isNull(), name.isNull());
    }

    void russianNames()
    {
        TWorkspace view(WorkspaceBoard);
        // With no translator installed, the board's layers carry the untranslated names.
        QCOMPARE(view.layerManager->LayerId("Inner_1"), Inner1);
        QTranslator russian;
        QVERIFY(russian.load(QString::fromLatin1(qmRussian)));
        // From here LayerName returns the translated text, as the next check shows.
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(LayerName(Top), QString::fromUtf8("Верх"));
        // Names are taken when the layers are created.
        QCOMPARE(view.layerManager->LayerId("Inner_1"), Inner1);
        TWorkspace translated(WorkspaceBoard);
        // A workspace built while the translator is active stores the translated names, so the
        // English name no longer matches and only the translated one does.
        QCOMPARE(translated.layerManager->LayerId("Inner_1"), LayerNone);
        QCOMPARE(translated.layerManager->LayerId(LayerName(Inner1)), Inner1);
        // Removing the translator puts the later tests back on the untranslated names.
        QCoreApplication::removeTranslator(&russian);
    }

    void createLayerTwiceKeepsFirst()
    {
        TWorkspace view(WorkspaceStructure);
        TLayerManager* manager = view.layerManager;
        manager->CreateLayer(Top, 31, true);
        TLayer* first = manager->layers.value(Top);
        first->checkBox->color = Qt::blue;
        // A second CreateLayer for a value already present is ignored: order, colour, name and
        // missing opposite all stay as the first call left them.
        manager->CreateLayer(Top, 5, false);
        QCOMPARE(manager->layers.value(Top), first);
        QCOMPARE(first->order, 31);
        QVERIFY(manager->HasLayer(Top));
        QCOMPARE(first->checkBox->color, QColor(Qt::blue));
        QCOMPARE(first->name, QString("Top"));
        // CreateLayer alone leaves the layer without an opposite.
        QVERIFY(!first->opposite);
    }

    void disabledLayer()
    {
        TWorkspace view(WorkspaceStructure);
        TLayerManager* manager = view.layerManager;
        // The third argument false creates the layer disabled: HasLayer is false, it reads as
        // hidden, and SetLayerVisible has no effect on it.
        manager->CreateLayer(Inner1, 30, false);
        TLayer* layer = manager->layers.value(Inner1);
        QVERIFY(!manager->HasLayer(Inner1));
        QVERIFY(!manager->IsLayerVisible(Inner1));
        manager->SetLayerVisible(Inner1, true);
        QVERIFY(!manager->IsLayerVisible(Inner1));
        // Once enabled, the layer counts as present and visible, and SetLayerVisible takes effect.
        layer->SetEnabled(true);
        QVERIFY(manager->HasLayer(Inner1));
        QVERIFY(manager->IsLayerVisible(Inner1));
        manager->SetLayerVisible(Inner1, false);
        QVERIFY(!manager->IsLayerVisible(Inner1));
        manager->SetLayerVisible(Inner1, true);
        QVERIFY(manager->IsLayerVisible(Inner1));
        // Disabling keeps the checked state.
        layer->SetEnabled(false);
        // IsLayerVisible reads the checked state, which can be true while HasLayer is false.
        QVERIFY(manager->IsLayerVisible(Inner1));
        QVERIFY(!manager->HasLayer(Inner1));
    }

    void absentLayers()
    {
        // A schematic workspace holds no board layers, so every call on Top meets an absent key.
        TWorkspace view(WorkspaceSchematic);
        TLayerManager* manager = view.layerManager;
        QVERIFY(!manager->HasLayer(Top));
        QVERIFY(!manager->IsLayerVisible(Top));
        // Setting the visibility of an absent layer neither fails nor inserts it.
        manager->SetLayerVisible(Top, true);
        QVERIFY(!manager->layers.contains(Top));
        QVERIFY(!manager->Layer("Top"));
        QCOMPARE(manager->LayerId("Top"), LayerNone);
        QCOMPARE(manager->LayerId(""), LayerNone);
        // A null layer pointer, an empty name and a layer built outside the manager all yield
        // LayerNone.
        QCOMPARE(manager->LayerId(static_cast<TLayer*>(nullptr)), LayerNone);
        // Lookup by pointer finds only layers held in the manager's table; this one was built
        // beside it.
        TLayer stranger(&view, "Net", QColor(), true, nullptr, 0);
        QCOMPARE(manager->LayerId(&stranger), LayerNone);
        // Pairing with an absent layer leaves SchNet without an opposite.
        manager->SetInversLayers(SchNet, Top);
        QVERIFY(!manager->layers.value(SchNet)->opposite);
    }

    void lookupByName()
    {
        TWorkspace view(WorkspaceBoard);
        TLayerManager* manager = view.layerManager;
        QCOMPARE(manager->LayerId("Bot_Silk"), BotSilk);
        // Name lookup is case-sensitive.
        QCOMPARE(manager->LayerId("bot_silk"), LayerNone);
        // Several layer values share the name Anchor; the board view answers with PcbAnchor.
        QCOMPARE(manager->LayerId("Anchor"), PcbAnchor);
        // The first match in ascending layer value wins.
        manager->layers.value(User3)->name = "Via";
        QCOMPARE(manager->LayerId("Via"), Via);
        manager->layers.value(Via)->name = "Via old";
        // Once Via no longer carries that name, the search goes on to User3.
        QCOMPARE(manager->LayerId("Via"), User3);
        // Lookup by pointer returns the key the layer is stored under.
        QCOMPARE(manager->LayerId(manager->layers.value(Outline)), Outline);
    }

    void oppositeSides()
    {
        TWorkspace view(WorkspaceBoard);
        TLayerManager* manager = view.layerManager;
        // Each value 59 to 68 pairs with 143 minus itself, so 59 with 84 and 68 with 75, and the
        // link runs both ways.
        for (int top = 59; top <= 68; ++top) {
            const TLayer* layer = manager->layers.value(Layer(top));
            QVERIFY(layer->opposite);
            QCOMPARE(int(manager->LayerId(layer->opposite)), 143 - top);
            QCOMPARE(layer->opposite->opposite, layer);
        }
        // Inner layers and Pad have no other side.
        for (int inner = Inner1; inner <= Inner6; ++inner)
            QVERIFY(!manager->layers.value(Layer(inner))->opposite);
        QVERIFY(!manager->layers.value(Pad)->opposite);
    }

    void transparency_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("alpha");
        // Alpha is 255 times the percent, cut to an integer: 50 % gives 127.5, stored as 127.
        QTest::addRow("half") << 50 << 127;
        QTest::addRow("zero") << 0 << 0;
        QTest::addRow("full") << 100 << 255;
        // Percents outside 0 to 100 leave the colour's alpha at its starting 200.
        QTest::addRow("above") << 101 << 200;
        QTest::addRow("below") << -1 << 200;
    }
    void transparency()
    {
        QFETCH(int, percent);
        QFETCH(int, alpha);
        // A layer can be built without a workspace; its check box holds the colour that
        // SetTransparency changes.
        TLayer layer(nullptr, "Top", QColor(10, 20, 30, 200), true, nullptr, 31);
        layer.SetTransparency(percent);
        QCOMPARE(layer.checkBox->color, QColor(10, 20, 30, alpha));
    }

    void visibilityAndColourReachLayersAndSettings()
    {
        TWorkspace view(WorkspaceBoard);
        TLayerManager* manager = view.layerManager;
        // A single toggled emission shows that SetLayerVisible drives the check box itself.
        QSignalSpy toggled(manager->layers.value(TopSilk)->checkBox, SIGNAL(toggled(bool)));
        manager->SetLayerVisible(TopSilk, false);
        QVERIFY(!manager->layers.value(TopSilk)->checkBox->isChecked());
        QCOMPARE(toggled.count(), 1);
        // A user click on the check box is the same state.
        manager->layers.value(TopSilk)->checkBox->click();
        QVERIFY(manager->IsLayerVisible(TopSilk));

        TSettings::SaveColor(TopSilk, QColor("#123456"));
        // SaveColor stores the colour's name under Commons/Colors/ followed by the layer's integer
        // value, 66 for TopSilk.
        QCOMPARE(TSettings::Store()->value("Commons/Colors/66").toString(), QString("#123456"));
        // UpdateColors reads the store and passes the colour to the view's table and to the
        // layer's check box.
        view.UpdateColors();
        QCOMPARE(view.Color(TopSilk), QColor("#123456"));
        QCOMPARE(manager->layers.value(TopSilk)->checkBox->color, QColor("#123456"));
        // A layer created later takes its stored colour too.
        manager->ClearLayers();
        manager->CreateLayer(TopSilk, 33, true);
        QCOMPARE(view.Color(TopSilk), QColor("#123456"));
    }

    void clearLayers()
    {
        TWorkspace view(WorkspaceBoard);
        QPointer<TLayerCheckBox> box = view.layerManager->layers.value(Top)->checkBox;
        // ClearLayers deletes each layer's check box, which the QPointer sees as null, and the
        // view then knows no colour for the layer.
        view.layerManager->ClearLayers();
        QVERIFY(view.layerManager->layers.isEmpty());
        QVERIFY(box.isNull());
        QVERIFY(!view.Color(Top).isValid());
    }

    void checkBoxInPanelFreedFirstIsNotFreedTwice()
    {
        // Allocated on the heap so that it can be deleted after the panel is gone.
        auto* view = new TWorkspace(WorkspaceSchematic);
        QPointer<TLayerCheckBox> kept = view->layerManager->layers.value(SchBus)->checkBox;
        {
            QWidget panel;
            // The panel's destruction deletes the SchNet box with it; deleting the view afterwards
            // must not free that box a second time.
            view->layerManager->layers.value(SchNet)->checkBox->setParent(&panel);
            kept->setParent(&panel);
            // kept is detached again before the panel dies, so it survives and is left for the
            // view to free.
            kept->setParent(nullptr);
        }
        delete view;
        // Deleting the view also frees a check box that has no parent.
        QVERIFY(kept.isNull());
    }

    void checkBoxPaint()
    {
        TLayerCheckBox box(QColor("#ff0000"), nullptr);
        box.resize(16, 16);
        // RGB32 has no alpha channel, so unpainted pixels read exactly white.
        QImage image(16, 16, QImage::Format_RGB32);
        auto paint = [&]() {
            image.fill(Qt::white);
            // An empty region renders the whole widget at the image's origin.
            box.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        };
        box.setChecked(true);
        paint();
        // m = 15: outline on pixels 0 and 14, a fill of pixels 2 to 12 inside a one-pixel gap.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(14, 7), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(7, 14), QColor(Qt::gray));
        // The gap pixels 1 and 13 stay white.
        QCOMPARE(image.pixelColor(1, 7), QColor(Qt::white));
        QCOMPARE(image.pixelColor(13, 7), QColor(Qt::white));
        QCOMPARE(image.pixelColor(7, 7), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(2, 12), QColor("#ff0000"));
        // Pixel 15 lies past the outline at 14 and stays white.
        QCOMPARE(image.pixelColor(15, 15), QColor(Qt::white));
        box.setChecked(false);
        paint();
        // A one-pixel bar at y = 7 over pixels 2 to 12.
        QCOMPARE(image.pixelColor(7, 7), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(2, 7), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(12, 7), QColor("#ff0000"));
        QCOMPARE(image.pixelColor(13, 7), QColor(Qt::white));
        // The bar is one pixel tall: rows 6 and 8 stay white.
        QCOMPARE(image.pixelColor(7, 6), QColor(Qt::white));
        QCOMPARE(image.pixelColor(7, 8), QColor(Qt::white));
        QCOMPARE(image.pixelColor(1, 7), QColor(Qt::white));
    }
};

QTEST_MAIN(TestLayerManager)
#include "tst_layerManager.moc"
