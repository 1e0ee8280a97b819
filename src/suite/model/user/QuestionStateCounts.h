#pragma once
#include <QHash>
#include <QString>
#include <array>
#include <optional>

class JRVSuiteQuestionStateIdentity;
class QVariant;

// The questions' stored states as the breakdown counts them: the "State" rows of
// question_metadata joined with the question copy, per (question type, chapter), the seen,
// correct and incorrect ones (any other value counts as unseen). Each chapter's are read from
// user.db when first asked for (visiting only its answered questions, as a count without them
// would) and then kept current by the state writes of QuestionMetaData::setValue, so that the
// breakdown does not visit every answer each time. Whatever else may reach those rows (another
// statement writing question_metadata or question_reference, a rollback, a failed statement,
// another connection or file) drops them, and the next need reads them again: what they give
// is always what the file holds.
class QuestionStateCounts {
public:
    explicit QuestionStateCounts(const void* lock);
    static QuestionStateCounts& it();

    struct Counts {
        int seen = 0;
        int correct = 0;
        int incorrect = 0;
    };

    // The counts of the type's questions of the chapter whose ids lie in [firstId, lastId]
    // (content.db's span of the chapter); none when user.db cannot be read (logged).
    std::optional<Counts> answered(int typeId, int chapterId, int firstId, int lastId);

    // A state write of QuestionMetaData::setValue: taken right before its statement runs, and
    // handed back right after it ran. A write that failed is not handed back (the failure
    // drops the counts).
    struct Write {
        bool tracked = false;
        bool inCopy = false;
        int questionId = 0;
        int typeId = 0;
        int chapterId = 0;
        const JRVSuiteQuestionStateIdentity* before = nullptr;
        std::array<quint64, 4> marks = {};
    };
    Write beforeStateWrite(int questionId);
    void afterStateWrite(const Write& write, const QString& value);

    // True while counts are held and still as the file holds them.
    bool isHeld();
    void drop();

    // One of the stored letters S, C, I; anything else counts as unseen.
    static const JRVSuiteQuestionStateIdentity* storedState(const QVariant& value);

private:
    // The counts of a (type, chapter) over the span of ids they were read for.
    struct Group {
        Counts counts;
        int firstId = 0;
        int lastId = 0;
    };
    // The connection's serial, its undo count and its writes to the two tables.
    using Marks = std::array<quint64, 4>;
    static Marks marksNow();
    static quint64 key(int typeId, int chapterId) { return (quint64(quint32(typeId)) << 32) | quint32(chapterId); }

    QHash<quint64, Group> _groups;
    // What the file's connection said when the counts were last as it holds them; none: not held.
    std::optional<Marks> _marks;
};
