/*
 * Holds one question's tagged values and writes changes through to the user database. An object is
 * a snapshot: fetch loads the question's rows into a map from tag name to value, and setValue and
 * removeValue choose their action from that map and change it only once their statement has
 * succeeded. Tag names are turned into ids inside the SQL, while getTagId gives other queries the
 * id from a cache shared by the process. Writes of the "State" tag are also announced to
 * QuestionStateCounts, before and after the statement.
 */
#include "suite/model/user/QuestionMetaData.h"

#include "AccessGuard.h"
#include "AppError.h"
#include "AppErrorIdentity.h"
#include "Resource.h"
#include "model/SqlStatement.h"
#include "suite/QuestionTypeIdentity.h"
#include "suite/model/content/QuestionTypeSet.h"
#include "suite/model/user/MetaDataIdentity.h"
#include "suite/model/user/QuestionStateCounts.h"
#include "suite/model/user/UserDB.h"

namespace {
// The factories pass this object's address as the constructor's key. It has internal linkage, so
// code outside this file cannot name it.
const struct FactoryLock {
} lock;

// An inner join: a value whose metadata_id has no row in metadata does not appear in the result.
const QString SELECT_VALUES = QStringLiteral(
    "SELECT m.tag_name AS tag_name, qm.data_value AS data_value FROM question_metadata qm"
    " JOIN metadata m ON m.id = qm.metadata_id WHERE qm.question_id = :question");
const QString SELECT_TAG_ID = QStringLiteral("SELECT id FROM metadata WHERE tag_name = :tag");
// For a tag that metadata does not know, the inner SELECT yields NULL, the comparison matches no
// row, and setValue reports the update as failed.
const QString UPDATE_VALUE = QStringLiteral(
    "UPDATE question_metadata SET data_value = :value WHERE question_id = :question"
    " AND metadata_id = (SELECT id FROM metadata WHERE tag_name = :tag)");
const QString INSERT_VALUE = QStringLiteral(
    "INSERT INTO question_metadata (question_id, metadata_id, data_value)"
    " VALUES (:question, (SELECT id FROM metadata WHERE tag_name = :tag), :value)");
const QString DELETE_VALUE = QStringLiteral("DELETE FROM question_metadata WHERE question_id = :question"
                                            " AND metadata_id = (SELECT id FROM metadata WHERE tag_name = :tag)");
// Every tag of the type's questions; "State" is the only one.
const QString RESET_STATES = QStringLiteral(
    "UPDATE question_metadata SET data_value = 'U' WHERE question_id IN"
    " (SELECT question_id FROM question_reference WHERE question_type_id = :type)");

// Tag ids as read from the user database file; the app keeps one file for its whole life, so
// each tag is read once per process (another file, as in the tests, reads them again).
QHash<QString, int>& tagIds()
{
    // Returned by reference, so what getTagId inserts stays for later callers.
    static QHash<QString, int> ids;
    static QString file;
    // Checked on each call, because an id read from one file says nothing about the ids in
    // another.
    if (file != UserDB::it().filePath()) {
        file = UserDB::it().filePath();
        ids.clear();
    }
    return ids;
}
}

QuestionMetaData::QuestionMetaData(const void* key, int questionId, QHash<QString, QString> values)
    : _questionId(questionId), _values(std::move(values))
{
    // A wrong key throws out of the constructor, so no object comes into being.
    requireFactoryLock(key, &lock, "QuestionMetaData");
}

const QString& QuestionMetaData::dataName()
{
    static const QString name = Resource::it().getString(QStringLiteral("data.questionMetadata"));
    return name;
}

QuestionMetaData QuestionMetaData::fetch(int questionId)
{
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_VALUES, {{":question", questionId}}));
    // Only a query that did not run is an error; a result without rows passes and gives an empty
    // map.
    if (!result)
        throw UserDB::it().failure(QStringLiteral("QuestionMetaData:fetch"), AppErrorIdentity::MISSING_DATABASE_RECORD,
                                   {dataName(), QString::number(questionId)});
    QHash<QString, QString> values;
    for (const SqlRow& row : result->rows)
        values.insert(row.toString("tag_name"), row.toString("data_value"));
    return QuestionMetaData(&lock, questionId, std::move(values));
}

int QuestionMetaData::getTagId(const QString& tag)
{
    auto& ids = tagIds();
    const auto found = ids.constFind(tag);
    if (found != ids.constEnd())
        return found.value();
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(SELECT_TAG_ID, {{":tag", tag}}));
    // Nothing is cached on this path, so the next call for the tag asks the database again.
    if (!result || result->rowCount() != 1)
        throw UserDB::it().failure(QStringLiteral("QuestionMetaData:getTagId"),
                                   AppErrorIdentity::MISSING_DATABASE_RECORD, {dataName(), tag});
    const int id = result->first().toInt("id");
    ids.insert(tag, id);
    return id;
}

void QuestionMetaData::resetQuestionState(const QuestionTypeIdentity* questionType)
{
    // Taken up front for the error texts; a null type gives an empty name there.
    const QString typeName = questionType ? questionType->name() : QString();
    const QuestionTypeData* type = QuestionTypeSet::it().fetchByIdentity(questionType);
    if (!type)
        throw AppError(QStringLiteral("QuestionMetaData:resetQuestionState"),
                       AppErrorIdentity::MISSING_QUESTION_TYPE_ENTRY, {typeName});
    const auto result = UserDB::it().commonPreparedQuery(SqlStatement(RESET_STATES, {{":type", type->typeId()}}));
    // The number of changed rows is not checked: a type whose questions have no stored value
    // updates nothing, and that is a success.
    if (!result)
        throw UserDB::it().failure(QStringLiteral("QuestionMetaData:resetQuestionState"),
                                   AppErrorIdentity::FAILED_DATABASE_UPDATE, {dataName(), typeName});
}

std::optional<QString> QuestionMetaData::getValue(const QString& tag) const
{
    const auto found = _values.constFind(tag);
    // An empty optional means the tag is not held, which stays distinct from a tag held with an
    // empty value.
    if (found == _values.constEnd())
        return std::nullopt;
    return found.value();
}

void QuestionMetaData::setValue(const QString& tag, const QString& value)
{
    // Update or insert is decided by what fetch read; callers fetch right before writing.
    const bool update = _values.contains(tag);
    // Both statements use the same three placeholders, so one list of bindings serves either.
    const SqlStatement statement(update ? UPDATE_VALUE : INSERT_VALUE,
                                 {{":question", _questionId}, {":tag", tag}, {":value", value}});
    // The one write of states the held counts follow; every other change of the rows drops them.
    const bool state = tag == MetaDataIdentity::STATE->name();
    // Has to come before the statement runs; what it returns is handed to afterStateWrite below.
    // For other tags a default Write stands in and is not used.
    const QuestionStateCounts::Write write = state ? QuestionStateCounts::it().beforeStateWrite(_questionId)
                                                   : QuestionStateCounts::Write();
    const auto result = UserDB::it().commonPreparedQuery(statement);
    // An update that hits no row, for example because the row was deleted after fetch, counts as a
    // failure. The throw leaves the map as it was and skips afterStateWrite.
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("QuestionMetaData:setValue"),
                                   update ? AppErrorIdentity::FAILED_DATABASE_UPDATE
                                          : AppErrorIdentity::FAILED_DATABASE_INSERT,
                                   {dataName(), QStringLiteral("(%1, %2=%3)").arg(_questionId).arg(tag, value)});
    if (state)
        QuestionStateCounts::it().afterStateWrite(write, value);
    _values.insert(tag, value);
}

bool QuestionMetaData::removeValue(const QString& tag)
{
    // Decided from the map alone: a row added by someone else after fetch is not noticed and not
    // deleted.
    if (!_values.contains(tag))
        return false;
    const auto result = UserDB::it().commonPreparedQuery(
        SqlStatement(DELETE_VALUE, {{":question", _questionId}, {":tag", tag}}));
    if (!result || result->changes < 1)
        throw UserDB::it().failure(QStringLiteral("QuestionMetaData:removeValue"),
                                   AppErrorIdentity::FAILED_DATABASE_DELETE,
                                   {dataName(), QStringLiteral("(%1, %2)").arg(_questionId).arg(tag)});
    // Reached only after the row is gone, so a failed delete leaves the tag held.
    _values.remove(tag);
    return true;
}
