#pragma once
#include "suite/model/content/QuestionTypeData.h"

#include <QList>

// The question types, loaded from content.db on the first it() and kept for the process.
// A failed load (its AppError passes through) leaves no instance; the next it() tries again.
// Look-ups give the first match in id order, or nullptr.
class QuestionTypeSet {
public:
    QuestionTypeSet(const void* lock, QList<QuestionTypeData> types);
    static QuestionTypeSet& it();

    const QList<QuestionTypeData>& typeSet() const { return _types; }
    const QuestionTypeData* fetchById(int id) const;
    const QuestionTypeData* fetchByName(const QString& name) const;
    const QuestionTypeData* fetchByAbbr(const QString& abbr) const;
    const QuestionTypeData* fetchByIdentity(const QuestionTypeIdentity* identity) const;

private:
    QList<QuestionTypeData> _types;
};
