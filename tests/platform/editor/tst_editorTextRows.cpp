// The text and tag rows of the schematic editor's property panel as the user works them: the
// Italic box clicked and Edit > Undo taken from the menu bar, and the font type of a selection
// of both kinds, with the application's vector fonts loaded as in the program.
#include "application/TApplication.h"
#include "graphics/primitives/TGraphicsTextItem.h"
#include "graphics/schematic/TGraphicsTagItem.h"
#include "objects/project/TSchPage.h"
#include "objects/project/TSchematic.h"
#include "platform/editor/TSchematicEditor.h"
#include "properties/panel/TPropertyCheck.h"
#include "properties/panel/TPropertyEnum.h"
#include "properties/panel/TPropertySetForTag.h"
#include "properties/panel/TPropertySetForText.h"
#include "tests/support/ApplicationFonts.h"
#include "tests/support/EditorWindow.h"
#include "tests/support/PanelRows.h"
#include "tests/support/ProjectFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using namespace PanelRows;

namespace {

constexpr double mm = 11.811023622047244;

// The project of the editor tests with two more items of the kind on its first sheet ("text" or
// "tag"), each named by its text; the title text is the first text of the sheet.
struct NotesProject
{
    explicit NotesProject(QString const& kind)
    {
        project = ProjectFixture::MakeProject(dir.path(), "amp");
        if (!project)
            return;
        TSchPage* page = project->schematic->pages.first();
        QList<TGraphicsItem*> items = page->CreateItemsFromDefines();
        int row = 0;
        for (QString const& name : {QStringLiteral("Note"), QStringLiteral("Rev")}) {
            TGraphicsTextItem* added = nullptr;
            if (kind == QLatin1String("tag")) {
                auto* tag = new TGraphicsTagItem();
                tag->SetName(name, true);
                added = tag;
            } else {
                added = new TGraphicsTextItem(nullptr);
                added->text = name;
            }
            added->layer = Selvane::SchPrimitive;
            added->setPos(40 * mm, -20 * mm * ++row);
            items << added;
        }
        page->CreateItemDefines(items);
        qDeleteAll(items);
    }

    // The items of the open sheet of that type with those texts (tags: names), in the order of
    // the names.
    static QList<TGraphicsTextItem*> Named(TSchematicEditor* editor, int type, QStringList const& names)
    {
        QList<TGraphicsTextItem*> found;
        for (QString const& name : names)
            for (TGraphicsItem* item : editor->CurrentPage()->items) {
                if (item->type() != type)
                    continue;
                auto* text = static_cast<TGraphicsTextItem*>(item);
                if ((type == Selvane::ItemTag ? static_cast<TGraphicsTagItem*>(text)->name : text->text) == name)
                    found << text;
            }
        return found;
    }

    QTemporaryDir dir;
    std::unique_ptr<TProject> project;
};

// A text's kind and family, as the font type row changes them.
QString Kind(TGraphicsTextItem const* text)
{
    return (text->font.vector ? QStringLiteral("Vector, ") : QStringLiteral("TrueType, ")) + text->font.font.family();
}

} // namespace

class TestEditorTextRows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(ApplicationFonts::Load()); }

    // Undo gives each text its own style back: an oblique text stays oblique, an upright one upright.
    void italicUndoGivesTheStyleBack_data()
    {
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<int>("after");
        QTest::addRow("oblique, made upright") << QList<int>{QFont::StyleOblique} << int(QFont::StyleNormal);
        QTest::addRow("oblique and upright, made italic")
            << QList<int>{QFont::StyleOblique, QFont::StyleNormal} << int(QFont::StyleItalic);
        QTest::addRow("italic and oblique, made upright")
            << QList<int>{QFont::StyleItalic, QFont::StyleOblique} << int(QFont::StyleNormal);
    }
    void italicUndoGivesTheStyleBack()
    {
        QFETCH(QList<int>, styles);
        QFETCH(int, after);
        NotesProject notes("text");
        QVERIFY(notes.project);
        EditorWindow shown(new TSchematicEditor(Selvane::ProgramProject, notes.project->schematic->pages.first(), nullptr));
        QVERIFY(shown.Active());
        auto* schematic = static_cast<TSchematicEditor*>(shown.editor.data());
        QList<TGraphicsTextItem*> texts = NotesProject::Named(schematic, Selvane::ItemText, {"Note", "Rev"}).mid(0, styles.size());
        QCOMPARE(texts.size(), styles.size());
        QList<TGraphicsItem*> selection;
        for (int k = 0; k < texts.size(); ++k) {
            texts.at(k)->font.font.setStyle(QFont::Style(styles.at(k)));
            selection << texts.at(k);
        }
        schematic->SetSelection(selection);
        auto* set = Shown<TPropertySetForText>(*schematic);
        QVERIFY(set && set->italicRow->checkBox);
        QCheckBox* box = set->italicRow->checkBox;
        QTRY_VERIFY(box->isVisible());

        // On the box itself, at the left of its row.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
        for (TGraphicsTextItem* text : texts)
            QCOMPARE(int(text->font.font.style()), after);
        QCOMPARE(schematic->UndoStack()->count(), 1);

        shown.Undo();
        for (int k = 0; k < texts.size(); ++k)
            QCOMPARE(int(texts.at(k)->font.font.style()), styles.at(k));
        QCOMPARE(schematic->UndoStack()->index(), 0);
    }

    // Items of both font kinds show no kind, so that either kind the user picks, the one the row
    // used to show included, reaches them all in one step; the font names stay there to pick one
    // for all of them.
    void mixedFontType_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addRow("texts") << "text" << int(Selvane::ItemText);
        QTest::addRow("tags") << "tag" << int(Selvane::ItemTag);
    }
    void mixedFontType()
    {
        QFETCH(QString, kind);
        QFETCH(int, type);
        NotesProject notes(kind);
        QVERIFY(notes.project);
        EditorWindow shown(new TSchematicEditor(Selvane::ProgramProject, notes.project->schematic->pages.first(), nullptr));
        QVERIFY(shown.Active());
        auto* schematic = static_cast<TSchematicEditor*>(shown.editor.data());
        QList<TGraphicsTextItem*> items = NotesProject::Named(schematic, type, {"Note", "Rev"});
        QCOMPARE(items.size(), 2);
        // The sheet's line keeps no kind for a tag: the kinds are given on the sheet.
        items.at(0)->font.vector = true;
        items.at(0)->font.font.setFamily(QStringLiteral("Simple"));
        items.at(1)->font.vector = false;
        items.at(1)->font.font.setFamily(QStringLiteral("DejaVu Sans"));
        const QStringList before{Kind(items.at(0)), Kind(items.at(1))};
        auto typeRow = [&]() -> TPropertyEnum* {
            if (auto* set = Shown<TPropertySetForText>(*schematic))
                return set->fontTypeRow;
            auto* set = Shown<TPropertySetForTag>(*schematic);
            return set ? set->typeRow : nullptr;
        };
        auto nameRow = [&]() -> TPropertyEnum* {
            if (auto* set = Shown<TPropertySetForText>(*schematic))
                return set->fontNameRow;
            auto* set = Shown<TPropertySetForTag>(*schematic);
            return set ? set->fontRow : nullptr;
        };

        // Both orders of selection: whichever item the rows take their values from.
        for (bool reversed : {false, true}) {
            schematic->SetSelection(reversed ? QList<TGraphicsItem*>{items.at(1), items.at(0)}
                                             : QList<TGraphicsItem*>{items.at(0), items.at(1)});
            QVERIFY(typeRow());
            QCOMPARE(Combo(typeRow())->currentIndex(), -1);
            QVERIFY(Texts(nameRow()).contains(nameRow()->CurrentText()));

            ClickCaption(schematic->PropertyPanel(), typeRow());
            Keys(reversed ? "T" : "V");
            const QString chosen = reversed ? QStringLiteral("TrueType, ") : QStringLiteral("Vector, ");
            QCOMPARE(schematic->UndoStack()->count(), 1);
            QVERIFY(Kind(items.at(0)).startsWith(chosen));
            QCOMPARE(Kind(items.at(1)), Kind(items.at(0)));
            shown.Undo();
            QCOMPARE((QStringList{Kind(items.at(0)), Kind(items.at(1))}), before);
        }

        // A name picked from the list reaches both, each keeping its kind.
        schematic->SetSelection({items.at(0), items.at(1)});
        QVERIFY(nameRow());
        const QStringList names = Texts(nameRow());
        const QString current = nameRow()->CurrentText();
        QString other;
        for (QString const& name : names)
            if (name != current)
                other = name;
        QVERIFY(!other.isEmpty());
        QVERIFY(Choose(nameRow(), other));
        QCOMPARE(schematic->UndoStack()->count(), 1);
        QCOMPARE(items.at(0)->font.font.family(), other);
        QCOMPARE(items.at(1)->font.font.family(), other);
        QVERIFY(items.at(0)->font.vector);
        QVERIFY(!items.at(1)->font.vector);
        shown.Undo();
        QCOMPARE((QStringList{Kind(items.at(0)), Kind(items.at(1))}), before);
    }
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestEditorTextRows test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_editorTextRows.moc"
