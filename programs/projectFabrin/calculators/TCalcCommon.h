// What the four calculator dialogs share: their window flags, the field colours, the English
// number validator, the resistance unit boxes and the Close and Reset buttons.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <Qt>

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QValidator;
class QLabel;
class QLineEdit;
class QObject;
class QPalette;
class QPushButton;
class QString;
class QWidget;

class TCalcCommon
{
    Q_DECLARE_TR_FUNCTIONS(TCalcCommon)
public:
    static const QColor validColor;    // an input that can be used
    static const QColor invalidColor;  // an empty, unparsable, zero or negative input
    static const QColor computedColor; // a field the calculator fills

    // A fixed-size dialog with a title and a close button, titled `title`.
    static void SetupWindow(QDialog* dialog, const QString& title);

    // `palette` with its base colour set to `color` in every colour group.
    static QPalette WithBase(QPalette palette, const QColor& color);
    static void SetBase(QLineEdit* field, const QColor& color);

    // Numbers up to 999 with at most two decimals, typed with a point in any interface language.
    static QValidator* NewValidator(QObject* parent);
    // The value of an input field above 0, or 0 when it cannot be computed with; then `note`, when
    // given, says why in a few words (nothing for an empty or unfinished field).
    static double Read(const QLineEdit* field, QString* note = nullptr);
    // A computed value as it is shown with two decimals, or an empty text when it is not finite or
    // rounds to nothing; then `note` says so.
    static QString Shown(double value, QString* note);

    // "Ohm", "kOhm", "MOhm" with their factors 1, 1000 and 1000000 as item data.
    static QComboBox* NewResistanceUnits(QWidget* parent);
    // The factor of the unit chosen in a box made by NewResistanceUnits.
    static double Factor(const QComboBox* units);
    // The index of the unit in which `ohms` is shown (1000 and more in kOhm, a million and more in
    // MOhm) and the value in that unit.
    static int ResistanceUnit(double ohms, double* shown);

    // The picture of a calculator, centred in its label.
    static QLabel* NewPicture(const QString& resource, QWidget* parent);

    // A Close button that closes `dialog`, with its what's-this help unless `help` is false.
    static QPushButton* AddClose(QDialogButtonBox* box, QDialog* dialog, bool help = true);
    // A Reset button for the two resistance calculators.
    static QPushButton* AddReset(QDialogButtonBox* box);
};
