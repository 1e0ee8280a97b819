/*
 * Builds a whole guide in memory from two loop counters, with no file, clock or random source, so
 * equal arguments give equal guides. The outer loop gives a chapter its testable mask and two
 * acronyms, then the inner loop adds one note, one card and one question per step. All three share
 * a paragraph text that differs only by chapter, kind and number.
 */
#include "SyntheticGuide.h"

namespace {
// The kind in `what` must hold no %1-style marker, since the number is filled in after it and
// could land there.
QString paragraph(int chapter, int n, const char* what)
{
    return QStringLiteral("<p>Chapter %1, %2 %3. A supervisor who plans the work, checks it at agreed points and "
                          "keeps the team informed meets the standard; the SOP and the PPE rules apply at every "
                          "step of the task, and the record of each check is kept for the inspection.</p>")
        .arg(chapter)
        .arg(QLatin1String(what))
        .arg(n);
}
}  // namespace

namespace SyntheticGuide {

Guide::StudyGuide make(int chapters, int perType)
{
    Guide::StudyGuide g;
    g.title = QStringLiteral("Synthetic guide");
    g.questionTypes = {
        {1, QStringLiteral("ReviewNotes"), QStringLiteral("RN"), QStringLiteral("Review notes")},
        {2, QStringLiteral("Single-Answer"), QStringLiteral("SA"), QStringLiteral("Flash cards")},
        {3, QStringLiteral("Multiple-Choice"), QStringLiteral("MC"), QStringLiteral("Multiple-choice questions")}};
    static const int masks[] = {56, 24, 192, 72, 0, 511};
    for (int c = 1; c <= chapters; ++c) {
        Guide::Chapter ch;
        ch.file = QStringLiteral("synthetic/%1.json").arg(c);
        ch.cnum = QString::number(c);
        ch.title = QStringLiteral("Synthetic chapter %1").arg(c);
        // Chapter 1 starts at the second entry, 24 (E4 and E5); chapter 4 gets 0, chapter 5 gets
        // 511 (E1 to E9), and chapter 6 wraps to 56.
        ch.testable = masks[c % 6];
        ch.acronyms = {
            {QStringLiteral("SC%1A").arg(c), QStringLiteral("Synthetic chapter %1 acronym; second meaning").arg(c)},
            {QStringLiteral("SC%1B").arg(c), QStringLiteral("Another acronym of chapter %1").arg(c)}};
        for (int i = 1; i <= perType; ++i) {
            const QString qnum = QString::number(i);
            const QString page = QStringLiteral("%1-%2").arg(c).arg(i);
            ch.notes.append({qnum, page, paragraph(c, i, "note")});
            ch.flashCards.append(
                {qnum, page, paragraph(c, i, "card"), QStringLiteral("<p>The answer to card %1.</p>").arg(i)});
            // i % 4 keeps the solution within 0 to 3, the numbers the choices below carry:
            // question 5 gets 1, question 8 gets 0.
            Guide::MultipleChoice mc{qnum, page, paragraph(c, i, "question"), {}, i % 4};
            for (int a = 0; a < 4; ++a)
                mc.answers.append(QStringLiteral("<p>Choice %1 of question %2: a plausible answer.</p>").arg(a).arg(i));
            ch.multipleChoice.append(mc);
        }
        g.chapters.append(ch);
    }
    return g;
}

}  // namespace SyntheticGuide
