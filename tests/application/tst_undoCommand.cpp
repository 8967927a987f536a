#include "application/TUndoCommand.h"

#include <QtTest>

class TestUndoCommand : public QObject
{
    Q_OBJECT
private slots:
    // Runs first: the process is fresh, so the counter has not moved yet.
    void serialsCountFrom1001InFreshProcess()
    {
        TUndoCommand first;
        auto* child = new TUndoCommand(&first); // owned by first
        TUndoCommand third;
        QCOMPARE(first.serial, 1001);
        QCOMPARE(child->serial, 1002);
        QCOMPARE(third.serial, 1003);
    }

    void newCommandHasNoFlagsAndLaterSerial()
    {
        TUndoCommand a;
        TUndoCommand b;
        QCOMPARE(a.flags, quint16(0));
        QVERIFY(b.serial > a.serial);
    }
};

QTEST_GUILESS_MAIN(TestUndoCommand)
#include "tst_undoCommand.moc"
