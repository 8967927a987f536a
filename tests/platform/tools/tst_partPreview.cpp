// The part preview shows a part it does not own and lets go of it safely.
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "graphics/base/TGraphicsItem.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsPinItem.h"
#include "objects/library/TComponent.h"
#include "objects/library/TPart.h"
#include "platform/tools/SceneItems.h"
#include "platform/tools/TPartPreview.h"
#include "tests/platform/PlatformTestUtil.h"
#include "tests/support/PinTexts.h"

#include <QSettings>
#include <QtTest>

#include <memory>

// Each test loads its own copy of the fixture library, so changes to parts never reach the next
// test.
class TestPartPreview : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        library.reset(PlatformTestUtil::LoadFixtureLibrary());
        QVERIFY(library->FindComponent("LM358"));
    }

    void showsTheItemsOfThePartInThePinColour()
    {
        // The preview gets a size before the scene is rendered to an image.
        TPartPreview preview;
        preview.resize(300, 300);
        TPart* part = library->FindComponent("LM358")->PartAt(0);
        preview.SetPart(part);
        QCOMPARE(preview.Part(), part);
        QCOMPARE(SceneTopItems(&preview).size(), part->items.size());
        // SetPart makes the preview the workspace of each of the part's items.
        for (TGraphicsItem* item : part->items)
            QCOMPARE(item->workspace, static_cast<TWorkspace*>(&preview));

        const QImage image = PlatformTestUtil::RenderScene(&preview);
        // More than 20 pixels in the preview's pin colour shows the pins are actually drawn.
        QVERIFY(PlatformTestUtil::CountPixels(image, preview.Color(Selvane::SchPin)) > 20);
    }

    void anotherPartOrNoneReleasesTheItemsShownBefore()
    {
        TPartPreview preview;
        TComponent* component = library->FindComponent("LM358");
        preview.SetPart(component->PartAt(0));
        // Showing the second part detaches the first part's items from both the preview and its
        // scene.
        preview.SetPart(component->PartAt(1));
        for (TGraphicsItem* item : component->PartAt(0)->items) {
            QVERIFY(!item->workspace);
            QVERIFY(!item->scene());
        }
        QCOMPARE(SceneTopItems(&preview).size(), component->PartAt(1)->items.size());
        // A null part empties the scene and leaves no part to report.
        preview.SetPart(nullptr);
        QVERIFY(SceneTopItems(&preview).isEmpty());
        QVERIFY(!preview.Part());
    }

    // The preview does not own the part: destroying it keeps every item and detaches each from it.
    void destroyingThePreviewLeavesThePartIntact()
    {
        TPart* part = library->FindComponent("R")->PartAt(0);
        const int count = part->items.size();
        {
            TPartPreview preview;
            preview.SetPart(part);
        }
        QCOMPARE(part->items.size(), count);
        for (TGraphicsItem* item : part->items) {
            QVERIFY(!item->workspace);
            QVERIFY(!item->scene());
        }
    }

    void partDeletedWhileShownIsForgotten()
    {
        TPartPreview preview;
        // A copy is deleted so the library's own part stays whole; the preview forgets it, and
        // UpdatePinFonts afterwards must not reach it.
        auto* part = new TPart(*library->FindComponent("R")->PartAt(0));
        preview.SetPart(part);
        delete part;
        QVERIFY(!preview.Part());
        QVERIFY(SceneTopItems(&preview).isEmpty());
        preview.UpdatePinFonts();
    }

    void pinFontsReachThePinsOfThePart()
    {
        TPartPreview preview;
        TPart* part = library->FindComponent("LM358")->PartAt(0);
        preview.SetPart(part);
        // The fonts are changed after SetPart, and only UpdatePinFonts carries them to the pins of
        // the shown part.
        preview.pinNameFont = TFont("TrueType, DejaVu Sans, 9, bold");
        preview.pinNumberFont = TFont("Vector, Simple, 5");
        preview.UpdatePinFonts();
        const QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
        QVERIFY(!pins.isEmpty());
        for (TGraphicsPinItem* pin : pins) {
            QCOMPARE(pin->nameText->font.toString(), QString("TrueType, DejaVu Sans, 9, bold"));
            QCOMPARE(pin->numberText->font.toString(), QString("Vector, Simple, 5"));
        }
    }

    // A part shown, in the component browser too, is drawn in the default pin fonts of the
    // settings, each pin's name and number clear of each other, whatever fonts its pins had.
    void partShownInTheDefaultPinFonts()
    {
        // The fonts are written before the preview is made and removed right after, so they are
        // read when the preview is made, and the store is left clean for other tests.
        TSettings::Store()->setValue("Commons/Fonts/PinName", "TrueType, DejaVu Sans, 9");
        TSettings::Store()->setValue("Commons/Fonts/PinNum", "TrueType, DejaVu Sans, 5");
        TPartPreview preview;
        TSettings::Store()->remove("Commons/Fonts");
        TPart* part = library->FindComponent("LM358")->PartAt(0);
        preview.SetPart(part);
        const QList<TGraphicsPinItem*> pins = part->GraphicsPinItems();
        // OtherFonts lists pins whose name or number font differs from these, and Overlaps lists
        // pins whose two texts overlap.
        QStringList problems = PinTexts::OtherFonts(pins, TFont("TrueType, DejaVu Sans, 9"), TFont("TrueType, DejaVu Sans, 5"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = PinTexts::Overlaps(pins);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

private:
    std::unique_ptr<TLibrary> library;
};

// The tests run under the program's TApplication rather than QTEST_MAIN's plain application.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestPartPreview test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_partPreview.moc"
