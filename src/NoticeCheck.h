#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The start-up notice check: one form POST of the build number to the maker's notice
// service, answered later on the event loop. Only https is used, with Qt's certificate
// checks, a transfer time-out, redirects within the same origin and a small cap on the
// reply; the notice itself is plain text with control characters removed.
class NoticeCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int TRANSFER_TIMEOUT_MS = 15000;
    static constexpr qint64 MAX_REPLY_BYTES = 4096;
    static constexpr int MAX_NOTICE_LENGTH = 500;
    static inline const QString SERVICE_PAGE = QStringLiteral("notification_check_mobile.php");

    explicit NoticeCheck(QObject* parent = nullptr);

    // Sends the check to regUrl + SERVICE_PAGE; false (and nothing sent) when the address
    // is not an https address.
    bool send(const QString& regUrl, const QString& build);
    bool isRunning() const { return !_reply.isNull(); }

    // The notice a reply carries: the reply trimmed, cut at its tabs, the first field;
    // control characters removed and the length capped. Empty: no notice.
    static QString noticeOf(const QByteArray& reply);

signals:
    // A reply with a notice ("" never comes).
    void noticeReceived(const QString& notice);
    // The request failed; the description is for the log.
    void failed(const QString& description);

private:
    void onFinished();

    QNetworkAccessManager* _network;
    QPointer<QNetworkReply> _reply;
    bool _tooLarge = false;
};
