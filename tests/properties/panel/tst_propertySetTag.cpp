// The property set of sheet tags: what its rows show for the last tag, the font list of each font
// type with its fallbacks, sizes in points, and each change as one command on placed tags (run and
// undone here, leaving the tags as they were) or a direct change of the floating tag.
#include "properties/panel/TPropertySetForTag.h"

#include "application/TApplication.h"
#include "application/dialogs/TDoubleSpinBox.h"
#include "application/fonts/TCharSet.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "objects/project/TProject.h"
#include "properties/commands/TCmdTagName.h"
#include "properties/commands/TCmdTextAlign.h"
#include "properties/commands/TCmdTextFontName.h"
#include "properties/commands/TCmdTextFontSize.h"
#include "properties/commands/TCmdTextLineWidth.h"
#include "properties/commands/TCmdTextTrueType.h"
#include "properties/panel/TLineEdit.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertyFloatSpin.h"
#include "properties/panel/TPropertyText.h"
#include "tests/support/ItemLists.h"
#include "tests/support/PanelRows.h"
#include "tests/support/SetCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRows;

namespace {

// Builds a tag whose font is read from a text of type, family and size, such as "Vector, Simple,
// 10".
TGraphicsTagItem* Tag(QString const& name, QString const& font = "Vector, Simple, 10")
{
    auto* tag = new TGraphicsTagItem();
    tag->font.fromString(font);
    tag->SetName(name, true);
    return tag;
}

// Every value the set may change, of every tag.
QStringList State(QList<TGraphicsTagItem*> const& tags)
{
    QStringList state;
    for (TGraphicsTagItem const* tag : tags)
        state << tag->name << tag->text << tag->font.toString() << QString::number(tag->font.font.pixelSize())
              << QString::number(tag->align) << QString::number(double(tag->lineWidth), 'g', 9);
    return state;
}

// Two placed tags in a project whose tag table knows TITLE.
struct PlacedTags {
    // Declared before project because members are built in declaration order, and the project's
    // path is taken from dir.
    QTemporaryDir dir;
    TProject project;
    Items items;
    QList<TGraphicsTagItem*> tags;

    PlacedTags()
        : project(dir.filePath("tags.kpr"))
    {
        // Makes TITLE a name the project's tag table knows; the name row test sets it.
        project.tags.insert("TITLE", "Amplifier");
        tags << Tag("DATE") << Tag("REV");
        // The first tag gets a 0.3 mm line width, so the two tags differ and a new width changes
        // both of them.
        tags.first()->SetLineWidth(float(0.3 * TWorkspace::SceneUnitsPerMm));
        for (TGraphicsTagItem* tag : tags)
            items.list << tag;
    }
};

} // namespace

class TestPropertySetTag : public QObject
{
    Q_OBJECT
private:
    // Only the vector font "Simple" goes while a test runs without it.
    QVector<TCharSet*> loaded;

    // A loaded vector font other than "Simple".
    static QString OtherFont()
    {
        for (QString const& name : TApplication::Instance()->CharSetNames())
            if (name != "Simple")
                return name;
        // An empty result means only "Simple" is loaded; initTestCase stops early in that case.
        return QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
        loaded = TApplication::Instance()->charSets;
        QVERIFY(TApplication::Instance()->CharSetNames().contains("Simple"));
        // The font-name tests need a second vector font to choose.
        QVERIFY(!OtherFont().isEmpty());
    }

    // Restores the font list after each test, because switchToVectorInOneCommand removes "Simple"
    // from it.
    void cleanup() { TApplication::Instance()->charSets = loaded; }

    void rowsShowTheLastTag()
    {
        Items items;
        TGraphicsTagItem* first = Tag("DATE", "TrueType, Arial, 20");
        TGraphicsTagItem* last = Tag("TITLE", "Vector, Simple, 12");
        last->align = Qt::AlignRight;
        last->SetLineWidth(float(0.25 * TWorkspace::SceneUnitsPerMm));
        items.list << first << last;
        // No project is passed, so no tag table is involved.
        TPropertySetForTag set(items.list, nullptr);
        QCOMPARE(set.name, QString("Tags"));
        QCOMPARE(set.rows, (QList<TAbstractProperty*>{set.nameRow, set.typeRow, set.fontRow, set.sizeRow,
                                                      set.alignRow, set.lineRow}));
        QCOMPARE(set.nameRow->lineEdit->label->text(), QString("TITLE"));
        QVERIFY(set.nameRow->checkBox->isHidden());
        QCOMPARE(Texts(set.typeRow), (QStringList{"Vector", "True Type"}));
        // The tags differ in their font type: none is shown, and the names are those of the last
        // tag's type.
        QCOMPARE(Combo(set.typeRow)->currentIndex(), -1);
        QCOMPARE(Texts(set.fontRow), TApplication::Instance()->CharSetNames());
        QCOMPARE(set.fontRow->CurrentText(), QString("Simple"));
        QCOMPARE(set.sizeRow->CurrentText(), QString("12"));
        // The size row offers 25 entries.
        QCOMPARE(Texts(set.sizeRow).size(), 25);
        QCOMPARE(Texts(set.alignRow), (QStringList{"Left", "Center", "Right"}));
        // The tags differ in their alignment: none is shown.
        QCOMPARE(set.alignRow->CurrentText(), QString());
        QCOMPARE(Combo(set.alignRow)->currentIndex(), -1);
        QCOMPARE(set.lineRow->spinBox->value(), 0.25);

        TPropertySetForTag one({first}, nullptr);
        QCOMPARE(one.name, QString("Tags"));
        // A single TrueType tag shows "True Type"; the name is plural even for one tag.
        QCOMPARE(one.typeRow->CurrentText(), QString("True Type"));
        TPropertySetForTag none({}, nullptr);
        QCOMPARE(none.name, QString("Tags"));
        // An empty selection gives no rows, and the name is unchanged.
        QVERIFY(none.rows.isEmpty());
    }

    void sizeShownInPoints_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("shown");
        QTest::newRow("50 pixels") << 50 << "12";
        // 41 pixels, the pixel size stored for 10 points, is still shown as 10.
        QTest::newRow("41 pixels") << 41 << "10";
        QTest::newRow("6 pixels") << 6 << "1";
    }

    void sizeShownInPoints()
    {
        QFETCH(int, pixels);
        QFETCH(QString, shown);
        Items items;
        TGraphicsTagItem* tag = Tag("DATE");
        tag->font.font.setPixelSize(pixels);
        items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        QCOMPARE(set.sizeRow->CurrentText(), shown);
    }

    void lineWidthBelowATenthOfAUnitShowsZero()
    {
        Items items;
        TGraphicsTagItem* tag = Tag("DATE");
        tag->lineWidth = 0.05f;
        items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        QCOMPARE(set.lineRow->spinBox->value(), 0.0);
    }

    void floatingTagSizeSetInPixels_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("pixels");
        // Typed points become pixels: 10 points gives 41 and 72 points gives 300. "1" and a
        // non-number leave the 20 pixels set below.
        QTest::newRow("10 points") << "10" << 41;
        QTest::newRow("72 points") << "72" << 300;
        QTest::newRow("1 is too small") << "1" << 20;
        QTest::newRow("no number") << "x" << 20;
    }

    void floatingTagSizeSetInPixels()
    {
        QFETCH(QString, typed);
        QFETCH(int, pixels);
        Items items;
        TGraphicsTagItem* tag = Tag("DATE");
        tag->font.font.setPixelSize(20);
        tag->SetTFlag(TGraphicsItem::FlagTemp, true);
        items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        SetCommands emitted(&set);
        // Emitting the row's signal stands for typed text, which need not be one of the row's
        // entries.
        emit set.sizeRow->sigTextChanged(typed);
        QCOMPARE(tag->font.font.pixelSize(), pixels);
        QCOMPARE(emitted.Count(), 0);
    }

    void placedTagSizeInOneCommand_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("points");
        // A typed size that is not in the list is still taken as it is.
        QTest::newRow("11, not an entry") << "11" << 11;
        QTest::newRow("an entry") << "36" << 36;
        // A points value of 0 marks input that must yield no command.
        QTest::newRow("1 is too small") << "1" << 0;
        QTest::newRow("empty") << "" << 0;
    }

    void placedTagSizeInOneCommand()
    {
        QFETCH(QString, typed);
        QFETCH(int, points);
        PlacedTags t;
        TPropertySetForTag set(t.items.list, &t.project);
        SetCommands emitted(&set);
        const QStringList before = State(t.tags);
        emit set.sizeRow->sigTextChanged(typed);
        if (points == 0) {
            QCOMPARE(emitted.Count(), 0);
            return;
        }
        auto* cmd = emitted.Only<TCmdTextFontSize>();
        QVERIFY(cmd);
        QCOMPARE(cmd->value, points);
        QCOMPARE(State(t.tags), before);
        cmd->redo();
        // After redo, the last tag's pixel size is points × 0.3528 mm × SceneUnitsPerMm, truncated
        // to an int.
        QCOMPARE(t.tags.last()->font.font.pixelSize(), int(points * 0.3528 * TWorkspace::SceneUnitsPerMm));
        cmd->undo();
        QCOMPARE(State(t.tags), before);
    }

    // One command carries type and family; the family is the vector font "Simple", or the first
    // loaded vector font when "Simple" is not loaded.
    void switchToVectorInOneCommand_data()
    {
        QTest::addColumn<bool>("simpleLoaded");
        QTest::addColumn<bool>("floating");
        QTest::newRow("Simple loaded") << true << false;
        QTest::newRow("Simple not loaded") << false << false;
        QTest::newRow("floating tag") << true << true;
    }

    void switchToVectorInOneCommand()
    {
        QFETCH(bool, simpleLoaded);
        QFETCH(bool, floating);
        if (!simpleLoaded) {
            // Removes "Simple" from the application's own font list with erase and remove_if;
            // cleanup puts the list back afterwards.
            QVector<TCharSet*>& fonts = TApplication::Instance()->charSets;
            fonts.erase(std::remove_if(fonts.begin(), fonts.end(), [](TCharSet* f) { return f->name == "Simple"; }),
                        fonts.end());
        }
        // Without "Simple", the expected family is the first loaded vector font.
        const QString expected = simpleLoaded ? QString("Simple") : TApplication::Instance()->CharSetNames().first();
        Items items;
        QList<TGraphicsTagItem*> tags{Tag("DATE", "TrueType, Arial, 10"), Tag("REV", "TrueType, Arial, 10")};
        // Only the first tag may float. In that case both tags change directly with no command,
        // the placed one included.
        tags.first()->SetTFlag(TGraphicsItem::FlagTemp, floating);
        for (TGraphicsTagItem* tag : tags)
            items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        SetCommands emitted(&set);
        const QStringList before = State(tags);
        QVERIFY(Choose(set.typeRow, "Vector"));
        QCOMPARE(set.fontRow->CurrentText(), expected);
        // Switching to Vector refills the font list with the loaded vector font names.
        QCOMPARE(Texts(set.fontRow), TApplication::Instance()->CharSetNames());
        if (floating) {
            QCOMPARE(emitted.Count(), 0);
            for (TGraphicsTagItem* tag : tags) {
                QVERIFY(tag->font.vector);
                QCOMPARE(tag->font.font.family(), expected);
            }
            return;
        }
        // One TCmdTextTrueType carries both the type and the family.
        auto* cmd = emitted.Only<TCmdTextTrueType>();
        QVERIFY(cmd);
        QCOMPARE(State(tags), before);
        cmd->redo();
        for (TGraphicsTagItem* tag : tags) {
            QVERIFY(tag->font.vector);
            QCOMPARE(tag->font.font.family(), expected);
        }
        cmd->undo();
        QCOMPARE(State(tags), before);
    }

    // A refill of the font list is no choice of the user's: a placed tag keeps its font, a
    // floating one takes the font the row shows.
    void buildingTheSetChangesOnlyAFloatingTag_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("placed") << false;
        QTest::newRow("floating") << true;
    }

    void buildingTheSetChangesOnlyAFloatingTag()
    {
        QFETCH(bool, floating);
        Items items;
        // The family is not among the loaded fonts, so the row falls back to "Simple".
        TGraphicsTagItem* tag = Tag("DATE", "Vector, No Such Font, 10");
        tag->SetTFlag(TGraphicsItem::FlagTemp, floating);
        items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        QCOMPARE(set.fontRow->CurrentText(), QString("Simple"));
        QCOMPARE(tag->font.font.family(), floating ? QString("Simple") : QString("No Such Font"));
    }

    // Every other row: one command on placed tags, run and undone exactly, redone exactly.
    void placedTagRowsInOneCommand_data()
    {
        QTest::addColumn<QString>("row");
        QTest::newRow("name") << "name";
        QTest::newRow("font name") << "font";
        QTest::newRow("alignment") << "align";
        QTest::newRow("line width") << "line";
    }

    void placedTagRowsInOneCommand()
    {
        QFETCH(QString, row);
        PlacedTags t;
        TPropertySetForTag set(t.items.list, &t.project);
        SetCommands emitted(&set);
        const QStringList before = State(t.tags);
        TUndoCommand* command = nullptr;
        if (row == "name") {
            emit set.nameRow->sigTextChanged("TITLE");
            auto* cmd = emitted.Only<TCmdTagName>();
            QVERIFY(cmd);
            // The name command keeps the project that knows TITLE.
            QCOMPARE(cmd->project, &t.project);
            command = cmd;
        } else if (row == "font") {
            const QString other = OtherFont();
            QVERIFY(Choose(set.fontRow, other));
            auto* cmd = emitted.Only<TCmdTextFontName>();
            QVERIFY(cmd);
            QCOMPARE(cmd->value, other);
            command = cmd;
        } else if (row == "align") {
            QVERIFY(Choose(set.alignRow, "Center"));
            auto* cmd = emitted.Only<TCmdTextAlign>();
            QVERIFY(cmd);
            QCOMPARE(cmd->value, int(Qt::AlignCenter));
            command = cmd;
        } else {
            set.lineRow->spinBox->setValue(0.5);
            command = emitted.Only<TCmdTextLineWidth>();
            QVERIFY(command);
        }
        QCOMPARE(State(t.tags), before);
        command->redo();
        const QStringList after = State(t.tags);
        // Fails when a command's redo changes nothing.
        QVERIFY(after != before);
        if (row == "name") {
            // Only the first tag's name is checked against TITLE.
            QCOMPARE(t.tags.first()->name, QString("TITLE"));
        } else if (row == "line") {
            for (TGraphicsTagItem* tag : t.tags)
                QCOMPARE(tag->lineWidth, float(0.5 * TWorkspace::SceneUnitsPerMm));
        }
        command->undo();
        QCOMPARE(State(t.tags), before);
        command->redo();
        QCOMPARE(State(t.tags), after);
    }

    void floatingTagRowsChangeAtOnce()
    {
        Items items;
        TGraphicsTagItem* tag = Tag("DATE");
        tag->SetTFlag(TGraphicsItem::FlagTemp, true);
        items.list << tag;
        TPropertySetForTag set(items.list, nullptr);
        SetCommands emitted(&set);
        emit set.nameRow->sigTextChanged("REV");
        QCOMPARE(tag->name, QString("REV"));
        QVERIFY(Choose(set.alignRow, "Right"));
        QCOMPARE(tag->align, int(Qt::AlignRight));
        set.lineRow->spinBox->setValue(0.5);
        QCOMPARE(tag->lineWidth, float(0.5 * TWorkspace::SceneUnitsPerMm));
        const QString other = OtherFont();
        QVERIFY(Choose(set.fontRow, other));
        QCOMPARE(tag->font.font.family(), other);
        // Every change above went straight to the floating tag.
        QCOMPARE(emitted.Count(), 0);
    }
};

int main(int argc, char** argv)
{
    // A TApplication must exist for TApplication::Instance() and its fonts, so the runner builds
    // one itself rather than using QTEST_MAIN.
    TApplication app(argc, argv);
    TestPropertySetTag test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_propertySetTag.moc"
