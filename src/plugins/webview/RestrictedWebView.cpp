/*
 * Builds the web view around its own profile and origin-bound page, and moves the allowed origin
 * along with each load.
 */
#include "RestrictedWebView.h"

#include "RestrictedWebPage.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>

RestrictedWebView::RestrictedWebView(QWidget* parent, IWebViewPlugin::RefusedHandler refused)
    : QWebEngineView(parent), _profile(new QWebEngineProfile(this))
{
    QWebEngineSettings* settings = _profile->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::TouchIconsEnabled, false);
    _page = new RestrictedWebPage(_profile, std::move(refused), this);
    setPage(_page);
}

// Explicit deletes are needed because QObject would delete the children in creation order, the
// profile first.
RestrictedWebView::~RestrictedWebView()
{
    // The page goes before its profile, and both before the view.
    delete _page;
    delete _profile;
}

void RestrictedWebView::load(const QUrl& page)
{
    // Set first, because the page checks main-frame requests against this origin.
    _page->setOrigin(page);
    QWebEngineView::load(page);
}
