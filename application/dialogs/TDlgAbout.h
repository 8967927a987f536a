// The about box of the Help menu: logo, version, build date and a link to the maker's site.
#pragma once

#include "application/ApplicationExport.h"

#include <QDialog>

class APPLICATION_EXPORT TDlgAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgAbout(QWidget* parent = nullptr);
    ~TDlgAbout() override;
};
