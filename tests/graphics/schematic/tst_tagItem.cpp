/*
 * Checks tag items: whether they show the name or the value, the tooltip, the one-line tag element
 * they write and read back, font and line width taken from that element, and the stream record.
 * Read parses a single line and accepts it only if FromXml leaves the index unchanged, so a tag
 * consumes no following lines.
 */
#include "graphics/schematic/TGraphicsTagItem.h"
#include "application/TApplication.h"
#include "application/TSettings.h"
#include "tests/graphics/ItemRecords.h"
#include "workspace/TWorkspace.h"
#include "workspace/layers/TLayerManager.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<TGraphicsTagItem> Read(QString line)
{
    auto tag = std::make_unique<TGraphicsTagItem>();
    // Any start value would do; the check only needs FromXml to return the index unchanged.
    int index = 2;
    if (!tag->FromXml(line, QStringList(), index) || index != 2)
        return nullptr;
    return tag;
}

} // namespace

class TestTagItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void init()
    {
        TSettings::Store()->clear();
    }

    void shownText()
    {
        TWorkspace ws(Selvane::WorkspaceSchematic);
        TGraphicsTagItem tag;
        QCOMPARE(tag.layer, int(Selvane::SchTag));
        QVERIFY(tag.showName);
        tag.ToScene(&ws);
        // The layer was set without its entry: the tag takes it when shown.
        QCOMPARE(tag.layerObject, ws.layerManager->layers.value(Selvane::SchTag));

        tag.SetName("DATE", true);
        QCOMPARE(tag.text, QString("DATE"));
        QVERIFY(!tag.polygons.isEmpty());
        // A new value does not change the shown text until SetShowValue is switched on, and that
        // also turns showName off.
        tag.SetValue("2020", true);
        QCOMPARE(tag.text, QString("DATE"));
        tag.SetShowValue(true);
        QCOMPARE(tag.text, QString("2020"));
        QVERIFY(!tag.showName);

        tag.SetName("REV", true);
        QCOMPARE(tag.name, QString("REV"));
        QCOMPARE(tag.text, QString("2020"));
        // With false, the value is stored without rebuilding the shown text, so 2020 stays.
        tag.SetValue("A", false);
        QCOMPARE(tag.text, QString("2020"));
        tag.SetShowName(true);
        QCOMPARE(tag.text, QString("REV"));
        // Switching the value off while the name is shown keeps REV.
        tag.SetShowValue(false);
        QCOMPARE(tag.text, QString("REV"));
        tag.FromScene();
    }

    void tooltip()
    {
        TGraphicsTagItem tag;
        tag.SetName("DATE", false);
        tag.SetValue("2020", false);
        QCOMPARE(tag.CreateTooltip(), QString("Tag name: DATE\nTag value: 2020"));
    }

    void writtenLine()
    {
        TGraphicsTagItem tag;
        tag.SetName("DATE", false);
        tag.setPos(11.811023622047244, -23.62204724409449);
        // With defaults, only name, position and size are written; the other attributes appear in
        // a fixed order once they differ from their defaults.
        QCOMPARE(tag.ToXml(), QString("<tag name=\"DATE\" x=\"1\" y=\"2\" size=\"12\"/>"));
        tag.font.font.setFamily("Simple");
        tag.font.font.setBold(true);
        tag.font.font.setItalic(true);
        tag.align = Qt::AlignCenter;
        tag.lineWidth = 2.952756f;
        tag.setRotation(90);
        QCOMPARE(tag.ToXml(), QString("<tag name=\"DATE\" x=\"1\" y=\"2\" font=\"Simple\" size=\"12\" align=\"c\" "
                                      "line=\"0.25\" bold=\"y\" italic=\"y\" rot=\"90\"/>"));
        tag.align = Qt::AlignLeft;
        // Left alignment is the default and is not written; right is written as "r".
        QVERIFY(!tag.ToXml().contains("align"));
        tag.align = Qt::AlignRight;
        QVERIFY(tag.ToXml().contains(" align=\"r\""));
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addRow("plain") << "<tag name=\"DATE\" x=\"10\" y=\"-5\" size=\"12\"/>";
        QTest::addRow("every attribute") << "<tag name=\"TITLE\" x=\"0\" y=\"0\" font=\"Simple\" size=\"5\" align=\"r\" "
                                            "line=\"0.3\" bold=\"y\" italic=\"y\" rot=\"270\"/>";
        QTest::addRow("quote in the name") << "<tag name=\"A 'B'\" x=\"1\" y=\"1\" size=\"8\" align=\"c\"/>";
    }
    void xmlRoundTrip()
    {
        QFETCH(QString, line);
        std::unique_ptr<TGraphicsTagItem> tag = Read(line);
        QVERIFY(tag);
        QVERIFY(tag->text.isEmpty()); // the owner sets the shown text
        QCOMPARE(tag->ToXml(), line);
        std::unique_ptr<TGraphicsItem> copy(tag->CreateCopy());
        QCOMPARE(copy->type(), int(Selvane::ItemTag));
        QCOMPARE(copy->ToXml(), line);
    }

    void pointSizes()
    {
        std::unique_ptr<TGraphicsTagItem> tag = Read("<tag name=\"N\" size=\"12\"/>");
        QCOMPARE(tag->font.font.pixelSize(), 50);
        // A size of 0 falls back to the default pixel size, and a negative line width is read as
        // 0.
        tag = Read("<tag name=\"N\" size=\"0\" line=\"-1\"/>");
        QCOMPARE(tag->font.font.pixelSize(), TGraphicsTextItem::DefaultPixelSize);
        QCOMPARE(tag->lineWidth, 0.0f);
    }

    void recordRoundTrip()
    {
        TGraphicsTagItem tag;
        tag.SetName("DATE", false);
        tag.SetValue("2020", false);
        tag.SetShowValue(true);
        tag.setPos(30, 40);
        // RoundTrip writes the record and reads it into a new tag; writing that tag again must
        // give equal bytes.
        std::unique_ptr<TGraphicsTagItem> read = ItemRecords::RoundTrip(&tag);
        QVERIFY(read);
        QCOMPARE(read->name, QString("DATE"));
        QCOMPARE(read->value, QString("2020"));
        QCOMPARE(read->ToXml(), tag.ToXml());
        QCOMPARE(ItemRecords::Write(read.get()), ItemRecords::Write(&tag));
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestTagItem test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tagItem.moc"
