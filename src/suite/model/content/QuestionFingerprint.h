#pragma once
#include <QCryptographicHash>
#include <QString>

// A digest of the questions as the user database's question copy holds them: every question's
// (id, chapter, type), added in ascending id. The content builder stores the digest of its
// questions in content.db's registration table; the copy keeps the digest of the rows it was
// made from, so that telling whether the copy still matches costs two look-ups, whatever the
// size of the content.
class QuestionFingerprint {
public:
    // The registration key under which content.db carries its digest.
    static QString registrationKey() { return QStringLiteral("QuestionFingerprint"); }

    void add(qint64 questionId, qint64 chapterId, qint64 typeId);
    // The digest of the questions added so far, with their number; the same rows in the same
    // order always give the same text.
    QString result() const;

private:
    QCryptographicHash _hash{QCryptographicHash::Sha256};
    qint64 _count = 0;
};
