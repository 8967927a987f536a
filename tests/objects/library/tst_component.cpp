/*
 * Tests TComponent: its parts and pins, package assignations and how they map pins to pads,
 * aliases and the package lists they carry, tree-item state, copying, and the status value
 * UpdateStatus computes. Each test builds its objects on the stack or with the ComponentFixture
 * helpers, which add packages and components to a local TLibrary that then holds them. main
 * creates the TApplication before running the slots, and QtTest runs initTestCase, which loads the
 * fonts, before any other slot whatever its place in the class. Status values are compared as raw
 * integers, so the expected numbers in status_data and elsewhere are bound to the layout of
 * TComponent's status.
 */
#include "ComponentFixture.h"

#include "application/TApplication.h"
#include <memory>
#include "objects/library/TPackageAssignation.h"
#include "graphics/schematic/TGraphicsPartItem.h"
#include "graphics/board/TGraphicsPadItem.h"
#include "graphics/board/TGraphicsPackageItem.h"

#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace ComponentFixture;

// Each private slot is one QtTest case; the *_data slots feed rows to the slot of the same name
// without the suffix.
class TestComponent : public QObject
{
    Q_OBJECT
private slots:
    // A footprint placed for a part shows the pin names its component assigns to the pads.
    void placedFootprintPadsShowAssignedPinNames()
    {
        // The path only names the library here; this test never saves or loads it.
        TLibrary library("/tmp/lib.klb");
        TPackage* package = ComponentFixture::AddPackage(library, "SO8", {"1", "2", "3"});
        TComponent* component = ComponentFixture::AddComponent(library, "7400");
        ComponentFixture::AddPart(*component, {"1", "2"});
        // Pin 1 is wired to pad 1 and pin 2 to pad 3, so pad 2 gets no pin; the expected list
        // below traces this as "1=P1", "2=" and "3=P2", using the "P"+number pin names that Pin
        // gives by default.
        auto* assignation = new TPackageAssignation(component, "SO8");
        assignation->ConnectPad("1", "1");
        assignation->ConnectPad("2", "3");
        component->AddPackageAssignation(assignation);

        // The part item only carries the component's name; the expected pad names show the package
        // item finds the "7400" component and its assignation through that name.
        TGraphicsPartItem part;
        part.componentName = "7400";
        // The unique_ptr takes ownership of the package item that CreatePackageItem returns, so
        // the item is deleted at the end of the test.
        std::unique_ptr<TGraphicsPackageItem> item(package->CreatePackageItem(&part));
        QStringList names;
        for (TGraphicsPadItem* pad : item->PadItems(true))
            names << pad->number + "=" + pad->name;
        QCOMPARE(names, (QStringList{"1=P1", "2=", "3=P2"}));
    }

    void initTestCase()
    {
        QVERIFY(TApplication::Instance()->LoadFonts());
    }

    void newComponent()
    {
        TComponent component("LM358");
        // A new component names its tree item after itself and tags it "Component" under
        // Qt::UserRole, the tag the alias test checks as "Alias" for child nodes.
        QCOMPARE(component.treeItem.text(0), QString("LM358"));
        QCOMPARE(component.treeItem.data(0, Qt::UserRole).toString(), QString("Component"));
        QCOMPARE(int(component.status), 0x83);
        QVERIFY(component.parts.isEmpty());
        QVERIFY(component.assignations.isEmpty());
        QVERIFY(component.AliasNames().isEmpty());
        QVERIFY(!component.library);
        QVERIFY(component.refDes.isNull());
        QVERIFY(component.value.isNull());
        QVERIFY(!component.open);
        QVERIFY(!component.active);
        QVERIFY(!component.treeItem.icon(0).isNull());
        // Updating the status of an untouched component gives the same value as the constructor,
        // matching the "new" row of status_data.
        QCOMPARE(int(component.UpdateStatus()), 0x83);
    }

    void baseName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        // BaseName drops everything from the '@' on, so "LM358@2" gives "LM358" and "@1" gives an
        // empty name.
        QTest::addRow("clash") << "LM358@2" << "LM358";
        QTest::addRow("plain") << "LM358" << "LM358";
        QTest::addRow("only number") << "@1" << "";
        QTest::addRow("empty") << "" << "";
    }

    void baseName()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(TComponent(name).BaseName(), base);
    }

    void parts()
    {
        TComponent component("U");
        // An unnamed part is named by its position: the third part gets "Part 3" even though the
        // second was named "Gate".
        QCOMPARE(component.CreatePart(QString())->Name(), QString("Part 1"));
        QCOMPARE(component.CreatePart("Gate")->Name(), QString("Gate"));
        TPart* third = component.CreatePart(QString());
        QCOMPARE(third->Name(), QString("Part 3"));
        QCOMPARE(third->component, &component);
        QCOMPARE(component.PartNames(), (QStringList{"Part 1", "Gate", "Part 3"}));
        QCOMPARE(component.FindPart("Gate"), component.PartAt(1));
        // Part lookup by name is case-sensitive.
        QVERIFY(!component.FindPart("gate"));
        QVERIFY(!component.PartAt(-1));
        QVERIFY(!component.PartAt(3));

        auto* inserted = new TPart(nullptr, "Power");
        // Index 3 equals the count, so the part is appended and is given this component as its
        // owner.
        component.InsertPart(3, inserted);
        QCOMPARE(component.PartAt(3), inserted);
        QCOMPARE(inserted->component, &component);
        // Inserting a part the component already holds, or at an index above the count, leaves the
        // list as it was, so the size stays 4.
        component.InsertPart(0, inserted); // already held
        component.InsertPart(6, new TPart(nullptr, "Far")); // above the count: not taken
        QCOMPARE(component.parts.size(), 4);
        QVERIFY(!component.DeletePart("Nothing"));
        // After "Gate" goes the parts are "Part 1", "Part 3", "Power", so index 3 is out of range
        // and index 2 removes "Power".
        QVERIFY(component.DeletePart("Gate"));
        QVERIFY(!component.DeletePart(3));
        QVERIFY(component.DeletePart(2));
        QCOMPARE(component.PartNames(), (QStringList{"Part 1", "Part 3"}));
    }

    void lastPartIsKeptByName()
    {
        TComponent component("U");
        component.CreatePart(QString());
        // Deleting by name refuses to remove the only part, while deleting by index removes it.
        QVERIFY(!component.DeletePart("Part 1"));
        QCOMPARE(component.parts.size(), 1);
        QVERIFY(component.DeletePart(0));
        QVERIFY(component.parts.isEmpty());
    }

    void pins()
    {
        TComponent component("U");
        AddPart(component, {"1", "2"});
        AddPart(component, {"3", "2"});
        // Pins are counted over all parts, duplicates included: two parts of two pins give 4
        // although number "2" appears twice.
        QCOMPARE(component.PinCount(), 4);
        // PinAtNumber returns the first pin with the number in part order, so "2" finds the first
        // part's second pin.
        QCOMPARE(component.PinAtNumber("2"), component.PartAt(0)->GraphicsPinItems().at(1));
        QCOMPARE(component.PinAtNumber("3"), component.PartAt(1)->GraphicsPinItems().at(0));
        QVERIFY(!component.PinAtNumber("4"));
    }

    void addPackage()
    {
        TLibrary library("/tmp/a.klb");
        AddPackage(library, "SO8", {});
        TComponent* component = AddComponent(library, "U");
        // A package name the library does not hold adds no assignation, while the same known name
        // added twice gives two assignations.
        component->AddPackage("DIP8");
        QVERIFY(component->assignations.isEmpty());
        component->AddPackage("SO8");
        component->AddPackage("SO8");
        QCOMPARE(component->PackageNames(), (QStringList{"SO8", "SO8"}));
        QCOMPARE(component->assignations.at(0)->component, component);
        QCOMPARE(component->FindPackage("SO8"), library.FindPackage("SO8"));
        QVERIFY(!component->FindPackage("DIP8"));
    }

    // Asking for the packages never changes the component.
    void packagesIsAQuestion()
    {
        TLibrary library("/tmp/a.klb");
        TPackage* dip = AddPackage(library, "DIP8", {});
        TComponent* component = AddComponent(library, "U");
        // This assignation names "SO8", which the library lacks: PackageNames and HasPackage still
        // see it by name, but Packages and FindPackage return only packages found in the library.
        component->AddPackageAssignation(new TPackageAssignation(nullptr, "SO8"));
        component->AddPackage("DIP8");
        QCOMPARE(component->Packages(), (QList<TPackage*>{dip}));
        QCOMPARE(component->PackageNames(), (QStringList{"SO8", "DIP8"}));
        QVERIFY(component->HasPackage("SO8"));
        QVERIFY(!component->FindPackage("SO8"));
    }

    void setLibraryName()
    {
        TLibrary library("/tmp/a.klb");
        TPackage* dip = AddPackage(library, "DIP8", {});
        TPackage* other = AddPackage(library, "SO8", {});
        TComponent* component = AddComponent(library, "U");
        component->AddPackage("DIP8");
        // The library name is passed to the packages the component is assigned to; the unassigned
        // "SO8" keeps a null name.
        component->SetLibraryName("Linear");
        QCOMPARE(component->libraryName, QString("Linear"));
        QCOMPARE(dip->libraryName, QString("Linear"));
        QVERIFY(other->libraryName.isNull());
    }

    void packageTextsOfAliases_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Rename rows change only entries equal to the old name, so "SOT23-5" stays, and they keep
        // empty entries.
        QTest::addRow("rename whole entries") << true << "SOT23-5; SOT23" << "SOT23-5; SOT-23";
        QTest::addRow("rename only") << true << "SOT23" << "SOT-23";
        QTest::addRow("rename keeps empty entries") << true << "SOT23; ; SC70" << "SOT-23; ; SC70";
        // Delete rows remove every matching entry from the alias text and drop empty entries,
        // leaving an empty text when nothing remains.
        QTest::addRow("delete") << false << "SOT23; SOT23-5; SC70" << "SOT23-5; SC70";
        QTest::addRow("delete only") << false << "SOT23" << "";
        QTest::addRow("delete drops empty entries") << false << "SC70; ; SOT23" << "SC70";
    }

    void packageTextsOfAliases()
    {
        QFETCH(bool, rename);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TLibrary library("/tmp/a.klb");
        AddPackage(library, "SOT23", {});
        TComponent* component = AddComponent(library, "U");
        component->AddPackage("SOT23");
        component->AddPackage("SOT23");
        component->AddAlias("A", "1", "d", before);
        if (rename) {
            component->RenamePackageAssignation("SOT23", "SOT-23");
            // Of the two "SOT23" assignations only the first is renamed or deleted, as
            // PackageNames shows.
            QCOMPARE(component->PackageNames(), (QStringList{"SOT-23", "SOT23"}));
        } else {
            component->DeletePackageAssignation("SOT23");
            QCOMPARE(component->PackageNames(), QStringList{"SOT23"});
        }
        QCOMPARE(component->Alias("A").at(3), after);
    }

    void removeAssignations()
    {
        TComponent component("U");
        component.AddPackageAssignation(new TPackageAssignation(nullptr, "A"));
        component.AddPackageAssignation(new TPackageAssignation(nullptr, "B"));
        component.AddAlias("X", "", "", "A; B");
        // RemovePackageAssignation hands the assignation to the caller and, unlike
        // DeletePackageAssignation, leaves the alias text untouched; a second call for the same
        // name returns null.
        std::unique_ptr<TPackageAssignation> taken(component.RemovePackageAssignation("A"));
        QCOMPARE(taken->package, QString("A"));
        QVERIFY(!component.RemovePackageAssignation("A"));
        QCOMPARE(component.Alias("X").at(3), QString("A; B"));
        // RemovePackageAssignations empties the list and returns the assignations, which the
        // caller must delete.
        QList<TPackageAssignation*> rest = component.RemovePackageAssignations();
        QCOMPARE(rest.size(), 1);
        QVERIFY(component.assignations.isEmpty());
        qDeleteAll(rest);
    }

    void aliases()
    {
        TComponent component("U");
        // SetAlias ignores a list of fewer than four fields or one with an empty name; with an
        // existing name it replaces that alias's fields.
        component.SetAlias({"A", "1", "2"});
        QVERIFY(component.AliasNames().isEmpty());
        component.SetAlias({"", "1", "2", "3"});
        QVERIFY(component.AliasNames().isEmpty());
        component.AddAlias("A", "10k", "first", "");
        component.AddAlias("B", "20k", "second", "");
        component.SetAlias({"A", "11k", "changed", "X"});
        QCOMPARE(component.AliasNames(), (QStringList{"A", "B"}));
        QCOMPARE(component.Alias("A"), (QStringList{"A", "11k", "changed", "X"}));
        QVERIFY(component.Alias("C").isEmpty());

        // Each alias has a child tree node, tagged "Alias", whose second column shows the alias
        // value.
        QTreeWidgetItem* node = component.treeItem.child(0);
        QCOMPARE(node->data(0, Qt::UserRole).toString(), QString("Alias"));
        QCOMPARE(node->text(1), QString("11k"));
        QVERIFY(!node->icon(0).isNull());

        // Renaming onto a name already in use is allowed and leaves two aliases named "A";
        // DeleteAlias then removes the first, so the remaining "A" is the old "B" with "20k".
        component.RenameAlias("B", "A");
        QCOMPARE(component.AliasNames(), (QStringList{"A", "A"}));
        QVERIFY(component.HasAlias("A"));
        QVERIFY(!component.HasAlias("B"));
        component.DeleteAlias("A");
        QCOMPARE(component.Alias("A").at(1), QString("20k"));
        component.ClearAliases();
        QVERIFY(component.AliasNames().isEmpty());
        QCOMPARE(component.treeItem.childCount(), 0);
    }

    void setAliases()
    {
        TComponent component("U");
        component.AddAlias("Old", "", "", "");
        // SetAliases replaces all aliases, reading the list in groups of four fields; the trailing
        // lone "C" forms no alias and "Old" is gone.
        component.SetAliases({"A", "1", "a", "", "B", "2", "b", "", "C"});
        QCOMPARE(component.AliasNames(), (QStringList{"A", "B"}));
    }

    // The flat list keeps only the packages the component has assignations for.
    void aliasesFilterPackages()
    {
        TComponent component("U");
        component.AddPackageAssignation(new TPackageAssignation(nullptr, "B"));
        component.AddAlias("X", "v", "d", "A; ; B");
        // Aliases() keeps only assigned packages in its flat list and drops empty entries, while
        // Alias() returns the text as stored.
        QCOMPARE(component.Aliases(), (QStringList{"X", "v", "d", "B"}));
        QCOMPARE(component.Alias("X").at(3), QString("A; ; B"));
    }

    // An alias that may use none of the packages keeps its own text: an empty one would let it
    // use all of them.
    void aliasWithoutPackagesKeepsItsText()
    {
        TLibrary library("/tmp/a.klb");
        AddPackage(library, "SOT23", {});
        AddPackage(library, "SC70", {});
        TComponent* component = AddComponent(library, "U");
        component->AddPackage("SOT23");
        component->AddPackage("SC70");
        component->AddAlias("A", "", "", TComponent::AliasNoPackages());
        component->AddAlias("B", "", "", "");
        // The expected flat list shows ";" for A and an empty text for B; the rest of the test
        // checks that copying, renaming, deleting an assignation and a save and load all leave it
        // the same.
        const QStringList aliases{"A", "", "", ";", "B", "", "", ""};
        QCOMPARE(component->Aliases(), aliases);
        QCOMPARE(TComponent(*component).Aliases(), aliases);
        component->RenamePackageAssignation("SOT23", "SOT-23");
        component->DeletePackageAssignation("SC70");
        QCOMPARE(component->Aliases(), aliases);

        // The library file keeps it.
        QTemporaryDir dir;
        // The test points the save at the temporary folder by setting the library tree item's
        // tooltip to the file path.
        library.treeItem.setToolTip(0, dir.filePath("a.klb"));
        QVERIFY(library.SaveToFile());
        TLibrary read(dir.filePath("a.klb"));
        QVERIFY(read.LoadFromFile());
        QVERIFY(read.FindComponent("U"));
        QCOMPARE(read.FindComponent("U")->Aliases(), aliases);
    }

    void aliasInTreeExpands()
    {
        QTreeWidget tree;
        TComponent component("U");
        // The component's own tree item is put into a tree so that adding an alias can expand it.
        tree.addTopLevelItem(&component.treeItem);
        component.AddAlias("A", "", "", "");
        QVERIFY(component.treeItem.isExpanded());
        // Taking the item back out stops the tree from deleting the component's member item when
        // the tree is destroyed.
        tree.takeTopLevelItem(0);
    }

    void openAndActive()
    {
        TComponent component("U");
        // The icon's cache key is compared to detect whether the icon changed.
        auto iconKey = [&] { return component.treeItem.icon(0).cacheKey(); };
        qint64 const closed = iconKey();
        // Activating a component also opens it, and deactivating it leaves it open.
        component.SetActive(true);
        QVERIFY(component.open);
        qint64 const active = iconKey();
        QVERIFY(active != closed);
        component.SetActive(false);
        QVERIFY(component.open);
        component.SetOpen(true);
        component.SetActive(true);
        // Closing a component also clears its active flag.
        component.SetOpen(false);
        QVERIFY(!component.open);
        QVERIFY(!component.active);
    }

    void copyAndAssign()
    {
        TLibrary library("/tmp/a.klb");
        AddPackage(library, "SO8", {"1", "2"});
        TComponent* source = AddComponent(library, "U");
        source->refDes = "DA";
        source->value = "LM358";
        source->description = "Dual";
        source->libraryName = "Linear";
        AddPart(*source, {"1", "2"});
        source->AddPackage("SO8");
        source->assignations.at(0)->ConnectPad("1", "2");
        source->AddAlias("LM2904", "LM2904", "Other", "SO8; DIP8");
        source->UpdateStatus();

        // The copy keeps the library pointer and text fields but gets its own parts and
        // assignations pointing back at it; its alias text keeps only "SO8", the one listed
        // package the component is assigned.
        TComponent copy(*source);
        QCOMPARE(copy.treeItem.text(0), QString("U"));
        QCOMPARE(copy.library, &library);
        QCOMPARE(copy.libraryName, QString("Linear"));
        QCOMPARE(copy.refDes, QString("DA"));
        QCOMPARE(copy.value, QString("LM358"));
        QCOMPARE(copy.description, QString("Dual"));
        QCOMPARE(copy.status, source->status);
        QCOMPARE(copy.Alias("LM2904").at(3), QString("SO8"));
        QCOMPARE(copy.parts.size(), 1);
        QVERIFY(copy.parts.at(0) != source->parts.at(0));
        QCOMPARE(copy.parts.at(0)->component, &copy);
        QCOMPARE(copy.PinCount(), 2);
        QCOMPARE(copy.assignations.at(0)->component, &copy);
        QCOMPARE(copy.assignations.at(0)->ConnectedPads("1"), QString("2"));

        TComponent target("V");
        AddPart(target, {"9"});
        target.AddAlias("Gone", "", "", "");
        // Assignment replaces the target's parts and aliases with the source's, so pin "9" and
        // alias "Gone" are gone; the self-assignment that follows must leave everything intact.
        target = *source;
        target = target;
        QCOMPARE(target.treeItem.text(0), QString("U"));
        QCOMPARE(target.PartNames(), QStringList{"Part 1"});
        QCOMPARE(target.parts.at(0)->component, &target);
        QCOMPARE(target.PinAtNumber("1")->Number(), QString("1"));
        QVERIFY(!target.PinAtNumber("9"));
        QCOMPARE(target.AliasNames(), QStringList{"LM2904"});
        QCOMPARE(target.assignations.at(0)->component, &target);
        QCOMPARE(target.refDes, QString("DA"));
    }

    void status_data()
    {
        QTest::addColumn<QString>("refDes");
        // Each inner list is one part and each string one pin number; a number such as "1 2"
        // counts as more than one pin, so pins "1 2" and "3" do not fit the two pads of P2 but fit
        // the three of P3.
        QTest::addColumn<QList<QStringList>>("parts");
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<int>("status");
        QTest::addRow("new") << "" << QList<QStringList>() << QStringList() << 0x83;
        QTest::addRow("same and empty") << "U" << QList<QStringList>{{"1", "1", ""}} << QStringList() << 0x32;
        QTest::addRow("same across parts") << "U" << QList<QStringList>{{"1 2"}, {"1 2"}} << QStringList() << 0x12;
        QTest::addRow("two pads too few") << "U" << QList<QStringList>{{"1 2", "3"}} << QStringList{"P2"} << 0x40;
        QTest::addRow("three pads fit") << "U" << QList<QStringList>{{"1 2", "3"}} << QStringList{"P3"} << 0x04;
        // P111 has pads "1", "1", "1" and "", and still fits three pins, so pads sharing a number
        // are each counted.
        QTest::addRow("same-number pads count") << "U" << QList<QStringList>{{"1 2", "3"}} << QStringList{"P111"} << 0x04;
        QTest::addRow("wired") << "U" << QList<QStringList>{{"1", "2"}} << QStringList{"Wired"} << 0x00;
        // Four pins on the three-pad "Wired" package give only the value of the P2 row, without
        // the wiring value of other rows.
        QTest::addRow("unsuitable not checked for wiring") << "U" << QList<QStringList>{{"1", "2", "3", "4"}}
                                                           << QStringList{"Wired"} << 0x40;
        QTest::addRow("one of two unwired") << "U" << QList<QStringList>{{"1", "2"}} << QStringList{"Wired", "P3"} << 0x04;
    }

    void status()
    {
        QFETCH(QString, refDes);
        QFETCH(QList<QStringList>, parts);
        QFETCH(QStringList, packages);
        QFETCH(int, status);
        TLibrary library("/tmp/a.klb");
        AddPackage(library, "P2", {"1", "2"});
        AddPackage(library, "P3", {"1", "2", "3"});
        AddPackage(library, "P111", {"1", "1", "1", ""});
        AddPackage(library, "Wired", {"1", "2", "3"});
        TComponent* component = AddComponent(library, "U");
        component->refDes = refDes;
        for (QStringList const& pins : parts)
            AddPart(*component, pins);
        for (QString const& package : packages) {
            component->AddPackage(package);
            // Only "Wired" gets pin-to-pad wiring, on the assignation just added: pin 1 to pad 1,
            // pin 2 to pads 2 and 3.
            if (package == "Wired") {
                component->assignations.last()->ConnectPad("1", "1");
                component->assignations.last()->ConnectPad("2", "2 3");
            }
        }
        // UpdateStatus both returns the new status and stores it in the status field.
        QCOMPARE(int(component->UpdateStatus()), status);
        QCOMPARE(int(component->status), status);
        // IsValidPins is false exactly when any of the 0x70 bits is set in the expected status.
        QCOMPARE(component->IsValidPins(), !(status & 0x70));
    }

    void packageQuestions()
    {
        TLibrary library("/tmp/a.klb");
        TPackage* wired = AddPackage(library, "Wired", {"1", "2"});
        TPackage* loose = AddPackage(library, "Loose", {"1", "2"});
        TComponent* component = AddComponent(library, "U");
        AddPart(*component, {"1", "2"});
        component->AddPackage("Wired");
        component->assignations.at(0)->ConnectPad("1", "2");
        component->assignations.at(0)->ConnectPad("2", "1");
        QVERIFY(component->IsPackageSuitable(wired));
        QVERIFY(component->IsPackageAssigned(wired));
        QVERIFY(!component->IsPackageAssigned(loose));
        // A null package is neither suitable nor assigned.
        QVERIFY(!component->IsPackageSuitable(nullptr));
        QVERIFY(!component->IsPackageAssigned(nullptr));
    }

    // A package the library lacks shows in the status; the user's pin-to-pad wiring is kept
    // through any number of status updates and is written with the component.
    void missingPackageAssignationSurvivesStatusAndSave()
    {
        TLibrary library("/tmp/a.klb");
        TComponent* component = AddComponent(library, "U");
        component->refDes = "U";
        AddPart(*component, {"1", "2"});
        auto* assignation = new TPackageAssignation(nullptr, "SO8");
        assignation->ConnectPad("1", "1");
        assignation->ConnectPad("2", "3 4");
        component->AddPackageAssignation(assignation);

        // Calling UpdateStatus twice gives the same value and keeps the assignation for the
        // missing package with its wiring.
        QCOMPARE(int(component->UpdateStatus()), 0x04);
        QCOMPARE(int(component->UpdateStatus()), 0x04);
        QCOMPARE(TComponent::sStatusStr(component->status), QString("Connection warning; "));
        QCOMPARE(component->assignations, (QList<TPackageAssignation*>{assignation}));
        QCOMPARE(assignation->ConnectedPads("2"), QString("3 4"));
        component->SetLibraryName("Linear");
        QCOMPARE(component->assignations.size(), 1);

        QString const element = Element(*component);
        // The written element lists pin 1 without a pad attribute and pin 2 with pads "3 4",
        // inside a connect block named after the package.
        QVERIFY(element.contains("<connect pkg=\"SO8\">\n<c pin=\"1\"/>\n<c pin=\"2\" pad=\"3 4\"/>\n</connect>\n"));

        // Once the package is back, the same wiring is complete.
        AddPackage(library, "SO8", {"1", "2", "3", "4"});
        // Once the library has an "SO8" with pads 1 to 4, the kept wiring gives a status of 0.
        QCOMPARE(int(component->UpdateStatus()), 0x00);
    }
};

int main(int argc, char** argv)
{
    // The application is created before the test object so that TApplication::Instance() is
    // available to initTestCase and the slots.
    TApplication app(argc, argv);
    TestComponent test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_component.moc"
