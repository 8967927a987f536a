// The library text file: writing, full and index-only reading, one component, embedding, and
// damaged, truncated and refused files; blanks and aliases read back as written, and a file
// saved before reads as it did.
#include "objects/library/TLibrary.h"

#include "application/TApplication.h"
#include "bench/library/LibraryGenerator.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/primitives/TGraphicsLinkedTextItem.h"
#include "objects/TDocumentSaver.h"
#include "objects/library/TComponent.h"
#include "objects/library/TLibraryTextFile.h"
#include "objects/library/TPackage.h"
#include "tests/objects/library/LibraryTestUtil.h"

#include <QTemporaryDir>
#include <QtTest>

using LibraryTestUtil::Names;

namespace {

// Joins the compile-time SELVANE_TEST_DATA directory with "/library/" and the name. For example,
// Data("hand.klb") gives that directory followed by "/library/hand.klb".
QString Data(QString const& name)
{
    return QStringLiteral(SELVANE_TEST_DATA "/library/") + name;
}

// A file that cannot be opened gives an empty array instead of a failure here. Callers then see
// the problem as a failed comparison of contents.
QByteArray ReadAll(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper when the open fails, which is why the helper returns void. The
// failure is still recorded against the running test, but the caller goes on.
void WriteAll(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes the library as XML into a string, limited to the given component names, and keeps only
// what comes before the first "<layers>". That is the header and the index. If the text holds no
// "<layers>", section returns the whole text.
QString Index(TLibrary& library, QStringList const& names = QStringList())
{
    QString text;
    QTextStream stream(&text);
    library.SaveToStreamXml(stream, names);
    // The stream buffers its writes, so without the flush the string could still be short when it
    // is cut.
    stream.flush();
    return text.section(QStringLiteral("<layers>"), 0, 0);
}

// A library of the generator saved into `dir`; returns its path.
QString SavedGenerated(QTemporaryDir const& dir, int count, QString const& name = QStringLiteral("gen.klb"))
{
    // The path is inside dir, so the file disappears together with the temporary directory.
    const QString path = dir.filePath(name);
    TLibrary library(path);
    LibraryGenerator::Fill(library, count);
    // A two-line description makes every round trip through a generated library also cover line
    // breaks in the library header.
    library.description = QStringLiteral("Generated\nlibrary");
    // An empty path signals a failed save; callers check it with isEmpty before using the file.
    if (!library.SaveToFile())
        return QString();
    return path;
}

} // namespace

// Test class for the library text format. Each slot builds or copies its own file in a fresh
// QTemporaryDir, so the slots share no file state and can run in any order.
class TestLibraryTextFile : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all other slots. If the fonts fail to load, the whole run stops, since the
    // texts in packages are built with TFont.
    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    // A small library written by hand loads, and saving it again gives the same lines.
    void handWrittenLibraryLoadsAndSavesAlike()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hand.klb");
        // The test works on a copy, so the SaveToFile below overwrites the copy and never the data
        // file it is compared against.
        QVERIFY(QFile::copy(Data("hand.klb"), path));
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        // The flag shows that the loader recognised the text form rather than the binary one.
        QVERIFY(!library.binary);
        QCOMPARE(library.description, QString("Hand-written library\nfor the tests"));
        QCOMPARE(library.PackageNames(), QStringList({"R0805", "SO8"}));
        QCOMPARE(library.ComponentNames(), QStringList({"LM358", "R"}));
        // The packages tree node shows the package count in its label: two packages give "Packages
        // (2)".
        QCOMPARE(library.packagesNode.text(0), QString("Packages (2)"));
        TPackage* so8 = library.FindPackage("SO8");
        QCOMPARE(int(so8->status), 0x05);
        QCOMPARE(so8->description, QString("Small outline\n8 pins"));
        QCOMPARE(so8->PadNumbers().size(), 8);
        TComponent* opamp = library.FindComponent("LM358");
        QCOMPARE(opamp->refDes, QString("DA"));
        QCOMPARE(opamp->value, QString("LM358"));
        QCOMPARE(opamp->PartNames(), QStringList({"A", "B"}));
        QCOMPARE(opamp->PackageNames(), QStringList({"SO8"}));
        // Alias returns four strings: the name, a second field, the description with its real line
        // break, and the package list.
        QCOMPARE(opamp->Alias("LM2904"), QStringList({"LM2904", "LM2904", "Automotive\ngrade", "SO8"}));
        QCOMPARE(opamp->PinCount(), 8);

        QVERIFY(library.SaveToFile());
        // Splitting both texts into lines makes a failure point at the first line that differs,
        // while still requiring the saved file to equal the hand-written one line for line.
        QCOMPARE(QString::fromUtf8(ReadAll(path)).split('\n'), QString::fromUtf8(ReadAll(Data("hand.klb"))).split('\n'));
    }

    void savedLibraryReadsBackIdentically()
    {
        QTemporaryDir dir;
        const QString path = SavedGenerated(dir, 30);
        QVERIFY(!path.isEmpty());
        const QByteArray first = ReadAll(path);
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        QCOMPARE(library.packages.size(), 30);
        QCOMPARE(library.components.size(), 30);
        QCOMPARE(library.description, QString("Generated\nlibrary"));
        QVERIFY(library.SaveToFile());
        // Load then save must reproduce the saved bytes exactly, so the writer and reader lose
        // nothing between them.
        QCOMPARE(ReadAll(path), first);
    }

    void indexEntries_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("entry");
        QTest::addRow("no description") << "" << 3 << "<package name=\"A\" status=\"3\"/>\n";
        QTest::addRow("status 0") << "" << 0 << "<package name=\"A\"/>\n";
        QTest::addRow("one line") << "short" << 0 << "<package name=\"A\">short</package>\n";
        QTest::addRow("two lines") << "one\ntwo" << 0 << "<package name=\"A\">\none\ntwo\n</package>\n";
        QTest::addRow("closing tag") << "a</package>" << 0 << "<package name=\"A\">a&lt;/package></package>\n";
    }

    // Each form of a package entry reads back to the same description and status.
    void indexEntries()
    {
        QFETCH(QString, description);
        QFETCH(int, status);
        QFETCH(QString, entry);
        TLibrary library("x.klb");
        TPackage* package = library.CreatePackage("A");
        package->description = description;
        package->status = quint8(status);
        QString text = Index(library);
        // The entry has to appear exactly between the opening and closing packages lines, so it is
        // also the only package entry written.
        QVERIFY2(text.contains("<packages>\n" + entry + "</packages>"), qPrintable(text));

        // The same text is read back: its first line is taken here and handed to LoadXml as the
        // line already read, with the stream positioned after it.
        QTextStream stream(&text);
        QString line = stream.readLine();
        TLibraryContent content;
        TLibrary reader("y.klb");
        QVERIFY(reader.LoadXml(line, &stream, content, true, nullptr));
        QCOMPARE(content.packageNames, QStringList({"A"}));
        QCOMPARE(content.packageDescriptions, QStringList({description}));
        QCOMPARE(int(content.packageStatuses.value(0)), status);
        QVERIFY(reader.packages.isEmpty());
    }

    void componentEntry()
    {
        TLibrary library("x.klb");
        library.CreatePackage("SO8");
        TComponent* component = library.CreateComponent("U1");
        component->AddPackage("SO8");
        component->description = "first\nsecond";
        component->AddAlias("U2", "", "two\nlines", "SO8");
        const QString text = Index(library);
        // Empty refdes and value are still written as empty attributes. The status value is left
        // unchecked because the prefix ends at its opening quote.
        QVERIFY2(text.contains("<component name=\"U1\" refdes=\"\" value=\"\" status=\""), qPrintable(text));
        // The component entry is written in the order description, aliases, parts, packages. The
        // alias description's line break appears as "^" inside the attribute.
        QVERIFY(text.contains("<description>first\nsecond</description>\n<aliases>\n"
                              "<alias name=\"U2\" descr=\"two^lines\" pkgs=\"SO8\"/>\n</aliases>\n"
                              "<part name=\"Part 1\"/>\n<package name=\"SO8\"/>\n</component>\n"));

        // text is const, and QTextStream needs a modifiable string, so it reads from a copy.
        QString copy = text;
        QTextStream stream(&copy);
        QString line = stream.readLine();
        TLibraryContent content;
        TLibrary reader("y.klb");
        QVERIFY(reader.LoadXml(line, &stream, content, true, nullptr));
        QCOMPARE(content.componentDescriptions, QStringList({"first\nsecond"}));
        // An empty refdes is read as one empty entry, which keeps every per-component list aligned
        // by index.
        QCOMPARE(content.componentRefDes, QStringList({""}));
        QCOMPARE(content.componentAliases.value(0), QStringList({"U2", "", "two\nlines", "SO8"}));
        QCOMPARE(content.componentParts.value(0), QStringList({"Part 1"}));
        QCOMPARE(content.componentPackages.value(0), QStringList({"SO8"}));
    }

    void descriptionWithClosingTagReadsBackWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.klb");
        // The description holds an indented "</description>" and inline markup. Both must survive,
        // in the library header as in packages and components.
        const QString description = "first line\n  </description> inside\n<b>last</b>";
        {
            TLibrary library(path);
            library.description = description;
            library.CreatePackage("P")->description = "package </package>\nand </description>";
            library.CreateComponent("C")->description = "</description>\nend";
            QVERIFY(library.SaveToFile());
        }
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        QCOMPARE(library.description, description);
        QCOMPARE(library.packages.size(), 1);
        QCOMPARE(library.components.size(), 1);
        TLibraryContent content;
        // The index-only read of the same file must also give the whole descriptions, closing tags
        // included.
        QVERIFY(library.LoadContentFromFile(content));
        QCOMPARE(content.packageDescriptions, QStringList({"package </package>\nand </description>"}));
        QCOMPARE(content.componentDescriptions, QStringList({"</description>\nend"}));
    }

    // Readers trim descriptions; blanks at their ends are written so that they survive, for the
    // library, a package and a component, in the index and in the element alike.
    void descriptionBlanksReadBack_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addRow("leading blank") << " Molex Micro USB";
        QTest::addRow("trailing blank") << "Petal-Medium ";
        QTest::addRow("blanks and tabs at both ends") << " \t both \t ";
        QTest::addRow("lines with blanks") << " first \nsecond \n";
        QTest::addRow("line break alone") << "\n";
        QTest::addRow("markup at the ends") << " </description> ";
        QTest::addRow("no blanks") << "plain text";
    }
    void descriptionBlanksReadBack()
    {
        QFETCH(QString, description);
        QTemporaryDir dir;
        const QString path = dir.filePath("blanks.klb");
        {
            TLibrary library(path);
            library.description = description;
            library.CreatePackage("P")->description = description;
            TComponent* component = library.CreateComponent("C");
            component->description = description;
            // The component uses P, so the package is written together with it.
            component->AddPackage("P");
            QVERIFY(library.SaveToFile());
        }
        const QByteArray first = ReadAll(path);
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        QCOMPARE(library.description, description);
        QCOMPARE(library.FindPackage("P")->description, description);
        QCOMPARE(library.FindComponent("C")->description, description);
        TLibraryContent content;
        QVERIFY(library.LoadContentFromFile(content));
        QCOMPARE(content.packageDescriptions, QStringList({description}));
        QCOMPARE(content.componentDescriptions, QStringList({description}));
        QVERIFY(library.SaveToFile());
        // After loading with blanks kept, a second save must give the same bytes as the first.
        QCOMPARE(ReadAll(path), first);
    }

    // Alias descriptions keep "^" for their line breaks, as files always had; a "^" of the text
    // itself reads back as itself. The aliases keep their order, which is not the name order.
    void aliasesReadBack_data()
    {
        // The rows show that a caret in the text is written as "&#94;" because "^" means a line
        // break. A literal "&#94;" has its "&" escaped to "&amp;", so it is not read back as a
        // caret. Blanks at the ends stay inside the quotes.
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("attribute");
        QTest::addRow("line break") << "two\nlines" << " descr=\"two^lines\"";
        QTest::addRow("caret") << "10^6 Hz" << " descr=\"10&#94;6 Hz\"";
        QTest::addRow("caret and line break") << "x^y\nz" << " descr=\"x&#94;y^z\"";
        QTest::addRow("blanks at the ends") << " padded " << " descr=\" padded \"";
        QTest::addRow("reference-like") << "&#94;" << " descr=\"&amp;#94;\"";
    }
    void aliasesReadBack()
    {
        QFETCH(QString, description);
        QFETCH(QString, attribute);
        QTemporaryDir dir;
        const QString path = dir.filePath("aliases.klb");
        {
            TLibrary library(path);
            library.CreatePackage("P");
            TComponent* component = library.CreateComponent("C");
            component->AddPackage("P");
            component->AddAlias("Z", "", description, "");
            component->AddAlias("A", "1k", "", "P");
            QVERIFY(library.SaveToFile());
        }
        const QByteArray first = ReadAll(path);
        // Checks the raw file for the exact attribute of alias Z, so the escaping itself is tested
        // and not only the round trip.
        QVERIFY2(first.contains(("<alias name=\"Z\"" + attribute + "/>").toUtf8()), first.constData());
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        TComponent* component = library.FindComponent("C");
        QCOMPARE(component->AliasNames(), QStringList({"Z", "A"}));
        QCOMPARE(component->Alias("Z"), QStringList({"Z", "", description, ""}));
        QCOMPARE(component->Alias("A"), QStringList({"A", "1k", "", "P"}));
        QVERIFY(library.SaveToFile());
        QCOMPARE(ReadAll(path), first);
    }

    // A library saved before blanks were kept reads with the values it always gave, blanks
    // trimmed, its aliases in their order; the line-break text and the zero-size pad it holds
    // now read as they were written (once an empty text and a 0 x 2 mm pad). Saved again, it
    // reads back alike.
    void librarySavedBeforeReadsAlike()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("saved.klb");
        // The test works on a copy, because the SaveToFile calls below rewrite the file.
        QVERIFY(QFile::copy(Data("saved-1.7.6.klb"), path));
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        QCOMPARE(library.description, QString("Library with blanks"));
        QCOMPARE(Names(library.packages), QStringList({"ABC", "ZERO-PAD"}));
        QCOMPARE(library.FindPackage("ABC")->description, QString("Two lines \nwith blanks"));
        TPackage* zero = library.FindPackage("ZERO-PAD");
        QCOMPARE(zero->description, QString("Package with a leading blank"));
        QCOMPARE(Names(library.components), QStringList({"OSCILLATOR", "OSCILLATOR-SMD"}));
        TComponent* oscillator = library.FindComponent("OSCILLATOR");
        QCOMPARE(oscillator->description, QString("Oscillator"));
        QCOMPARE(library.FindComponent("OSCILLATOR-SMD")->description, QString("SMD oscillator"));
        // Aliases returns four strings per alias, in file order: OSC-B before OSC-A. "second "
        // keeps a trailing blank, and the multi-line description reads with real line breaks.
        QCOMPARE(oscillator->Aliases(), QStringList({"OSC-B", "", "second ", "", "OSC-A", "", "first\nline\nnext", ""}));

        QCOMPARE(zero->items.size(), 5);
        auto* pad = dynamic_cast<TGraphicsPadItem*>(zero->items.at(0));
        QVERIFY(pad);
        // The first pad reads as zero by zero, exactly as stored.
        QCOMPARE(pad->rect.size(), QSizeF(0, 0));
        auto* other = dynamic_cast<TGraphicsPadItem*>(zero->items.at(1));
        QVERIFY(other);
        // The second pad is compared in scene units, 2 mm wide and 1 mm high, within a tolerance
        // because the mm-to-scene conversion is not exact in floating point.
        QVERIFY(qAbs(other->rect.width() - 2 * TXmlFunc::sceneUnitsPerMm) < 1e-3);
        QVERIFY(qAbs(other->rect.height() - TXmlFunc::sceneUnitsPerMm) < 1e-3);
        auto* lineBreak = dynamic_cast<TGraphicsTextItem*>(zero->items.at(2));
        QVERIFY(lineBreak);
        QCOMPARE(lineBreak->text, QString("\n"));
        auto* twoLines = dynamic_cast<TGraphicsTextItem*>(zero->items.at(3));
        QVERIFY(twoLines);
        QCOMPARE(twoLines->text, QString(" two\nlines "));
        auto* refDes = dynamic_cast<TGraphicsLinkedTextItem*>(zero->items.at(4));
        QVERIFY(refDes);
        QCOMPARE(refDes->text, QString("<RefDes>"));
        // The RefDes placeholder in this file carries no alignment, so it reads as left-aligned.
        QCOMPARE(refDes->align, int(Qt::AlignLeft));

        // The first save may rewrite the file in the current form. Only the second save is
        // compared, against the first, to show that loading and saving settle.
        QVERIFY(library.SaveToFile());
        const QByteArray first = ReadAll(path);
        TLibrary again(path);
        QVERIFY(again.LoadFromFile());
        QVERIFY(again.SaveToFile());
        QCOMPARE(ReadAll(path), first);
    }

    void emptyDescriptionLeavesTheLibraryOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("e.klb");
        {
            TLibrary library(path);
            // The description is emptied so the writer has nothing to put in the header.
            library.description.clear();
            QVERIFY(library.SaveToFile());
        }
        // An empty description writes no description element at all.
        QVERIFY(!ReadAll(path).contains("<description>"));
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        // With no element in the file, the loaded library holds this default text rather than an
        // empty description.
        QCOMPARE(library.description, QString("Type library description here"));
    }

    // A name list keeps those components and every package any component uses.
    void nameListLimitsWhatIsWritten()
    {
        TLibrary library("x.klb");
        for (char const* name : {"A", "B", "C"})
            library.CreatePackage(name);
        library.CreateComponent("U")->AddPackage("A");
        library.CreateComponent("V")->AddPackage("B");
        QString text;
        QTextStream stream(&text);
        library.SaveToStreamXml(stream, {"U"});
        stream.flush();
        QVERIFY(text.contains("<package name=\"A\""));
        QVERIFY(text.contains("<package name=\"B\""));
        // C is used by no component and is dropped. B is kept although V is not listed, because V
        // uses it: the filter keeps packages used by any component, not only by listed ones.
        QVERIFY(!text.contains("<package name=\"C\""));
        QVERIFY(text.contains("<component name=\"U\""));
        QVERIFY(!text.contains("<component name=\"V\""));

        // With no component using a package, the list keeps every package.
        TLibrary unassigned("y.klb");
        unassigned.CreatePackage("P");
        unassigned.CreateComponent("W");
        // The library has packages but no component uses any of them, so the name list keeps every
        // package.
        QVERIFY(Index(unassigned, {"W"}).contains("<package name=\"P\""));
    }

    void embeddedLibraryStopsAtItsEnd()
    {
        TLibrary source("x.klb");
        source.CreatePackage("P");
        source.CreateComponent("C")->AddPackage("P");
        // The library is embedded in a larger stream, between a "<project>" line and an "<after/>"
        // line.
        QString text = "<project>\n";
        QTextStream out(&text);
        // QTextStream on a string starts at position 0. Seeking to the end makes the library text
        // append instead of overwriting "<project>".
        out.seek(text.size());
        source.SaveToStreamXml(out, QStringList());
        out << "<after/>\n";
        out.flush();

        QTextStream in(&text);
        // The first readLine consumes "<project>". The second yields the library's opening line,
        // which LoadFromStreamXml takes as the line already read.
        QString line = in.readLine();
        line = in.readLine();
        // An empty path: everything comes from the stream.
        TLibrary library("");
        QVERIFY(library.LoadFromStreamXml(line, &in));
        QCOMPARE(library.ComponentNames(), QStringList({"C"}));
        // The component's package pointer must resolve to the package object the library built,
        // not to a separate copy.
        QCOMPARE(library.components.first()->FindPackage("P"), library.packages.value(0));
        // The reader stops right after the library's end, leaving the next line of the enclosing
        // stream unread.
        QCOMPARE(in.readLine(), QString("<after/>"));
    }

    void contentIndexFillsTheLists()
    {
        QTemporaryDir dir;
        const QString path = SavedGenerated(dir, 12);
        TLibrary library(path);
        TLibraryContent content;
        QVERIFY(library.LoadContentFromFile(content));
        QVERIFY(library.packages.isEmpty());
        QVERIFY(library.components.isEmpty());
        QCOMPARE(content.PackageCount(), 12);
        QCOMPARE(content.ComponentCount(), 12);
        QCOMPARE(content.componentAliases.size(), 12);
        QCOMPARE(content.componentAliases.first().size(), 4);
        QCOMPARE(content.componentPackages.value(3), QStringList({"PKG_00003"}));
        // The index-only read still fills the library description from the header.
        QCOMPARE(library.description, QString("Generated\nlibrary"));
    }

    void format4TextIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.klb");
        QByteArray bytes = ReadAll(Data("hand.klb"));
        // Rewrites only the header of the hand-written file to claim format 4, leaving the rest as
        // it was.
        bytes.replace("<library format=\"6\">", "<library format=\"4\">");
        WriteAll(path, bytes);
        TLibrary library(path);
        // The full load refuses the file, builds nothing and leaves an error text.
        QVERIFY(!library.LoadFromFile());
        QVERIFY(library.packages.isEmpty());
        QVERIFY(!library.ErrorString().isEmpty());
        TLibraryContent content;
        // Reading the index of the same file counts as success but yields no packages and no
        // components.
        QVERIFY(library.LoadContentFromFile(content));
        QCOMPARE(content.PackageCount(), 0);
        QCOMPARE(content.ComponentCount(), 0);
    }

    void loadOneComponentByAlias()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hand.klb");
        QVERIFY(QFile::copy(Data("hand.klb"), path));
        TLibrary library(path);
        // An empty string means success. The alias LM2904 leads to component LM358, and only the
        // package it uses, SO8, is loaded (not R0805).
        QCOMPARE(library.LoadOneComponent("LM2904", "hand"), QString());
        QCOMPARE(library.ComponentNames(), QStringList({"LM358"}));
        QCOMPARE(library.PackageNames(), QStringList({"SO8"}));
        QCOMPARE(library.components.first()->refDes, QString("DA"));
        QCOMPARE(library.components.first()->PinCount(), 8);

        TLibrary other(path);
        // An unknown name and a file that does not exist are reported with different messages, and
        // the failed search builds no packages.
        QCOMPARE(other.LoadOneComponent("missing", "hand"), QString("Component not found in the library!"));
        QVERIFY(other.packages.isEmpty());
        TLibrary none(dir.filePath("none.klb"));
        QCOMPARE(none.LoadOneComponent("R", "none"), QString("Error opening the library!"));
    }

    // Every cut of a library file, inside its index or its body, loads nothing and says so.
    void truncatedTextLoadsNothing()
    {
        QTemporaryDir dir;
        const QByteArray whole = ReadAll(Data("hand.klb"));
        const QString path = dir.filePath("cut.klb");
        const QList<QByteArray> lines = whole.split('\n');
        // The index of the "</content>" line marks where the index ends in the hand-written file.
        const int indexEnd = lines.indexOf("</content>");
        // Splitting a text that ends in "\n" leaves an empty last element, so keep = lines.size()
        // - 1 would be the whole file. The loop stops one line short of that and covers every cut
        // from three lines up to a missing last line.
        for (int keep = 3; keep < lines.size() - 1; ++keep) {
            // The trailing "\n" makes each cut end on a whole line.
            WriteAll(path, lines.mid(0, keep).join('\n') + '\n');
            TLibrary library(path);
            QVERIFY2(!library.LoadFromFile(), qPrintable(QString::number(keep)));
            QVERIFY(library.packages.isEmpty());
            QVERIFY(library.components.isEmpty());
            QCOMPARE(library.packagesNode.childCount(), 0);
            QVERIFY(!library.ErrorString().isEmpty());
            TLibraryContent content;
            QCOMPARE(library.LoadContentFromFile(content), keep >= indexEnd);
            QCOMPARE(content.PackageCount(), keep >= indexEnd ? 2 : 0);
        }
    }

    void abortedLoadIsNoSuccess()
    {
        QTemporaryDir dir;
        const QString path = SavedGenerated(dir, 12);
        TLibrary library(path);
        bool abort = false;
        QList<int> progress;
        // The loader emits a percentage while reading and checks the flag. Here the flag is raised
        // once a signal reaches 20, so the load stops right after that signal.
        connect(&library, &TLibrary::sigLoadStatus, [&](quint8 percent) {
            progress << percent;
            abort = percent >= 20;
        });
        // The loader logs this debug message on abort. Declaring it expected keeps it from being
        // reported as unexpected output.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Read library aborted - " + path));
        QVERIFY(!library.LoadFromFile(&abort));
        // With 12 packages and 12 components (24 elements), the second signal is 5 × 100 / 24 = 20
        // after truncation, so exactly two signals arrive before the abort.
        QCOMPARE(progress, QList<int>({0, 20}));
        QVERIFY(library.packages.isEmpty());
        QCOMPARE(library.ErrorString(), QString("Loading the library was aborted."));
    }

    void progressEveryFifthElement()
    {
        QTemporaryDir dir;
        const QString path = SavedGenerated(dir, 8);
        TLibrary library(path);
        QList<int> progress;
        connect(&library, &TLibrary::sigLoadStatus, [&](quint8 percent) { progress << percent; });
        QVERIFY(library.LoadFromFile());
        // With 8 packages and 8 components (16 elements), the values fit a signal at element 0 and
        // element 5 of each list: 0, then 5 × 100 / 16 = 31, then 8 × 100 / 16 = 50, then 13 × 100
        // / 16 = 81.
        QCOMPARE(progress, QList<int>({0, 31, 50, 81}));
    }

    void indexWithoutElementBuildsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("i.klb");
        QByteArray bytes = ReadAll(Data("hand.klb"));
        // Adds an index entry, GHOST, that has no package element in the body.
        bytes.replace("<package name=\"R0805\"/>\n</packages>\n<components>", "<package name=\"R0805\"/>\n<package name=\"GHOST\"/>\n</packages>\n<components>");
        WriteAll(path, bytes);
        TLibrary library(path);
        QVERIFY(library.LoadFromFile());
        // The load still succeeds, and only packages with an element are built, so GHOST is
        // missing.
        QCOMPARE(library.PackageNames(), QStringList({"R0805", "SO8"}));
    }
};

// main builds a TApplication itself before the test object, since the slots rely on
// TApplication::Instance().
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestLibraryTextFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_libraryTextFile.moc"
