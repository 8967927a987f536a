/*
 * Builds the about box entirely in its constructor and reads nothing back. It stacks a centred
 * logo from the resources, the version and build lines, a link line and a notice, with fixed
 * spacing, above a right-aligned OK button that only accepts.
 */
#include "application/dialogs/TDlgAbout.h"

#include "application/Selvane.h"
#include "application/dialogs/DialogFlags.h"
#include "application/update/TMakerSite.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shown verbatim after the build label; it is plain ASCII, so it is read with fromLatin1 like
// progVersion.
const char* const buildDate = "19.04.2023";

} // namespace

TDlgAbout::TDlgAbout(QWidget* parent)
    : QDialog(parent, SmallDialogFlags())
{
    setWindowTitle(tr("About program"));

    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap(QStringLiteral(":/dlgs/lblAbout.png")));
    auto* logoRow = new QHBoxLayout;
    logoRow->addStretch();
    logoRow->addWidget(logo);
    logoRow->addStretch();

    auto* version = new QLabel(tr("Version: ") + QString::fromLatin1(progVersion), this);
    auto* build = new QLabel(tr("Build: ") + QString::fromLatin1(buildDate), this);

    // The address is a setting; without one the link line stays empty.
    const QString site = TMakerSite::WebSite().toString();
    auto* link = new QLabel(this);
    link->setObjectName(QStringLiteral("siteLink"));
    link->setTextFormat(Qt::RichText);
    // The address is HTML-escaped before it fills both the href and the visible text, because the
    // label renders rich text and the setting's value is not under the dialog's control.
    if (!site.isEmpty())
        link->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(site.toHtmlEscaped()));
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With external links on, a click hands the URL to the desktop's browser instead of only
    // emitting linkActivated for the dialog to handle.
    link->setOpenExternalLinks(true);

    auto* notice = new QLabel(tr("Copyright (c) Selvane LLC. All rights reserved."), this);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setFixedWidth(40);
    connect(ok, SIGNAL(clicked()), this, SLOT(accept()));
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(logoRow);
    layout->addSpacing(20);
    layout->addWidget(version);
    layout->addWidget(build);
    layout->addSpacing(20);
    layout->addWidget(link);
    layout->addSpacing(20);
    layout->addWidget(notice);
    layout->addLayout(okRow);
}

TDlgAbout::~TDlgAbout() = default;
