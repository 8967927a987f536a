// A schematic sheet: its frame, flags and icons, numbering offset, `page` element and copies.
#include "objects/project/TSchPage.h"

#include "application/TApplication.h"
#include "graphics/primitives/TGraphicsLineItem.h"
#include "objects/project/TSchematic.h"
#include "objects/project/TThemeIcon.h"

#include <QtTest>

namespace {

// Flushing makes the stream pass its buffered text into the string before it is returned.
QString Write(TSchPage const& page)
{
    QString text;
    QTextStream stream(&text);
    page.ToXml(stream);
    stream.flush();
    return text;
}

} // namespace

class TestSchPage : public QObject
{
    Q_OBJECT
private slots:
    void frameOfA4Landscape()
    {
        TSchPage page(nullptr, "Sheet1", QSize(297, 210));
        // 3507.874 is 297 mm times the scene units per millimetre (about 11.811). The height, 210
        // mm, is stored negative, so the frame runs from the origin into negative y.
        QCOMPARE(page.rect.x(), 0.0);
        QCOMPARE(page.rect.y(), 0.0);
        QCOMPARE(QString::number(page.rect.width(), 'f', 3), QString("3507.874"));
        QCOMPARE(QString::number(page.rect.height(), 'f', 3), QString("-2480.315"));
        QCOMPARE(page.treeItem.text(0), QString("Sheet1"));
        // The tree item carries the kind "Schematic" in its UserRole data.
        QCOMPARE(page.treeItem.data(0, Qt::UserRole).toString(), QString("Schematic"));
        // With no lines and no notes, the element is just the opening tag and the closing tag.
        QCOMPARE(Write(page), QString("<page name=\"Sheet1\" w=\"297\" h=\"210\">\n</page>\n"));
    }

    void definitionLinesStandBetween()
    {
        TSchPage page(nullptr, "Say \"hi\"", QSize(420, 297));
        page.defines << "<line a=\"1\"/>" << "  <indented/>";
        // Double quotes in the name are written as single quotes, so the name attribute stays
        // closed. Definition lines go out as they are, indentation kept, one per line.
        QCOMPARE(Write(page), QString("<page name=\"Say 'hi'\" w=\"420\" h=\"297\">\n<line a=\"1\"/>\n  <indented/>\n"
                                      "</page>\n"));
    }

    void flags_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<bool>("activeAfter");
        // Activating implies opening, and closing implies deactivating; deactivating or opening
        // alone leaves the other flag as it was.
        QTest::newRow("activating a closed sheet opens it") << false << false << "active" << true << true;
        QTest::newRow("closing an active sheet deactivates it") << true << true << "close" << false << false;
        QTest::newRow("deactivating keeps it open") << true << true << "inactive" << true << false;
        QTest::newRow("deactivating a closed one keeps it closed") << false << false << "inactive" << false << false;
        QTest::newRow("opening keeps it inactive") << false << false << "open" << true << false;
    }

    void flags()
    {
        QFETCH(bool, open);
        QFETCH(bool, active);
        QFETCH(QString, call);
        TSchPage page(nullptr, "S", QSize(10, 10));
        // The starting state is built by opening first; rows that start active are also open.
        page.SetOpen(open);
        if (active)
            page.SetActive(true);
        if (call == "active")
            page.SetActive(true);
        else if (call == "inactive")
            page.SetActive(false);
        else
            page.SetOpen(call == "open");
        QTEST(page.open, "openAfter");
        QTEST(page.active, "activeAfter");
    }

    void iconFollowsFlagsAndTheme()
    {
        TSchPage page(nullptr, "S", QSize(10, 10));
        QCOMPARE(page.IconPath(), QString(":/objects/schematicClosedItem.png"));
        page.SetOpen(true);
        QCOMPARE(page.IconPath(), QString(":/objects/schematicOpenedItem.png"));
        // darkTheme is application-wide, so it is set back at the end of this test before other
        // tests run.
        TApplication::Instance()->darkTheme = true;
        QCOMPARE(page.IconPath(), QString(":/objects/schematicOpenedItemDark.png"));
        page.SetOpen(false);
        QCOMPARE(page.IconPath(), QString(":/objects/schematicClosedItemDark.png"));
        page.SetActive(true);
        // The active icon wins over both the open state and the theme.
        QCOMPARE(page.IconPath(), QString(":/objects/activeTreeItem.png"));
        TApplication::Instance()->darkTheme = false;
        QVERIFY(!page.treeItem.icon(0).isNull());
    }

    void pageOffset()
    {
        TSchematic schematic("x");
        for (QString name : {"A", "B", "C"})
            schematic.AddPage(new TSchPage(&schematic, name, QSize(10, 10)));
        // With the schematic's default step, sheets A, B and C get 0, 100 and 200; setting the
        // step to 0 gives every sheet 0.
        QCOMPARE(schematic.pages.at(0)->PageOffset(), 0);
        QCOMPARE(schematic.pages.at(1)->PageOffset(), 100);
        QCOMPARE(schematic.pages.at(2)->PageOffset(), 200);
        schematic.pageOffset = 0;
        QCOMPARE(schematic.pages.at(2)->PageOffset(), 0);
        // A sheet that names the schematic but was never added to its pages gets 0, as does one
        // with no schematic, which also has no project.
        TSchPage stray(&schematic, "D", QSize(10, 10));
        QCOMPARE(stray.PageOffset(), 0);
        TSchPage orphan(nullptr, "E", QSize(10, 10));
        QCOMPARE(orphan.PageOffset(), 0);
        QCOMPARE(orphan.Project(), nullptr);
    }

    void readsItsElement()
    {
        QString text = "  <line x=\"1\"/>\n<junction/>\n</page>\nafter\n";
        QTextStream stream(&text);
        // FromXml takes the opening line that was already read, plus the stream just after it. w
        // and h are millimetres and may hold fractions.
        QString line = "<page name=\"Main\" w=\"297.5\" h=\"210\">";
        TSchPage page(nullptr, QString(), QSize(0, 0));
        QVERIFY(page.FromXml(line, &stream));
        QCOMPARE(page.treeItem.text(0), QString("Main"));
        QCOMPARE(page.defines, QStringList({"  <line x=\"1\"/>", "<junction/>"}));
        QCOMPARE(QString::number(page.rect.width() / TXmlFunc::sceneUnitsPerMm, 'f', 3), QString("297.500"));
        QCOMPARE(QString::number(page.rect.height() / TXmlFunc::sceneUnitsPerMm, 'f', 3), QString("-210.000"));
        QCOMPARE(page.description, QString());
        // Reading stops at </page>, leaving the next line in the stream unread.
        QCOMPARE(stream.readLine(), QString("after"));
    }

    void unclosedElementFails()
    {
        QString text = "<line/>\n";
        QTextStream stream(&text);
        QString line = "<page name=\"Main\">";
        TSchPage page(nullptr, QString(), QSize(0, 0));
        // The stream ends before </page>, so FromXml returns false. The lines read so far stay in
        // defines, and without w the width stays 0.
        QVERIFY(!page.FromXml(line, &stream));
        QCOMPARE(page.defines, QStringList({"<line/>"}));
        QCOMPARE(page.rect.width(), 0.0);
    }

    // The sheet's notes, which the project program edits, survive the file whatever they hold.
    void notesSurviveTheFile_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("plain") << "Power supply";
        QTest::newRow("closing tag") << "a </page> b";
        QTest::newRow("lines and quotes") << "first \"line\"\n<page name=\"x\">\n&amp; > third";
    }

    void notesSurviveTheFile()
    {
        QFETCH(QString, notes);
        TSchPage page(nullptr, "S", QSize(297, 210));
        page.description = notes;
        page.defines << "<junction/>";
        QString text = Write(page);
        // Three line breaks whatever the notes hold: one each for the opening tag, the junction
        // line and the closing tag. A line break inside the notes must therefore not be written
        // raw.
        QCOMPARE(text.count('\n'), 3);
        QTextStream stream(&text);
        // The opening line is read off first, as a reader of the whole file would, and handed over
        // with the rest of the stream.
        QString line = stream.readLine();
        TSchPage read(nullptr, QString(), QSize(0, 0));
        QVERIFY(read.FromXml(line, &stream));
        QCOMPARE(read.description, notes);
        QCOMPARE(read.treeItem.text(0), QString("S"));
        QCOMPARE(read.defines, page.defines);
        // Writing the sheet that was read back gives the same text again.
        QCOMPARE(Write(read), Write(page));
    }

    void copiesCarryLinesNotItems()
    {
        TSchematic schematic("x");
        auto* page = new TSchPage(&schematic, "S", QSize(297, 210));
        schematic.AddPage(page);
        page->items << new TGraphicsLineItem(nullptr);
        page->description = "notes";
        page->SetActive(true);
        // The copy takes the name, notes, flags, schematic pointer and frame, but none of the
        // items. Its tree item is only enabled.
        TSchPage copy(*page);
        QVERIFY(copy.items.isEmpty());
        QVERIFY(copy.defines.isEmpty());
        QCOMPARE(copy.treeItem.text(0), QString("S"));
        QCOMPARE(copy.description, QString("notes"));
        QVERIFY(copy.open && copy.active);
        QCOMPARE(copy.schematic, &schematic);
        QCOMPARE(copy.rect, page->rect);
        QCOMPARE(copy.treeItem.flags(), Qt::ItemFlags(Qt::ItemIsEnabled));

        // Lines are added only after the copy, so the assignment below alone shows that lines
        // carry over.
        page->defines << "<junction/>";
        TSchPage assigned(nullptr, "T", QSize(1, 1));
        assigned.items << new TGraphicsLineItem(nullptr);
        // Assignment drops the target's own item and takes the source's lines and name, so both
        // write the same text.
        assigned = *page;
        QVERIFY(assigned.items.isEmpty());
        QCOMPARE(assigned.defines, page->defines);
        QCOMPARE(assigned.treeItem.text(0), QString("S"));
        QCOMPARE(Write(assigned), Write(*page));
    }
};

int main(int argc, char** argv)
{
    // TApplication is built before the tests run, since they use TApplication::Instance and its
    // theme flag.
    TApplication app(argc, argv);
    TestSchPage test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_schPage.moc"
