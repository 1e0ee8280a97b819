#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A study guide as the readable source describes it, before ids are given out.
namespace Guide {

struct QuestionType {
    int id = 0;
    QString name;
    QString abbr;
    QString description;
};

struct Acronym {
    QString acro;
    QString definition;
};

struct Note {
    QString qnum;
    QString pageRef;
    QString html;
};

struct FlashCard {
    QString qnum;
    QString pageRef;
    QString question;
    QString answer;
};

struct MultipleChoice {
    QString qnum;
    QString pageRef;
    QString question;
    QStringList answers;
    int solution = 0;
};

struct Chapter {
    QString file;  // where it came from, for messages
    QString cnum;
    QString title;
    int testable = 0;  // E1 = 1 ... E9 = 256
    QList<Acronym> acronyms;
    QList<Note> notes;
    QList<FlashCard> flashCards;
    QList<MultipleChoice> multipleChoice;
};

struct StudyGuide {
    QString title;
    QList<QuestionType> questionTypes;
    QList<Chapter> chapters;
};

}  // namespace Guide
