/*
 * Builds the addresses of the update server and the web site. Each address comes from a settings
 * key under regCommons and falls back to a build-time define, which is empty unless the build sets
 * it. Join turns the address and a page path into a URL, or into an empty URL when the address is
 * unusable.
 */
#include "application/update/TMakerSite.h"

#include "application/Selvane.h"
#include "application/TSettings.h"

#include <QSettings>

#ifndef SELVANE_UPDATE_HOST
// An empty default leaves the address unset until a setting gives one, since Join returns an empty
// URL for empty text.
#define SELVANE_UPDATE_HOST ""
#endif
#ifndef SELVANE_WEB_SITE
#define SELVANE_WEB_SITE ""
#endif

const char* const TMakerSite::keyUpdateHost = "UpdateHost";
const char* const TMakerSite::keyWebSite = "WebSite";

namespace {

QString Address(const char* key, const char* buildDefault)
{
    return TSettings::Store()->value(QString(regCommons) + '/' + key, QString::fromUtf8(buildDefault)).toString();
}

QUrl SitePage(const char* path)
{
    return TMakerSite::Join(Address(TMakerSite::keyWebSite, SELVANE_WEB_SITE), QString::fromLatin1(path));
}

} // namespace

QUrl TMakerSite::Join(const QString& address, const QString& path)
{
    QString text = address.trimmed();
    if (text.isEmpty())
        return QUrl();
    // Text with no scheme separator, such as a bare host name, is taken as HTTPS; other schemes
    // are refused below.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    QString prefix = url.path();
    // Trailing slashes are cut so that a base path "/base/" and "/version.txt" join to
    // "/base/version.txt" with no doubled slash.
    while (prefix.endsWith('/'))
        prefix.chop(1);
    url.setPath(prefix + path);
    // Query and fragment of the configured address are dropped so they cannot follow the page
    // path.
    url.setQuery(QString());
    url.setFragment(QString());
    return url.isValid() ? url : QUrl();
}

QUrl TMakerSite::VersionUrl()
{
    return Join(Address(keyUpdateHost, SELVANE_UPDATE_HOST), QStringLiteral("/version.txt"));
}

QUrl TMakerSite::WebSite()
{
    return SitePage("/");
}

QUrl TMakerSite::HelpPage()
{
    return SitePage("/learn/");
}

QUrl TMakerSite::SupportPage()
{
    return SitePage("/a-q/");
}

QUrl TMakerSite::DownloadPage()
{
    return SitePage("/actual-version/");
}
