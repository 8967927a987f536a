/*
 * Checks TObject as a tree node: a new object carries its name as the node label, an empty
 * description, no UserRole data and no parents. Deleting a child object removes only its own node
 * from the parent's tree item, and qt_metacast finds both the TObject and the TXmlFunc base.
 */
#include "objects/library/TObject.h"

#include <QtTest>

#include <memory>

class TestObject : public QObject
{
    Q_OBJECT
private slots:
    void freshObject()
    {
        TObject object("Lib");
        QCOMPARE(object.treeItem.text(0), QString("Lib"));
        QVERIFY(object.description.isEmpty());
        QVERIFY(!object.treeItem.data(0, Qt::UserRole).isValid());
        // No UserRole data is set, so the invalid QVariant converts to an empty string.
        QCOMPARE(object.treeItem.data(0, Qt::UserRole).toString(), QString());
        QVERIFY(object.treeItem.toolTip(0).isEmpty());
        QVERIFY(!object.treeItem.parent());
        QVERIFY(!object.parent());
        QCOMPARE(object.treeItem.type(), int(QTreeWidgetItem::Type));
    }

    void emptyName()
    {
        TObject object(QString{});
        QCOMPARE(object.treeItem.text(0), QString());
    }

    void deletingChildDetachesOnlyItsNode()
    {
        TObject parent("parent");
        auto* first = new TObject("first");
        auto second = std::make_unique<TObject>("second");
        auto* third = new TObject("third");
        parent.treeItem.addChild(&first->treeItem);
        parent.treeItem.addChild(&second->treeItem);
        parent.treeItem.addChild(&third->treeItem);

        // Destroying the middle child removes only its node; first and third stay in their order.
        second.reset();
        QCOMPARE(parent.treeItem.childCount(), 2);
        QCOMPARE(parent.treeItem.child(0), &first->treeItem);
        QCOMPARE(parent.treeItem.child(1), &third->treeItem);
        delete first;
        delete third;
        QCOMPARE(parent.treeItem.childCount(), 0);
    }

    void metaCast()
    {
        TObject object("x");
        QCOMPARE(object.qt_metacast("TObject"), static_cast<void*>(&object));
        // The cast to TXmlFunc returns the address of that base subobject, which need not equal
        // &object.
        QCOMPARE(object.qt_metacast("TXmlFunc"), static_cast<void*>(static_cast<TXmlFunc*>(&object)));
    }
};

QTEST_MAIN(TestObject)
#include "tst_object.moc"
