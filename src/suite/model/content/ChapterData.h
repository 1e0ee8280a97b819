#pragma once
#include <QList>
#include <QString>

class JRVSuiteApplicationIdentity;

// A chapter of the guide (content table chapter). Built only by the factories; each raises
// AppError (MISSING_CHAPTER_ENTRY) when its rows are missing.
class ChapterData {
public:
    ChapterData(const void* lock, int chapterId, QString chapterNum, QString title, int testable, int totalQuestions);

    int chapterId() const { return _chapterId; }
    const QString& chapterNum() const { return _chapterNum; }
    const QString& title() const { return _title; }
    // Bit set of the grades examined on the chapter: E1 = 1 ... E9 = 256.
    int testable() const { return _testable; }
    // Questions of the app's type (fetchAll(app)); -1 when read by id or number; 0 from fetchAll().
    int totalQuestions() const { return _totalQuestions; }

    static ChapterData fetchById(int id);
    static ChapterData fetchByNum(const QString& cnum);
    static QList<ChapterData> fetchAll();
    // Chapters holding questions of the app's type, ascending id, with their counts. The suite
    // has no question type: OPEN_DATABASE_FAILED.
    static QList<ChapterData> fetchAll(const JRVSuiteApplicationIdentity* app);

private:
    int _chapterId;
    QString _chapterNum;
    QString _title;
    int _testable;
    int _totalQuestions;
};
