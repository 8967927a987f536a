/*
 * Tests the bend point of a two-segment trace between p1 and p2. In the 135-degree form, one
 * segment is a 45-degree diagonal and the other is horizontal or vertical; the flag puts the
 * diagonal at p1. In the 90-degree form, the flag makes the vertical segment start at p1.
 */
#include "graphics/board/FuncTrace.h"

#include <QtTest>

class TestFuncTrace : public QObject
{
    Q_OBJECT
private slots:
    void midPoint_0_135_data()
    {
        QTest::addColumn<QPointF>("p2");
        QTest::addColumn<bool>("diagonalFirst");
        QTest::addColumn<QPointF>("bend");
        // Going from (0, 0) to (10, 4), the diagonal covers the smaller offset of 4 on both axes,
        // and the remaining 6 is straight.
        QTest::addRow("right, diagonal first") << QPointF(10, 4) << true << QPointF(4, 4);
        QTest::addRow("right, straight first") << QPointF(10, 4) << false << QPointF(6, 0);
        QTest::addRow("left, diagonal first") << QPointF(-10, 4) << true << QPointF(-4, 4);
        QTest::addRow("left, straight first") << QPointF(-10, 4) << false << QPointF(-6, 0);
        // Here dy is the larger offset, so the straight part is vertical: 5 units up, then a
        // diagonal of 3.
        QTest::addRow("up, diagonal first") << QPointF(3, -8) << true << QPointF(3, -3);
        QTest::addRow("up, straight first") << QPointF(3, -8) << false << QPointF(0, -5);
        QTest::addRow("down, diagonal first") << QPointF(3, 10) << true << QPointF(3, 3);
        QTest::addRow("down, straight first") << QPointF(3, 10) << false << QPointF(0, 7);
        QTest::addRow("square, diagonal first") << QPointF(5, 5) << true << QPointF(5, 5);
        // Equal offsets need no straight part, so the bend falls on p2 when the diagonal comes
        // first and on p1 otherwise.
        QTest::addRow("square, straight first") << QPointF(5, 5) << false << QPointF(0, 0);
        QTest::addRow("same point, diagonal first") << QPointF(0, 0) << true << QPointF(0, 0);
    }
    void midPoint_0_135()
    {
        QFETCH(QPointF, p2);
        QFETCH(bool, diagonalFirst);
        QFETCH(QPointF, bend);
        QCOMPARE(FuncTrace::MidPoint_0_135(QPointF(0, 0), p2, diagonalFirst), bend);
    }

    void midPoint_0_135FromAnotherStart()
    {
        // Equal points give p2 with the flag set and p1 with it clear.
        QCOMPARE(FuncTrace::MidPoint_0_135(QPointF(7, 2), QPointF(7, 2), true), QPointF(7, 2));
        // From (10, 10) to (20, 14) the diagonal covers 4, so the bend is at (14, 14).
        QCOMPARE(FuncTrace::MidPoint_0_135(QPointF(10, 10), QPointF(20, 14), true), QPointF(14, 14));
    }

    void midPoint_0_90()
    {
        // With the flag set, the trace first runs vertically from (1, 2) to (1, 9).
        QCOMPARE(FuncTrace::MidPoint_0_90(QPointF(1, 2), QPointF(5, 9), true), QPointF(1, 9));
        QCOMPARE(FuncTrace::MidPoint_0_90(QPointF(1, 2), QPointF(5, 9), false), QPointF(5, 2));
    }
};

QTEST_GUILESS_MAIN(TestFuncTrace)
#include "tst_funcTrace.moc"
