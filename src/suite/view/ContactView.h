#pragma once
#include "suite/view/TitledView.h"

#include <QUrl>
#include <optional>

class IWebView;
class QLabel;

// The contact screen: the contact page of the maker's web site for this app and edition in a
// web view, or a message while the device has no network connection. The page is asked for
// at most once per visit: at the first appearance, or at the first resize that finds a
// connection; later resizes only fit the view to the screen. The view goes as soon as the
// change away from the screen begins.
class ContactView : public TitledView {
    Q_OBJECT
public:
    static inline const QString CONTACT_PAGE = QStringLiteral("mobile/contact.php");

    explicit ContactView(IInputSink* data, QWidget* parent = nullptr);

    // The contact page's address: base + "mobile/contact.php?app=" + appType + "&sku=" + sku,
    // with app and sku percent-encoded. None (with the reason) unless the base is an https
    // address with a host whose path ends in "/" and that has no query or fragment (or, where
    // the build allows it, such a plain http address of the loopback host).
    static std::optional<QUrl> contactAddress(const QString& base, const QString& appType, const QString& sku,
                                              QString* reason = nullptr);

    QLabel* messageLabel() const { return lbl; }
    IWebView* webView() const { return _webView; }
    bool pageRequested() const { return !_firstTime; }

protected:
    void onHasAppeared() override;
    void onWillDisappear() override;
    void onHasRotated() override;

private:
    void initializeWebView();
    void showMessage(const QString& key);
    void detachWebView();

    QLabel* lbl;
    IWebView* _webView = nullptr;
    bool _firstTime = true;
    bool _refusalLogged = false;
};
