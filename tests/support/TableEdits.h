#pragma once
// Edits of the databases' tables that no product code makes: the states a flow must survive.
// Each gives whether the edit was made.
#include <QList>
#include <QString>

namespace TableEdits {

// Replaces the stored answer order of a question in a session by the given answer ids.
bool writeAnswerOrder(int sessionId, int questionId, const QList<int>& answerIds);

// Makes every UPDATE of a user.db table fail until allowUpdates, as a full or failing disk would.
bool refuseUpdates(const QString& table);
bool allowUpdates(const QString& table);

// Copies the installed content database into folder and removes the answers of the first
// flash card of the chapter there; gives that card's question id (0 when the copy failed).
int copyContentWithoutFirstCardAnswers(const QString& folder, int chapterId);

}  // namespace TableEdits
