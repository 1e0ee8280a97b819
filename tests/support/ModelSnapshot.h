/*
 * Reads the app and study singletons and copies their state into plain JSON values without
 * changing the fixture's data itself. session() takes the session fields first and, while the
 * session id is nonzero, hands the matching study model to model() for the position, question set
 * and review state. A value that is absent becomes JSON null under its usual key, whereas keys
 * that belong to one kind of model are left out for others. history() is separate and converts a
 * back track list on request.
 */
#pragma once
// What the app model and the current session's study model hold, as JSON, so that a test
// can compare its own process with a fresh one that restored the saved state.
#include "CommandIdentity.h"
#include "controller/BackTrack.h"
#include "controller/StateIdentity.h"
#include "suite/JRVSuiteApplicationIdentity.h"
#include "suite/JRVSuiteQuestionStateIdentity.h"
#include "suite/model/AppModel.h"
#include "suite/model/CommonModel.h"
#include "suite/model/FEModel.h"
#include "suite/model/MCModel.h"
#include "suite/model/content/ContentDB.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace ModelSnapshot {

// An absent history gives null and an empty one gives [], so a comparison can tell them apart.
inline QJsonValue history(const std::optional<QList<BackTrack>>& entries)
{
    if (!entries)
        return QJsonValue::Null;
    QJsonArray list;
    for (const BackTrack& entry : *entries)
        list.append(QJsonArray{entry.state() ? QJsonValue(entry.state()->name()) : QJsonValue::Null,
                               entry.input() ? QJsonValue(entry.input()->name()) : QJsonValue::Null});
    return list;
}

inline QJsonValue nameOf(const NamedIdentity* identity)
{
    return identity ? QJsonValue(identity->name()) : QJsonValue::Null;
}

// The study position of a model.
inline QJsonObject model(CommonModel& m)
{
    QJsonObject o;
    if (const auto chapters = m.selectedChapters()) {
        QJsonArray ids;
        for (int id : *chapters)
            ids.append(id);
        o["chapters"] = ids;
    } else {
        o["chapters"] = QJsonValue::Null;
    }
    if (const auto& set = m.questionSet()) {
        QJsonArray entries;
        // Entries keep the order of the set, so two snapshots with the same questions in another
        // order compare unequal.
        for (const QuestionInfo& q : set->question())
            entries.append(QJsonArray{q.questionId(), nameOf(q.state()), q.answerId()});
        o["questionSet"] = entries;
    } else {
        o["questionSet"] = QJsonValue::Null;
    }
    o["questionIndex"] = m.currentQuestionIndex();
    o["questionId"] = m.currentQuestionId();
    // Question id 0 means there is no current question, so no state is looked up and null is
    // stored.
    o["storedState"] = m.currentQuestionId() ? nameOf(m.getQuestionState(m.currentQuestionId())) : QJsonValue::Null;
    o["reviewType"] = nameOf(m.reviewType());
    o["reviewIndex"] = m.currentReviewIncorrectIndex();
    o["showingInstructions"] = m.showingInstructions();
    if (auto* mc = dynamic_cast<MCModel*>(&m))
        o["isInReview"] = mc->isInReview();
    if (auto* fe = dynamic_cast<FEModel*>(&m)) {
        o["isInReview"] = fe->isInReview();
        o["showImmediate"] = fe->showAnswerImmediately();
    }
    return o;
}

// The session and, while one is current, its model.
inline QJsonObject session()
{
    AppModel& app = AppModel::it();
    QJsonObject o;
    o["sessionId"] = app.sessionId();
    o["sessionAppType"] = app.sessionAppType()->name();
    o["contentOpen"] = ContentDB::it().isOpen();
    // With session id 0, or when modelFor() gives null, the "model" key is missing altogether.
    if (CommonModel* m = app.sessionId() ? CommonModel::modelFor(app.sessionAppType()) : nullptr)
        o["model"] = model(*m);
    return o;
}
}  // namespace ModelSnapshot
