// Addresses of the maker's update server and web site: settings with build-time defaults,
// never a host built into the code.
#pragma once

#include "application/ApplicationExport.h"

#include <QString>
#include <QUrl>

class APPLICATION_EXPORT TMakerSite
{
public:
    TMakerSite() = delete;

    // Settings keys in "Commons" that replace the build-time defaults.
    static const char* const keyUpdateHost;
    static const char* const keyWebSite;

    // The address of the version file on the update server; empty when no usable server is set.
    static QUrl VersionUrl();
    // The web site itself and its pages; empty when no usable site is set.
    static QUrl WebSite();
    static QUrl HelpPage();
    static QUrl SupportPage();
    static QUrl DownloadPage();

    // Joins a configured address (a host name, taken as HTTPS, or an http/https address,
    // whose own path becomes a prefix) and a path; empty for an empty or unusable address.
    static QUrl Join(const QString& address, const QString& path);
};
