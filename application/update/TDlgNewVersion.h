// The update check: asks the maker's server for the latest version, reports it and announces a
// newer one found at start-up; keeps the "Check at startup" setting.
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>

class QCheckBox;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class APPLICATION_EXPORT TDlgNewVersion : public QDialog
{
    Q_OBJECT
public:
    // Sends the request at once and starts the announcement timer when "Check at startup" is on.
    explicit TDlgNewVersion(QWidget* parent);

    // 100 a + 10 b + c of a version text "a.b.c" (b and c single digits); 0 for no valid version.
    int GetIntVersion(const QString& text) const;

    // Limit of one request, 30 s unless changed; a request still running then is given up.
    void SetRequestTimeout(int msec);

    QNetworkAccessManager* manager = nullptr;
    QPlainTextEdit* report = nullptr;
    QCheckBox* checkAtStartup = nullptr;
    bool newVersionFound = false;
    // Started once at construction; the main window stops it when it shows the dialog itself.
    QTimer* timer = nullptr;

signals:
    void sigNewVers();

public slots:
    void onResult(QNetworkReply* reply);
    void slotUpd();
    void slotPage();
    void slotTim();
    void slotSaveReg();

private:
    QPushButton* pageButton = nullptr;
    int requestTimeout = 30000;
};
