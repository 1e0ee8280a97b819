/*
 * Posts a build number to a web service and reports the answer by signal. send() checks the
 * address, starts the request and returns; the event loop later calls onFinished(), which emits
 * failed(), emits noticeReceived() or, for a reply without a notice, stays silent. _reply marks
 * the request in progress, and _tooLarge tells onFinished() that the size cap ended it.
 */
#include "NoticeCheck.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

NoticeCheck::NoticeCheck(QObject* parent) : QObject(parent), _network(new QNetworkAccessManager(this))
{
    _network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

bool NoticeCheck::send(const QString& regUrl, const QString& build)
{
    const QUrl url(regUrl + SERVICE_PAGE);
    // Checked on the joined address, before anything is sent. A false result comes with no signal,
    // so the caller must look at the return value.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(TRANSFER_TIMEOUT_MS);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("build"), build);
    _tooLarge = false;
    QNetworkReply* reply = _network->post(request, form.query(QUrl::FullyEncoded).toUtf8());
    _reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > MAX_REPLY_BYTES && !_tooLarge) {
            // Must be set before abort(), which itself makes the reply emit finished():
            // onFinished() then already needs the flag.
            _tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &NoticeCheck::onFinished);
    return true;
}

void NoticeCheck::onFinished()
{
    QNetworkReply* reply = _reply.data();
    if (!reply)
        return;
    // Cleared before any signal goes out, so a listener sees isRunning() as false. The reply is
    // deleted later because its own signal is still being delivered.
    _reply.clear();
    reply->deleteLater();
    // Tested before error(), since an aborted reply also carries an error, and its general text
    // would hide the real cause.
    if (_tooLarge) {
        emit failed(QStringLiteral("The reply is larger than %1 bytes").arg(MAX_REPLY_BYTES));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit failed(reply->errorString());
        return;
    }
    const QString notice = noticeOf(reply->read(MAX_REPLY_BYTES + 1).left(MAX_REPLY_BYTES));
    if (!notice.isEmpty())
        emit noticeReceived(notice);
}

QString NoticeCheck::noticeOf(const QByteArray& reply)
{
    // "Hi\nall\t7" gives the field "Hi\nall", which the loop below turns into "Hi all".
    const QString field = QString::fromUtf8(reply).trimmed().section(QLatin1Char('\t'), 0, 0);
    QString clean;
    clean.reserve(field.size());
    for (const QChar c : field) {
        // Line breaks and other controls would break the log line and the alert's layout.
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        clean.append(control ? QChar(QLatin1Char(' ')) : c);
    }
    clean = clean.trimmed();
    if (clean.size() > MAX_NOTICE_LENGTH)
        clean = clean.left(MAX_NOTICE_LENGTH);
    return clean;
}
