/*
 * Checks the tool table: for each tool number, the display name from ToolStr and the default
 * hotkey from ToolDefHotkey, with empty strings required for gaps in the numbering and for any int
 * outside the table. Further tests require every non-empty default, apart from four descriptive
 * ones, to parse as a single portable QKeySequence that prints back unchanged. One test pins a
 * Cyrillic letter inside an English name. Another switches TApplication to Russian to show that
 * names are translated while hotkeys stay fixed. main builds the TApplication that this language
 * test reaches through Instance.
 */
#include "application/Selvane.h"
#include "application/TApplication.h"

#include <QKeySequence>
#include <QtTest>

namespace {

// Each data row is tagged with the tool number. The name is read as UTF-8 so that the non-Latin
// letter in tool 41 survives; the hotkey is read as Latin-1.
void Row(int tool, const char* name, const char* hotkey)
{
    QTest::addRow("%d", tool) << tool << QString::fromUtf8(name) << QString::fromLatin1(hotkey);
}

// Defaults that describe fixed bindings rather than key sequences.
bool IsDescription(const QString& hotkey)
{
    // These are the four defaults that the description count in defaultsArePortableKeySequences
    // expects: tools 36, 37 and 45 with "...", and tool 46 with its mouse binding.
    return hotkey.contains(QLatin1String("...")) || hotkey == QLatin1String("Shift+LeftMouse");
}

} // namespace

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hotkey");
        // One key may serve several tools: P for 5, 11, 17 and 19; W for 9 and 15; V for 20 and
        // 40; B for 7 and 53; Tab for 38 and 44. Duplicates are therefore expected in the table.
        Row(1, "Line", "L");
        Row(2, "Rectangle", "");
        Row(3, "Arc", "");
        Row(4, "Ellipse", "");
        Row(5, "Pad", "P");
        Row(6, "Packaging wizard", "");
        Row(7, "Bus", "B");
        Row(8, "Bus Entry", "E");
        Row(9, "Wire", "W");
        Row(10, "Copper Pour", "");
        Row(11, "Pin", "P");
        Row(12, "Pin Array", "");
        Row(13, "Text", "T");
        Row(14, "Polygon", "");
        Row(15, "Net", "W");
        Row(16, "Net Label", "N");
        Row(17, "Component", "P");
        Row(19, "Package", "P");
        Row(20, "Power Port", "V");
        Row(21, "Ground Port", "G");
        Row(22, "Signal Port", "S");
        Row(23, "Via", "");
        Row(26, "Board Outline", "");
        Row(28, "Meander", "");
        Row(30, "Net Tie", "");
        Row(31, "Milling", "");
        Row(32, "Capture Packages", "Q");
        Row(33, "Non-Plated Hole", "");
        Row(34, "Keepout Polygon", "");
        Row(36, "Width of Selected Sections", "1, 2, ... , 0");
        Row(37, "Segment Width: (0.1 mm, 0.2 mm, ... , 1.0 mm", "Shift+(1, 2, ... , 0)");
        Row(38, "Next Layer", "Tab");
        Row(39, "Previous Layer", "Shift+Tab");
        Row(40, "Add Via", "V");
        Row(41, "Auto \u0421ompletion", "F");
        Row(42, "Direction", "Space");
        Row(43, "Delete the Last Section", "Backspace");
        Row(44, "Side", "Tab");
        Row(45, "Line Width: 0.1 mm, 0.2 mm, ... , 0 (abris)", "1, 2, ... , 0");
        Row(46, "Arc Node", "Shift+LeftMouse");
        Row(47, "Pin Manager", "M");
        Row(48, "Move to the left", "Left");
        Row(49, "Move to the right", "Right");
        Row(50, "Move to the up", "Up");
        Row(51, "Move to the down", "Down");
        Row(52, "Italic", "I");
        Row(53, "Bold", "B");
        Row(65, "New", "Ctrl+N");
        Row(66, "Open", "Ctrl+O");
        Row(67, "Save", "Ctrl+S");
        Row(68, "Save All", "Ctrl+Shift+S");
        Row(69, "Print", "Ctrl+P");
        Row(75, "Undo", "Ctrl+Z");
        Row(76, "Redo", "Ctrl+Y");
        Row(77, "Cut", "Ctrl+X");
        Row(78, "Copy", "Ctrl+C");
        Row(79, "Paste", "Ctrl+V");
        Row(80, "Rotate Right", "R");
        Row(81, "Rotate Left", "Ctrl+R");
        Row(82, "Mirror Vertically", "");
        Row(83, "Mirror Horizontally", "");
        Row(88, "Select all", "Ctrl+A");
        Row(89, "Find", "Ctrl+F");
        Row(95, "Grids", "Ctrl+G");
        // "Num++" and "Num+-" are portable text for the keypad plus and minus. The last check in
        // defaultsArePortableKeySequences confirms the first of them.
        Row(96, "Zoom In", "Num++");
        Row(97, "Zoom Out", "Num+-");
        Row(98, "Minimal Mode", "F5");
        Row(99, "General Mode", "F6");
        Row(100, "Mode Components", "F7");
        Row(101, "Mode Nets", "F8");
        Row(102, "Mode Errors", "F9");
        Row(103, "Mode Title Block", "F10");
        Row(105, "View to the Left", "Shift+Left");
        Row(106, "View to the Right", "Shift+Right");
        Row(107, "View to the Up", "Shift+Up");
        Row(108, "View to the Down", "Shift+Down");
        Row(113, "Left Tab", "F2");
        Row(114, "Right Tab", "F3");
        Row(115, "Previous Tab", "F4");
        // Numbers skipped by the table give an empty name and an empty hotkey.
        for (int unused : {0, 18, 24, 25, 27, 29, 35, 54, 60, 64, 70, 74, 84, 87, 90, 94, 104, 109, 112})
            QTest::addRow("unused %d", unused) << unused << QString() << QString();
        // Values past the last tool, negatives, 65535 and the smallest int must also give empty
        // strings. The smallest int is written as -2147483647 - 1 because the literal 2147483648
        // does not fit in int.
        for (int outside : {116, 120, -1, 65535, -2147483647 - 1})
            QTest::addRow("outside %d", outside) << outside << QString() << QString();
    }
    void table()
    {
        QFETCH(int, tool);
        QFETCH(QString, name);
        QFETCH(QString, hotkey);
        // Tool(tool) converts any int, including values outside the enum, so the lookups
        // themselves face the out-of-range cases.
        QCOMPARE(Selvane::ToolStr(Selvane::Tool(tool)), name);
        QCOMPARE(Selvane::ToolDefHotkey(Selvane::Tool(tool)), hotkey);
    }

    // Every default is a portable key sequence that reads back unchanged, or one of the
    // descriptions of fixed bindings; every tool with a default has a name.
    void defaultsArePortableKeySequences()
    {
        int descriptions = 0;
        // The loop runs from 0 to ToolLast inclusive. Tools without a default are skipped; every
        // other tool must have a name.
        for (int tool = 0; tool <= Selvane::ToolLast; ++tool) {
            const QString hotkey = Selvane::ToolDefHotkey(Selvane::Tool(tool));
            if (hotkey.isEmpty())
                continue;
            QVERIFY2(!Selvane::ToolStr(Selvane::Tool(tool)).isEmpty(), qPrintable(QString::number(tool)));
            if (IsDescription(hotkey)) {
                ++descriptions;
                continue;
            }
            // Parsing as PortableText and printing back must give exactly one key and the
            // identical text. For example, "Ctrl+Shift+S" round-trips, but a string Qt rewrites,
            // such as one with the modifiers in another order, would fail.
            const QKeySequence sequence = QKeySequence::fromString(hotkey, QKeySequence::PortableText);
            QCOMPARE(sequence.count(), 1);
            QCOMPARE(sequence.toString(QKeySequence::PortableText), hotkey);
        }
        QCOMPARE(descriptions, 4);
        QCOMPARE(QKeySequence::fromString("Num++", QKeySequence::PortableText)[0],
                 int(Qt::KeypadModifier) | Qt::Key_Plus);
    }

    void nameOfAutoCompletionHasCyrillicEs()
    {
        const QString name = Selvane::ToolStr(Selvane::ToolAutoCompletion);
        // Index 5 is the first letter after "Auto ", and it must be the Cyrillic capital rather
        // than a Latin C.
        QCOMPARE(name.at(5), QChar(0x0421));
        QVERIFY(!name.contains('C'));
    }

    // Names are translated in the context QObject; default keys never are.
    void russianNamesKeepKeys()
    {
        auto* app = TApplication::Instance();
        // Names are collected while Russian is active. The switch back then lets the loop below
        // compare each one with its English form.
        app->SetLanguage(true);
        QCOMPARE(Selvane::ToolStr(Selvane::ToolSave), QCoreApplication::translate("QObject", "Save"));
        QCOMPARE(Selvane::ToolStr(Selvane::ToolSave), QString::fromUtf8("Сохранить"));
        QCOMPARE(Selvane::ToolDefHotkey(Selvane::ToolSave), QString("Ctrl+S"));
        QStringList russian;
        for (int tool = 0; tool <= Selvane::ToolLast; ++tool)
            russian << Selvane::ToolStr(Selvane::Tool(tool));
        app->SetLanguage(false);

        // The catalogue has every name, the odd ones included.
        for (int tool = 0; tool <= Selvane::ToolLast; ++tool) {
            const QString english = Selvane::ToolStr(Selvane::Tool(tool));
            if (!english.isEmpty())
                QVERIFY2(russian.at(tool) != english, qPrintable(english));
            else
                QVERIFY(russian.at(tool).isEmpty());
        }
    }
};

int main(int argc, char** argv)
{
    // A TApplication is built in place of the QtTest main macro, so that its language switching is
    // available to the tests.
    TApplication app(argc, argv);
    TestTools test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tools.moc"
