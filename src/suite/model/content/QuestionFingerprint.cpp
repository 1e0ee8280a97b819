#include "suite/model/content/QuestionFingerprint.h"

#include <QtEndian>

void QuestionFingerprint::add(qint64 questionId, qint64 chapterId, qint64 typeId)
{
    // The same bytes wherever the content was built and wherever it is read.
    const qint64 row[3] = {qToLittleEndian(questionId), qToLittleEndian(chapterId), qToLittleEndian(typeId)};
    _hash.addData(QByteArrayView(reinterpret_cast<const char*>(row), sizeof row));
    ++_count;
}

QString QuestionFingerprint::result() const
{
    // The first part names the way the digest is made, should it ever change.
    return QStringLiteral("1:%1:").arg(_count) + QString::fromLatin1(_hash.result().toHex());
}
